// The example scenes that ship with Brellum, as the build tree holds them: each opens, has a title
// and notes, keeps moving for a minute of frames, and saved and reopened mid-run resumes exactly.
#include "../support/same_state.h"
#include "../support/scratch_folder.h"
#include "example_scenes.h"
#include "run.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

Scene read(const std::string& path) {
    std::string error;
    std::optional<Scene> scene = readSceneFile(path, error);
    EXPECT_TRUE(scene.has_value()) << error;
    return scene ? *scene : Scene{};
}

TEST(ExampleScenes, EveryExampleOpensWithATitleAndNotes) {
    const std::vector<ExampleScene> examples = exampleScenes(BRELLUM_EXAMPLES);
    ASSERT_GE(examples.size(), 8u);
    for (const ExampleScene& example : examples) {
        const Scene scene = read(example.path);
        EXPECT_EQ(example.title, scene.title) << example.path;
        EXPECT_FALSE(scene.title.empty()) << example.path;
        EXPECT_EQ(example.notes, scene.notes) << example.path;
        // A few sentences on what to watch.
        const auto sentences = std::count(scene.notes.begin(), scene.notes.end(), '.');
        EXPECT_GE(sentences, 2) << example.path;
        EXPECT_LE(sentences, 4) << example.path;
    }
    EXPECT_TRUE(std::is_sorted(examples.begin(), examples.end(),
                               [](const auto& a, const auto& b) { return a.path < b.path; }));
}

// A minute at 60 frames a second: the spheres are still under way at its end, and a scene saved
// half-way and reopened continues exactly as the run that never stopped.
TEST(ExampleScenes, EveryExampleRunsAMinuteAndResumesExactlyWhenSavedAndReopened) {
    for (const ExampleScene& example : exampleScenes(BRELLUM_EXAMPLES)) {
        const Scene scene = read(example.path);
        ::Run run;
        run.restore(scene.simulation, orbitOf(scene.view));
        for (int frame = 0; frame < 1800; ++frame) {
            run.runFrame();
        }
        const Scene saved = read([&] {
            const std::string path = ::testing::TempDir() + "/example.json";
            std::ofstream(path) << sceneText(run.sim, scene.view, scene.title, scene.notes);
            return path;
        }());
        EXPECT_EQ(saved.title, scene.title);
        EXPECT_EQ(saved.notes, scene.notes);
        ::Run resumed;
        resumed.restore(saved.simulation, orbitOf(saved.view));
        float fastest = 0;
        for (int frame = 0; frame < 1800; ++frame) {
            run.runFrame();
            resumed.runFrame();
        }
        expectSameState(resumed.sim, run.sim);
        for (const QVSphere& s : run.sim.sphereArray) {
            fastest = std::max({fastest, std::fabs(s.px()), std::fabs(s.py()), std::fabs(s.pz())});
        }
        EXPECT_GT(fastest, 0.01f) << example.title << ": still moving after a minute";
    }
}

class ExampleFolder : public ScratchFolder {};

TEST_F(ExampleFolder, OnlyReadableScenesAreListedInTheOrderOfTheirNames) {
    const Simulation sim;
    std::ofstream(path("b.json")) << sceneText(sim, std::nullopt, "Second");
    std::ofstream(path("a.json")) << sceneText(sim, std::nullopt, "", "No title");
    std::ofstream(path("c.json")) << "{ not a scene";
    std::ofstream(path("d.txt")) << sceneText(sim, std::nullopt, "Not a scene file's name");
    const std::vector<ExampleScene> examples = exampleScenes(folder_);
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_EQ(examples[0].title, "a") << "no title: the file's name";
    EXPECT_EQ(examples[0].notes, "No title");
    EXPECT_EQ(examples[1].title, "Second");
    EXPECT_EQ(examples[1].path, path("b.json"));
    EXPECT_TRUE(exampleScenes(path("missing")).empty());
}

} // namespace
