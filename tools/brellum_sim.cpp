// brellum-sim: the window's simulation without the window, for numbers rather than pictures.
#include "field.h"
#include "kernel_choice.h"
#include "progress_bar.h"
#include "run.h"
#include "run_action.h"
#include "run_file.h"
#include "run_replay.h"
#include "scene.h"
#include "sim_options.h"
#include "trajectory_file.h"
#ifdef BRELLUM_SIM_RECORDING
#include "frame_recording.h"
#endif

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace {

// One CSV row per sphere: frame, index, position, momentum and charge. %.9g gives enough
// significant digits for each float to read back to the same value.
void printCsvRows(const Simulation& sim) {
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        const QVSphere& s = sim.sphereArray[i];
        std::printf("%llu,%zu,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d\n", sim.frame, i, double{s.x()},
                    double{s.y()}, double{s.z()}, double{s.px()}, double{s.py()}, double{s.pz()},
                    s.electricCharge());
    }
}

// %a prints each float's exact binary value, so two runs can be compared bit for bit. These rows
// carry no frame number.
void printHexRows(const Simulation& sim) {
    for (std::size_t i = 0; i < sim.sphereArray.size(); ++i) {
        const QVSphere& s = sim.sphereArray[i];
        std::printf("%zu %a %a %a %a %a %a %d\n", i, double{s.x()}, double{s.y()}, double{s.z()},
                    double{s.px()}, double{s.py()}, double{s.pz()}, s.electricCharge());
    }
}

// One frame of the run; false when it failed and the run must stop.
using FrameRunner = std::function<bool(Run&)>;

