// brellum-sim: the window's simulation without the window, for numbers rather than pictures.
#include "scene.h"
#include "sim_options.h"
#include "simulation.h"

#include <chrono>
#include <csignal>
#include <cstdio>

namespace {

void printCsvRows(const Simulation& sim) {
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        const QVSphere& s = sim.sphereArray[i];
        std::printf("%llu,%zu,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d\n", sim.frame, i, double{s.x()},
                    double{s.y()}, double{s.z()}, double{s.px()}, double{s.py()}, double{s.pz()},
                    s.electricCharge());
    }
}

void printHexRows(const Simulation& sim) {
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        const QVSphere& s = sim.sphereArray[i];
        std::printf("%zu %a %a %a %a %a %a %d\n", i, double{s.x()}, double{s.y()}, double{s.z()},
                    double{s.px()}, double{s.py()}, double{s.pz()}, s.electricCharge());
    }
}

void runBench(Simulation& sim, long long frames, int threads) {
    const auto start = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames; ++frame) {
        sim.step();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double spheres = static_cast<double>(sim.sphereArray.size());
    const double pairs = spheres * (spheres - 1) * static_cast<double>(frames);
    std::printf("frames=%lld spheres=%d seconds=%.6f frames_per_s=%.1f ns_per_pair=%.3f "
                "threads=%d\n",
                frames, sim.numberOfSpheres, seconds,
                seconds > 0 ? static_cast<double>(frames) / seconds : 0.0,
                pairs > 0 ? seconds * 1e9 / pairs : 0.0, threads);
}

void runAndPrint(Simulation& sim, const SimOptions& options) {
    if (options.format == SimOptions::Format::csv) {
        std::printf("frame,sphere,x,y,z,px,py,pz,charge\n");
    }
    // Frames are numbered from the start of the run, a loaded scene's earlier frames included.
    for (long long frame = 1; frame <= options.frames; ++frame) {
        sim.step();
        const bool periodic =
            options.every > 0 && sim.frame % static_cast<unsigned long long>(options.every) == 0;
        if (periodic && frame != options.frames && options.format == SimOptions::Format::csv) {
            printCsvRows(sim);
        }
    }
    if (options.format == SimOptions::Format::csv) {
        printCsvRows(sim);
    } else {
        printHexRows(sim);
    }
}

const InteractionKernel* kernelNamed(const std::string& name) {
    for (const InteractionKernel& kernel : interactionKernels()) {
        if (name == kernel.name) {
            return &kernel;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit, a write should fail with EFBIG and be reported, not kill us.
    std::signal(SIGXFSZ, SIG_IGN);
    const SimCommandLine line = parseSimCommandLine(argc, argv);
    switch (line.outcome) {
    case SimCommandLine::Outcome::answered:
        std::fputs(line.message.c_str(), stdout);
        return 0;
    case SimCommandLine::Outcome::refused:
        std::fprintf(stderr, "brellum-sim: %s\n", line.message.c_str());
        return 2;
    case SimCommandLine::Outcome::run:
        break;
    }
    const SimOptions& options = line.options;
    // Start exactly as the window does, or from a scene, then act as the controls would.
    Simulation sim;
    if (!options.load.empty()) {
        std::string error;
        std::optional<Scene> scene = readSceneFile(options.load, error);
        if (!scene) {
            std::fprintf(stderr, "brellum-sim: --load %s\n", error.c_str());
            return 2;
        }
        sim = std::move(scene->simulation);
    }
    if (!options.kernel.empty()) {
        sim.kernel = kernelNamed(options.kernel)->run;
    }
    if (options.threads > 1) {
        sim.threads = std::make_shared<InteractionThreads>(options.threads);
    }
    if (options.spheres) {
        sim.numberAdjust(*options.spheres);
    }
    if (options.strength) {
        sim.fieldAdjust(*options.strength);
    }
    if (options.arrow) {
        sim.arrowLength(*options.arrow);
    }
    if (options.bench) {
        runBench(sim, options.frames, options.threads);
    } else {
        runAndPrint(sim, options);
    }
    if (!options.save.empty()) {
        std::fflush(stdout);
        std::string error;
        if (!writeFileAtomically(options.save, sceneText(sim, std::nullopt), error)) {
            std::fprintf(stderr, "brellum-sim: --save %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
