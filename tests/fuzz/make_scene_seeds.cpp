// Writes the scene fuzzer's seed corpus: scenes from a fresh start, a busy run and the limits,
// and an edited one of version 2 (every charge from -5 to 5, a title and notes).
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
    // Busy has 300 spheres, follows the camera and is stepped 20 times, so its spheres have moved
    // away from where they started.
    busy.numberAdjust(300);
    busy.toggleCameraFollow(1);
    for (int frame = 0; frame < 20; ++frame) {
        busy.step();
    }
    Simulation single;
    single.numberAdjust(1);
    Simulation edited;
    edited.numberAdjust(11);
    for (int i = 0; i < 11; ++i) {
        // Sphere i gets charge i - chargeLimit, so the 11 spheres take 11 charges in steps of one,
        // from -chargeLimit upward.
        edited.setSphereCharge(i, i - chargeLimit);
    }
    const float corner[3] = {50, -50, 50};
    edited.moveSphere(3, corner);
    // Seeds hold references to the simulations above, which live until main returns. The edited
    // title holds a quote, a backslash and a non-ASCII letter, and the notes hold a line break, to
    // exercise escaping.
    const struct {
        const char* name;
        const Simulation& sim;
        bool view;
        const char* title;
        const char* notes;
    } seeds[] = {{"fresh.json", fresh, false, "", ""},
                 {"busy.json", busy, true, "", ""},
                 {"single.json", single, true, "", ""},
                 {"edited.json", edited, true, "Every charge \"\\ é",
                  "A neutral tracer in the middle.\nCharges from -5 to 5."}};
    for (const auto& seed : seeds) {
        std::string error;
        const std::optional<SceneView> view =
            seed.view ? std::optional(SceneView{15, -30, 150}) : std::nullopt;
        // Each scene goes through the atomic writer, so a failed run leaves no half-written seed.
        if (!writeFileAtomically(folder + "/" + seed.name,
                                 sceneText(seed.sim, view, seed.title, seed.notes), error)) {
            std::fprintf(stderr, "make_scene_seeds: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