// Times the frames on the steady clock and prints a single summary line. pairs is n(n-1) times
// frames: 100 spheres over 10 frames gives 99000. ns_per_pair divides the elapsed nanoseconds by
// that count. The zero checks keep a run with no measurable time, or with one sphere, from
// dividing by zero.
bool runBench(Run& run, long long frames, int threads, const char* kernel,
              const FrameRunner& runFrame) {
    const Simulation& sim = run.sim;
    const auto start = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames; ++frame) {
        if (!runFrame(run)) {
            return false;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double spheres = static_cast<double>(sim.sphereArray.size());
    const double pairs = spheres * (spheres - 1) * static_cast<double>(frames);
    std::printf("frames=%lld spheres=%d seconds=%.6f frames_per_s=%.1f ns_per_pair=%.3f "
                "threads=%d kernel=%s\n",
                frames, sim.numberOfSpheres, seconds,
                seconds > 0 ? static_cast<double>(frames) / seconds : 0.0,
                pairs > 0 ? seconds * 1e9 / pairs : 0.0, threads, kernel);
    return true;
}

// Floats as the spheres' rows print them: %.9g, or C's %a with --format hex.
const char* floatFormat(const SimOptions& options) {
    return options.format == SimOptions::Format::hex ? "%a" : "%.9g";
}

// Each number is printed after a space, in the format the options pick, and the line is then
// ended.
void printNumbers(const SimOptions& options, std::initializer_list<double> numbers) {
    for (const double number : numbers) {
        std::putchar(' ');
        std::printf(floatFormat(options), number);
    }
    std::putchar('\n');
}

// Prints "energy", the frame, then kinetic, potential and total energy, all taken from the spheres
// at that moment.
void printEnergy(const Simulation& sim, const SimOptions& options) {
    const RunEnergies e = energiesOf(sim.sphereArray, sim.fieldAdjuster);
    std::printf("energy %llu", sim.frame);
    printNumbers(options, {e.kinetic, e.potential, e.total});
}

// One line per --probe point: the point, the three field components there, then the potential.
void printProbes(const Simulation& sim, const SimOptions& options) {
    for (const std::array<double, 3>& point : options.probes) {
        const FieldAtPoint at = fieldAt(sim.sphereArray, point.data());
        std::printf("probe");
        printNumbers(options, {point[0], point[1], point[2], at.field[0], at.field[1], at.field[2],
                               at.potential});
    }
}

// Runs the frames, updating the progress bar after each one. Every frame whose number is a
// multiple of every prints rows and energy when those are asked for. The rows and energy for the
// last frame, with the probes, are printed after the loop, whatever every is.
bool runAndPrint(Run& run, const SimOptions& options, const FrameRunner& runFrame) {
    const Simulation& sim = run.sim;
    ProgressBar progress(options.frames, options.progress);
    // CSV rows are printed only with --print and the csv format. --print in any other format gives
    // the hex rows at the end.
    const bool csv = options.print && options.format == SimOptions::Format::csv;
    if (csv) {
        std::printf("frame,sphere,x,y,z,px,py,pz,charge\n");
    }
    // Frames are numbered from the start of the run, a loaded scene's earlier frames included.
    for (long long frame = 1; frame <= options.frames; ++frame) {
        if (!runFrame(run)) {
            return false;
        }
        progress.update(frame);
        const bool periodic =
            options.every > 0 && sim.frame % static_cast<unsigned long long>(options.every) == 0;
        // The last frame is skipped here because the lines after the loop print it. Without the
        // check, a last frame that is a multiple of every would print twice.
        if (periodic && frame != options.frames && csv) {
            printCsvRows(sim);
        }
        if (periodic && frame != options.frames && options.energy) {
            printEnergy(sim, options);
        }
    }
    if (csv) {
        printCsvRows(sim);
    } else if (options.print) {
        printHexRows(sim);
    }
    if (options.energy) {
        printEnergy(sim, options);
    }
    printProbes(sim, options);
    return true;
}

// What --load gave beside the run's start: a scene's view, title and notes, and a run file's
// actions and last frame.
struct Loaded {
    // Filled by both a scene and a run file, and empty when neither was loaded. It decides the
    // view saved by --save.
    std::optional<SceneView> view; // a saved scene keeps it
    std::string title;
    std::string notes;
    std::vector<LoggedAction> script;
    // Set only from a run file. main treats its presence as the sign that a run file was loaded.
    std::optional<long long> lastFrame;
};

// Puts the run at the start of a run file, or where a scene left it.
bool loadStart(const std::string& path, Run& run, Loaded& loaded, std::string& error) {
    bool refusedAsRun = false;
    std::optional<SavedFile> saved = readRunOrSceneFile(path, error, refusedAsRun);
    if (!saved) {
        return false;
    }
    // A run file: startRun puts the run at the recording's start, and the recorded actions are
    // kept for the replay.
    if (saved->run) {
        RunRecording& recording = *saved->run;
        startRun(run, recording);
        loaded.view = recording.start.view;
        loaded.title = std::move(recording.start.title);
        loaded.notes = std::move(recording.start.notes);
        loaded.script = std::move(recording.actions);
        loaded.lastFrame = recording.lastFrame;
        return true;
    }
    std::optional<Scene>& scene = saved->scene;
    // A scene: its simulation becomes the run's, and the camera orbit is rebuilt from the saved
    // view.
    run.sim = std::move(scene->simulation);
    loaded.view = scene->view;
    run.orbit = orbitOf(loaded.view);
    loaded.title = std::move(scene->title);
    loaded.notes = std::move(scene->notes);
    return true;
}

// The options that act as the controls would, before the first frame, in this order.
std::vector<RunAction> optionActions(const SimOptions& options) {
    using namespace run_actions;
    // The actions follow a fixed order, whatever order the options were typed in.
    std::vector<RunAction> actions;
    if (options.spheres) {
        actions.emplace_back(SphereCount{*options.spheres});
    }
    if (options.strength) {
        actions.emplace_back(Strength{*options.strength});
    }
    if (options.arrow) {
        actions.emplace_back(ArrowLength{*options.arrow});
    }
    if (options.radius) {
        actions.emplace_back(Radius{*options.radius});
    }
    if (options.look != SimOptions::Look::unchanged) {
        actions.emplace_back(PlanetTextures{options.look == SimOptions::Look::textured});
    }
    if (options.chase) {
        actions.emplace_back(Chase{1});
    }
    return actions;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit, a write should fail with EFBIG and be reported, not kill us.
    std::signal(SIGXFSZ, SIG_IGN);
    // answered prints the message to stdout and exits 0. refused prints it to stderr and exits 2.
    // Only run goes on.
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
    SimOptions options = line.options;
    // Start exactly as the window does, or from a scene or a run file, then act as the controls
    // would.
    Run run;
    Simulation& sim = run.sim;
    Loaded loaded;
    if (!options.load.empty()) {
        std::string error;
        if (!loadStart(options.load, run, loaded, error)) {
            std::fprintf(stderr, "brellum-sim: --load %s\n", error.c_str());
            return 2;
        }
    }
    // A run file's last frame becomes the frame count unless --frames was given, so the replay
    // stops where the recording did.
    if (loaded.lastFrame && !options.framesGiven) {
        options.frames = *loaded.lastFrame;
    }
    // With no --kernel, the kernel measured fastest is used. Otherwise the one with the given name
    // is used.
    const InteractionKernel& kernel =
        options.kernel.empty() ? *measuredKernelChoice().fastest : *kernelNamed(options.kernel);
    sim.kernel = kernel.run;
    // A run file's actions are done again at their frames; with --save-run, everything done is
    // logged.
    std::optional<RunReplay> replay;
    // A replay is set up for a run file, or when --save-run must log what is done. After a scene
    // load or a fresh start, its script is empty.
    if (loaded.lastFrame || !options.saveRun.empty()) {
        replay.emplace(run, std::move(loaded.script));
    }
    // Going through the replay logs the option actions into any saved run file. Without a replay
    // they are applied directly.
    for (const RunAction& action : optionActions(options)) {
        if (replay) {
            replay->act(action);
        } else {
            apply(action, run);
        }
    }
    // With threadsTimed, fasterThreadCount picks the count from timed trials at the current sphere
    // count. Otherwise the count given is used.
    const int threads =
        options.threadsTimed
            ? fasterThreadCount(sim.kernel, static_cast<std::size_t>(sim.numberOfSpheres),
                                options.threads, 10)
            : options.threads;
    // A thread pool is created only for more than one thread.
    if (threads > 1) {
        sim.threads = std::make_shared<InteractionThreads>(threads);
    }
    run.setFieldSlice(options.slice); // a view setting: drawn, never a number of the run
    if (options.pick) {
        // Spheres are numbered 0 to numberOfSpheres - 1, so a --pick equal to the count is already
        // out of range. It exits 2, like other rejected options.
        if (*options.pick >= sim.numberOfSpheres) {
            std::fprintf(stderr, "brellum-sim: --pick %d: there are only %d spheres, 0 to %d\n",
                         *options.pick, sim.numberOfSpheres, sim.numberOfSpheres - 1);
            return 2;
        }
        run.select(*options.pick);
    }
    run.setFieldLines(options.fieldLines);
    // Colouring by a quantity turns the textured look off first.
    if (options.colourBy != ColourBy::none) {
        // The colours are the plain look's: a textured scene is drawn plain.
        sim.toggleColorMapping(false);
        run.setColourBy(options.colourBy, options.colourRange);
    }
    // runFrame is built up in layers. The base runs the frame, and a recording replaces it with
    // one that also draws. The replay wraps that to act on its logged actions after each frame,
    // and the trajectory wraps everything to write its frame last.
    FrameRunner runFrame = [](Run& r) {
        r.runFrame();
        return true;
    };
    std::string error;
#ifdef BRELLUM_SIM_RECORDING
    std::unique_ptr<FrameRecording> recording;
    if (options.recording()) {
        recording = FrameRecording::start(run, options, error);
        if (recording == nullptr) {
            std::fprintf(stderr, "brellum-sim: %s\n", error.c_str());
            return 1;
        }
        // Captures recording and error by reference, so the message a failed frame leaves is read
        // below through the same string.
        runFrame = [&](Run& r) { return recording->runFrame(r, error); };
    }
#endif
    if (replay) {
        // The previous runner is copied into drawn. Capturing runFrame by reference would make the
        // lambda call itself once it is assigned.
        runFrame = [&, drawn = runFrame](Run& r) {
            if (!drawn(r)) {
                return false;
            }
            replay->frameRan();
            return true;
        };
    }
    std::optional<TrajectoryFile> trajectory;
    if (!options.xyz.empty()) {
        trajectory.emplace(options.xyz);
        if (!trajectory->error().empty()) {
            std::fprintf(stderr, "brellum-sim: --xyz %s\n", trajectory->error().c_str());
            return 1;
        }
        // Writes to the trajectory file follow every, and every frame is written when every is 0
        // or less.
        const auto every = static_cast<unsigned long long>(options.every > 0 ? options.every : 1);
        runFrame = [&, every, drawn = runFrame](Run& r) {
            if (!drawn(r)) {
                return false;
            }
            // For example, with every = 5 only frames 5, 10, 15 and so on are written. A failed
            // write stops the run with its message in error.
            if (r.sim.frame % every == 0 && !trajectory->addFrame(r.sim)) {
                error = "--xyz " + trajectory->error();
                return false;
            }
            return true;
        };
    }
    // A false result means one of the runner layers stopped the run and left its message in error.
    const bool ran = options.bench ? runBench(run, options.frames, threads, kernel.name, runFrame)
                                   : runAndPrint(run, options, runFrame);
#ifdef BRELLUM_SIM_RECORDING
    if (ran && recording != nullptr && !recording->finish(error)) {
        std::fprintf(stderr, "brellum-sim: %s\n", error.c_str());
        return 1;
    }
#endif
    if (!ran) {
        // Any rows already printed are flushed before the message, so they come out ahead of it.
        std::fflush(stdout);
        std::fprintf(stderr, "brellum-sim: %s\n", error.c_str());
        return 1;
    }
    if (trajectory && !trajectory->finish()) {
        std::fprintf(stderr, "brellum-sim: --xyz %s\n", trajectory->error().c_str());
        return 1;
    }
    if (!options.save.empty()) {
        std::fflush(stdout);
        // A run file's orbit actions may have turned the view since its start.
        const std::optional<SceneView> view =
            loaded.lastFrame ? std::optional(viewOf(run.orbit)) : loaded.view;
        if (!writeFileAtomically(options.save, sceneText(sim, view, loaded.title, loaded.notes),
                                 error)) {
            std::fprintf(stderr, "brellum-sim: --save %s\n", error.c_str());
            return 1;
        }
    }
    if (!options.saveRun.empty()) {
        std::fflush(stdout);
        // replay is present here, because a non-empty saveRun made main create it before the
        // option actions.
        if (!writeRunFile(options.saveRun, replay->recording(loaded.title, loaded.notes), error)) {
            std::fprintf(stderr, "brellum-sim: --save-run %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
