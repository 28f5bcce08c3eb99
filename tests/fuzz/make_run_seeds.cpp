// Writes the run fuzzer's seed corpus: a run with no actions, and one with every kind of action
// at its frames.
#include "run_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Builds a recording that uses each kind of action, with several actions sharing frames 0 and 5,
// and the last action at frame 500, which is also the recording's last frame.
RunRecording everyAction() {
    using namespace run_actions;
    // These arrays are used only by the sphere built for the InsertSphere action.
    const float corner[3] = {49, -49, 0};
    const float fast[3] = {2, -1, 0.5f};
    RunRecording run;
    run.start.simulation.numberAdjust(12);
    // A turned view is set, so the start is written with a view instead of the default.
    run.start.view = SceneView{15, -30, 150};
    run.start.title = "Every action";
    run.stepsPerFrame = 2;
    run.trailsOn = true;
    run.trailLength = 40;
    run.picked = 3;
    run.lastFrame = 500;
    run.actions = {{0, ArrowLength{7.5f}},
                   {0, Strength{0.1f}},
                   {3, Radius{1.5f}},
                   {4, SphereCount{40}},
                   {5, Chase{1}},
                   {5, PlanetTextures{1}},
                   {6, StopAll{}},
                   {7, StepsPerFrame{50}},
                   {8, TrailsOn{false}},
                   {9, TrailLength{1000}},
                   {10, Pick{-1}},
                   {11, ChaseSphere{2}},
                   {12, InsertSphere{1, QVSphere(corner, fast, -5)}},
                   {13, AddSphere{{1, 2, 3}, 0}},
                   {14, DeleteSphere{0}},
                   {15, MoveSphere{2, {-3, 0.125f, 49.5f}}},
                   {16, SphereCharge{4, -3}},
                   {17, SphereMomentum{5, {0.5f, -0.5f, 1e-7f}}},
                   {500, Orbit{123.25, -40, 33.3}}};
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_run_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    // Missing parent folders are made too, and a folder that already exists is kept.
    std::filesystem::create_directories(folder);
    std::string error;
    // The empty run is written first; if it fails, the second file is not tried and `error` holds
    // the first reason.
    if (!writeRunFile(folder + "/empty-run.json", RunRecording{}, error) ||
        !writeRunFile(folder + "/every-action.json", everyAction(), error)) {
        std::fprintf(stderr, "make_run_seeds: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
