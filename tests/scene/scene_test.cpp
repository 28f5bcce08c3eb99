// Scene files: a saved run reads back as the same state and resumes bit for bit; anything that
// is not a usable scene is refused with a reason.
#include "../support/file_size_limit.h"
#include "../support/same_state.h"
#include "../support/scratch_folder.h"
#include "run.h"
#include "scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <unistd.h>

using nlohmann::json;

namespace {

// A run with every kind of state away from its start: grown, shrunk, chasing mid-glide,
// textured, retuned, moving.
// A run's frames, the chase glide included, with the controls moved before and half-way.
Simulation busyRun(int frames) {
    Run run;
    Simulation& sim = run.sim;
    sim.numberAdjust(250);
    sim.fieldAdjust(37.5f);
    sim.arrowLength(0.3f);
    sim.radiusAdjust(2.2f);
    sim.toggleColorMapping(1);
    for (int frame = 0; frame < frames; ++frame) {
        run.runFrame();
        if (frame == frames / 2) {
            sim.numberAdjust(180);
            sim.toggleCameraFollow(1);
        }
    }
    return sim;
}

Scene parsed(const std::string& text) {
    std::string error;
    std::optional<Scene> scene = parseScene(text, error);
    EXPECT_TRUE(scene.has_value()) << error;
    return scene ? *scene : Scene{};
}

TEST(SceneFile, RoundTripKeepsEveryBit) {
    const Simulation sim = busyRun(90);
    ASSERT_TRUE(sim.chaseSphere);
    ASSERT_EQ(sim.stepsToGo, 156.0f) << "mid-glide: 44 frames of the glide out";
    const SceneView view{-37.25, 12.5, 143.75};
    const Scene scene = parsed(sceneText(sim, view));
    expectSameState(scene.simulation, sim);
    ASSERT_TRUE(scene.view.has_value());
    EXPECT_EQ(scene.view->yawDegrees, view.yawDegrees);
    EXPECT_EQ(scene.view->pitchDegrees, view.pitchDegrees);
    EXPECT_EQ(scene.view->distance, view.distance);
    EXPECT_FALSE(parsed(sceneText(sim, std::nullopt)).view.has_value());
}

// A desktop whose numbers have a decimal comma (the window runs under the desktop's locale)
// writes and reads the very same text as the C locale.
TEST(SceneFile, TheTextIsTheSameUnderADecimalCommaLocale) {
    const Simulation sim = busyRun(30);
    const SceneView view{-37.25, 12.5, 143.75};
    const std::string classic = sceneText(sim, view);
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "scripts/install-deps generates de_DE.UTF-8";
    char sample[16];
    std::snprintf(sample, sizeof sample, "%.1f", 2.5);
    EXPECT_STREQ(sample, "2,5") << "the locale really has a decimal comma";
    const std::string german = sceneText(sim, view);
    std::string error;
    const std::optional<Scene> read = parseScene(classic, error);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(german, classic);
    ASSERT_TRUE(read) << error;
    expectSameState(read->simulation, sim);
}

TEST(SceneFile, ResumedRunContinuesAsTheUninterruptedOne) {
    Simulation uninterrupted = busyRun(120);
    Simulation first = busyRun(120);
    Simulation resumed = parsed(sceneText(first, std::nullopt)).simulation;
    for (Simulation* sim : {&uninterrupted, &resumed}) {
        for (int frame = 0; frame < 300; ++frame) {
            sim->step();
        }
        // Actions after the resume draw on the restored random sources.
        sim->toggleCameraFollow(1);
        sim->numberAdjust(20);
        sim->numberAdjust(300);
        for (int frame = 0; frame < 50; ++frame) {
            sim->step();
        }
    }
    expectSameState(resumed, uninterrupted);
}

// A good scene with one change made to its JSON.
std::string changed(const std::function<void(json&)>& change) {
    Simulation sim;
    sim.numberAdjust(3);
    json scene = json::parse(sceneText(sim, SceneView{}));
    change(scene);
    return scene.dump();
}

TEST(SceneFile, BadScenesAreRefusedSayingWhatIsWrong) {
    const std::string good = sceneText(Simulation(), std::nullopt);
    const std::string duplicated = [&] {
        std::string text = good;
        text.insert(text.find("\"frame\""), "\"frame\": 3, ");
        return text;
    }();
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "not valid JSON"},
        {"not JSON", "spheres: lots", "not valid JSON"},
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"not an object", "[1, 2, 3]", "expected an object"},
        {"another format", changed([](json& s) { s["format"] = "brellum-picture"; }),
         "not a Brellum scene"},
        {"unknown version", changed([](json& s) { s["version"] = 2; }), "unknown version 2"},
        {"version as text", changed([](json& s) { s["version"] = "1"; }),
         "version: expected a whole number"},
        {"missing key", changed([](json& s) { s.erase("chase"); }), "missing \"chase\""},
        {"unknown key", changed([](json& s) { s["gravity"] = true; }), "unknown key \"gravity\""},
        {"unknown sphere key", changed([](json& s) { s["spheres"][1]["mass"] = 1; }),
         "spheres[1]: unknown key \"mass\""},
        {"duplicate key", duplicated, "appears twice"},
        {"count 0", changed([](json& s) { s["count"] = 0; }), "count: must be from 1 to 300"},
        {"count 301", changed([](json& s) { s["count"] = 301; }), "count: must be from 1 to 300"},
        {"count and spheres disagree", changed([](json& s) { s["count"] = 2; }),
         "lists 3 spheres, but count says 2"},
        {"wrong type", changed([](json& s) { s["strength"] = 10; }),
         "strength: expected a number written as text"},
        {"not a number", changed([](json& s) { s["strength"] = "ten"; }),
         "\"ten\" is not a number"},
        {"NaN", changed([](json& s) { s["spheres"][0]["position"][0] = "nan"; }),
         "not a finite number"},
        {"infinity", changed([](json& s) { s["arrowLength"] = "inf"; }), "not a finite number"},
        {"overflows a float", changed([](json& s) { s["radius"] = "1e39"; }),
         "not a finite number"},
        {"outside the box", changed([](json& s) { s["spheres"][2]["position"][1] = "0x1.98p+5"; }),
         "spheres[2].position[1]: lies outside the box"},
        {"huge momentum", changed([](json& s) { s["spheres"][0]["momentum"][2] = "-1e7"; }),
         "beyond the momentum limit"},
        {"charge 0", changed([](json& s) { s["spheres"][0]["charge"] = 0; }), "must not be 0"},
        {"charge 3", changed([](json& s) { s["spheres"][0]["charge"] = 3; }), "from -2 to 2"},
        {"charge 1.5", changed([](json& s) { s["spheres"][0]["charge"] = 1.5; }),
         "expected a whole number"},
        {"followed sphere gone", changed([](json& s) { s["chase"]["sphere"] = 3; }),
         "chase.sphere: must be from 0 to 2"},
        {"glide beyond 200", changed([](json& s) { s["chase"]["stepsToGo"] = 201; }),
         "chase.stepsToGo"},
        {"chase switch", changed([](json& s) { s["chase"]["on"] = 1; }), "expected true or false"},
        {"position list too short", changed([](json& s) { s["spheres"][0]["position"].erase(2); }),
         "expected a list of 3"},
        {"random taps", changed([](json& s) { s["randomSources"]["charges"]["rear"] = 2; }),
         "front and rear must be 3 apart"},
        {"counter word",
         changed([](json& s) { s["randomSources"]["positions"]["counter"][3] = -1; }),
         "counter[3]"},
        {"block position",
         changed([](json& s) { s["randomSources"]["positions"]["remaining"] = 16; }),
         "remaining: must be from 0 to 15"},
        {"view zoomed too far", changed([](json& s) { s["view"]["distance"] = "0x1p+10"; }),
         "distance 20 to 180"},
        {"negative frame", changed([](json& s) { s["frame"] = -1; }), "frame: must be from 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScene(c.text, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
    }
}

