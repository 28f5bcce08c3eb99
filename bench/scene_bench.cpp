// Saving and opening a scene of 300 spheres: the text, the file written safely (flushed to disk
// and renamed), and the file read and checked.
#include "scene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// Fifty steps after the count is set to 300, so the scene saved and opened is one from a run under
// way rather than its first frame.
Simulation busyRun() {
    Simulation sim;
    sim.numberAdjust(300);
    for (int frame = 0; frame < 50; ++frame) {
        sim.step();
    }
    return sim;
}

// The process id in the name keeps two benchmark processes run at the same time from writing and
// removing each other's file.
std::string scenePath() {
    return "/tmp/brellum-scene-bench-" + std::to_string(getpid()) + ".json";
}

void saveScene(benchmark::State& state) {
    const Simulation sim = busyRun();
    const std::string path = scenePath();
    std::string error;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The text is built inside the loop, so each iteration times both turning the run into
        // text and the safe write; bytes keeps the last size for the counter.
        const std::string text = sceneText(sim, SceneView{});
        bytes = text.size();
        if (!writeFileAtomically(path, text, error)) {
            state.SkipWithError(error.c_str());
        }
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    std::remove(path.c_str());
}

void openScene(benchmark::State& state) {
    const std::string path = scenePath();
    std::string error;
    // Written once before timing, so the loop times only reading and checking the file.
    writeFileAtomically(path, sceneText(busyRun(), SceneView{}), error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readSceneFile(path, error));
    }
    std::remove(path.c_str());
}

BENCHMARK(saveScene)->Name("scene/save_300_spheres")->Unit(benchmark::kMillisecond);
BENCHMARK(openScene)->Name("scene/open_300_spheres")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
