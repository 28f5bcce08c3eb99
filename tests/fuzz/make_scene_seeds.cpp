// Writes the scene fuzzer's seed corpus: scenes from a fresh start, a busy run and the limits.
#include "scene.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scene_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    Simulation fresh;
    Simulation busy;
    busy.numberAdjust(300);
    busy.toggleCameraFollow(1);
    for (int frame = 0; frame < 20; ++frame) {
        busy.step();
    }
    Simulation single;
    single.numberAdjust(1);
    const struct {
        const char* name;
        const Simulation& sim;
        bool view;
    } seeds[] = {
        {"fresh.json", fresh, false}, {"busy.json", busy, true}, {"single.json", single, true}};
    for (const auto& seed : seeds) {
        std::string error;
        const std::optional<SceneView> view =
            seed.view ? std::optional(SceneView{15, -30, 150}) : std::nullopt;
        if (!writeFileAtomically(folder + "/" + seed.name, sceneText(seed.sim, view), error)) {
            std::fprintf(stderr, "make_scene_seeds: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