class SceneFolder : public ScratchFolder {
  protected:
    int entries() const {
        int count = 0;
        DIR* dir = opendir(folder_.c_str());
        while (const dirent* entry = readdir(dir)) {
            count += entry->d_name[0] != '.';
        }
        closedir(dir);
        return count;
    }
};

TEST_F(SceneFolder, FilesThatCannotBeScenes) {
    std::ofstream(path("empty.json")).close();
    std::ofstream(path("huge.json")) << std::string(maxSceneFileBytes + 1, ' ');
    std::ofstream(path("bad.json")) << "{\"format\": \"brellum-scene\"";
    struct Case {
        std::string file;
        const char* says;
    };
    for (const Case& c : {Case{path("missing.json"), "cannot be read"},
                          Case{path("empty.json"), "empty"}, Case{path("huge.json"), "too large"},
                          Case{folder_, "not a file"}, Case{path("bad.json"), "not valid JSON"}}) {
        std::string error;
        EXPECT_FALSE(readSceneFile(c.file, error).has_value()) << c.file;
        EXPECT_EQ(error.rfind(c.file + ": ", 0), 0u) << "names the file: " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(SceneFolder, SavedFileReadsBack) {
    const Simulation sim = busyRun(10);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(path("run.json"), sceneText(sim, std::nullopt), error))
        << error;
    const std::optional<Scene> scene = readSceneFile(path("run.json"), error);
    ASSERT_TRUE(scene.has_value()) << error;
    expectSameState(scene->simulation, sim);
    EXPECT_EQ(entries(), 1) << "no temporary file left behind";
}

TEST_F(SceneFolder, AFailedSaveLeavesTheOldFileAsItWas) {
    std::string error;
    const std::string old = sceneText(Simulation(), std::nullopt);
    ASSERT_TRUE(writeFileAtomically(path("run.json"), old, error)) << error;
    // A file-size limit makes the write fail part of the way through, like a full disk.
    const std::string longer = sceneText(busyRun(5), std::nullopt);
    bool saved = true;
    {
        const FileSizeLimit limit(4096);
        saved = writeFileAtomically(path("run.json"), longer, error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
    EXPECT_EQ(contents("run.json"), old);
    EXPECT_EQ(entries(), 1) << "the partial temporary file is removed";

    EXPECT_FALSE(writeFileAtomically(path("no/such/folder.json"), old, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

} // namespace
