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
#include <iterator>
#include <unistd.h>

using nlohmann::json;

namespace {

// A run with every kind of state away from its start: grown, shrunk, chasing mid-glide,
// textured, retuned, moving.
// A run's frames, the chase glide included, with the controls moved before and half-way.
Simulation busyRun(int frames) {
    Run run;
    Simulation& sim = run.sim;
    // Controls are set before the first frame, so every frame runs with them.
    sim.numberAdjust(250);
    sim.fieldAdjust(37.5f);
    sim.arrowLength(0.3f);
    sim.radiusAdjust(2.2f);
    sim.toggleColorMapping(1);
    for (int frame = 0; frame < frames; ++frame) {
        run.runFrame();
        // At the half-way frame the count drops from 250 to 180 and the camera starts chasing.
        // From then on each remaining frame advances the chase glide.
        if (frame == frames / 2) {
            sim.numberAdjust(180);
            sim.toggleCameraFollow(1);
        }
    }
    return sim;
}

// Parses scene text and fails the test with the reader's reason if the text is refused. It then
// returns a default Scene, so the caller can go on checking.
Scene parsed(const std::string& text) {
    std::string error;
    std::optional<Scene> scene = parseScene(text, error);
    EXPECT_TRUE(scene.has_value()) << error;
    return scene ? *scene : Scene{};
}

TEST(SceneFile, RoundTripKeepsEveryBit) {
    const Simulation sim = busyRun(90);
    ASSERT_TRUE(sim.chaseSphere);
    // With 90 frames the chase starts at frame 45 and 44 frames follow, so 200 − 44 = 156 glide
    // steps remain.
    ASSERT_EQ(sim.stepsToGo, 156.0f) << "mid-glide: 44 frames of the glide out";
    // These view numbers are exact in binary, so comparing them with EXPECT_EQ tests a bit-exact
    // round trip.
    const SceneView view{-37.25, 12.5, 143.75};
    const Scene scene = parsed(sceneText(sim, view));
    expectSameState(scene.simulation, sim);
    ASSERT_TRUE(scene.view.has_value());
    EXPECT_EQ(scene.view->yawDegrees, view.yawDegrees);
    EXPECT_EQ(scene.view->pitchDegrees, view.pitchDegrees);
    EXPECT_EQ(scene.view->distance, view.distance);
    // A scene written without a view reads back without one.
    EXPECT_FALSE(parsed(sceneText(sim, std::nullopt)).view.has_value());
}

// A desktop whose numbers have a decimal comma (the window runs under the desktop's locale)
// writes and reads the very same text as the C locale.
TEST(SceneFile, TheTextIsTheSameUnderADecimalCommaLocale) {
    const Simulation sim = busyRun(30);
    const SceneView view{-37.25, 12.5, 143.75};
    const std::string classic = sceneText(sim, view);
    // The current locale name is copied, because setlocale's returned string may be overwritten by
    // the next call.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "scripts/install-deps generates de_DE.UTF-8";
    char sample[16];
    // Proves the switch took effect: printf now writes a decimal comma.
    std::snprintf(sample, sizeof sample, "%.1f", 2.5);
    EXPECT_STREQ(sample, "2,5") << "the locale really has a decimal comma";
    // Both writing this text and reading the classic text happen under the comma locale.
    const std::string german = sceneText(sim, view);
    std::string error;
    const std::optional<Scene> read = parseScene(classic, error);
    // The locale is restored before the checks, so a failing ASSERT cannot return early and leave
    // later tests under a decimal comma.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(german, classic);
    ASSERT_TRUE(read) << error;
    expectSameState(read->simulation, sim);
}

TEST(SceneFile, ResumedRunContinuesAsTheUninterruptedOne) {
    Simulation uninterrupted = busyRun(120);
    Simulation first = busyRun(120);
    // Two runs built the same way; only the second goes through scene text and back.
    Simulation resumed = parsed(sceneText(first, std::nullopt)).simulation;
    for (Simulation* sim : {&uninterrupted, &resumed}) {
        for (int frame = 0; frame < 300; ++frame) {
            sim->step();
        }
        // Actions after the resume draw on the restored random sources.
        sim->toggleCameraFollow(1);
        // Shrinking to 20 and then growing to 300 makes new spheres after the resume, so the two
        // runs agree only if the random sources came back exactly.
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
    // Three spheres and a default view, so cases can edit spheres[0] to spheres[2], the view and
    // the top-level keys. The changed JSON is dumped back to text.
    Simulation sim;
    sim.numberAdjust(3);
    json scene = json::parse(sceneText(sim, SceneView{}));
    change(scene);
    return scene.dump();
}

// The same, from a version 2 scene: one with a charge of 3 and a title.
std::string changedV2(const std::function<void(json&)>& change) {
    Simulation sim;
    sim.numberAdjust(3);
    // A charge of 3 is outside version 1's -2 to 2, which forces version 2; the title would force
    // it too.
    sim.sphereArray[1].setCharge(3);
    json scene = json::parse(sceneText(sim, SceneView{}, "Three"));
    // Guards that the base really is version 2; otherwise the version 2 cases below would test
    // version 1's rules.
    EXPECT_EQ(scene["version"], 2);
    change(scene);
    return scene.dump();
}

TEST(SceneFile, BadScenesAreRefusedSayingWhatIsWrong) {
    const std::string good = sceneText(Simulation(), std::nullopt);
    // A second "frame" key put straight into the text before the first. A json object holds one
    // value per key, so this case cannot be made with changed.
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
        {"unknown version", changed([](json& s) { s["version"] = 3; }), "unknown version 3"},
        {"version 0", changed([](json& s) { s["version"] = 0; }), "reads versions 1 to 2"},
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
        {"charge 0 in version 1", changed([](json& s) { s["spheres"][0]["charge"] = 0; }),
         "must not be 0"},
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
        {"title in version 1", changed([](json& s) { s["title"] = "Dipole"; }),
         "title: needs a version 2 scene"},
        // Version 2's own fields.
        {"charge 6", changedV2([](json& s) { s["spheres"][0]["charge"] = 6; }),
         "spheres[0].charge: must be from -5 to 5"},
        {"charge -6", changedV2([](json& s) { s["spheres"][2]["charge"] = -6; }), "from -5 to 5"},
        {"charge 2.5", changedV2([](json& s) { s["spheres"][0]["charge"] = 2.5; }),
         "expected a whole number"},
        {"charge as text", changedV2([](json& s) { s["spheres"][0]["charge"] = "3"; }),
         "expected a whole number"},
        {"title a number", changedV2([](json& s) { s["title"] = 7; }), "title: expected text"},
        {"notes a list", changedV2([](json& s) { s["notes"] = json::array({"a"}); }),
         "notes: expected text"},
        {"title too long", changedV2([](json& s) { s["title"] = std::string(201, 'a'); }),
         "title: longer than 200 bytes"},
        {"notes too long", changedV2([](json& s) { s["notes"] = std::string(4001, 'a'); }),
         "notes: longer than 4000 bytes"},
        {"title with a line break", changedV2([](json& s) { s["title"] = "Two\nlines"; }),
         "title: must not hold control characters"},
        {"title with a tab", changedV2([](json& s) { s["title"] = "a\tb"; }), "control characters"},
        {"notes with an escape", changedV2([](json& s) { s["notes"] = "red\x1b[31m"; }),
         "notes: must not hold control characters"},
        {"notes with a NUL", changedV2([](json& s) { s["notes"] = std::string("a\0b", 3); }),
         "notes: must not hold control characters"},
        {"not UTF-8",
         [] {
             // A placeholder title is dumped, and its text is then swapped for bytes that are not
             // valid UTF-8, since dump refuses invalid UTF-8 by default.
             std::string text = changedV2([](json& s) { s["title"] = "TITLE"; });
             text.replace(text.find("TITLE"), 5, "\xC0\xAF");
             return text;
         }(),
         "not valid JSON"},
        // The file's own text quoted in a reason is escaped, so the reason stays one line.
        {"unknown key with a line break", changed([](json& s) { s["a\nb"] = 1; }),
         "unknown key \"a\\nb\""},
        {"number with a line break", changed([](json& s) { s["strength"] = "1\n2"; }),
         "\"1\\n2\" is not a number"},
        {"duplicate key with a line break", R"({"x\ny": 1, "x\ny": 2})",
         "the key \"x\\ny\" appears twice"},
        {"very long unknown key", changed([](json& s) { s[std::string(5000, 'k')] = 1; }),
         "kkk...\""},
    };
    // Every refusal must give no scene, contain the expected phrase, stay on one line and be under
    // 300 bytes. For the 5000-byte key, that means the quoted key is cut and ends in "...".
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScene(c.text, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name << ": one line";
        EXPECT_LT(error.size(), 300u) << c.name << ": short";
    }
}

// A version 1 file written before version 2 existed: it reads as the same state, and is written
// back byte for byte, still as version 1.
TEST(SceneFile, AVersion1FileReadsAsBeforeAndIsWrittenTheSame) {
    // The whole fixture is read through stream iterators. An empty text means the fixture was not
    // found, which the assertion catches.
    std::ifstream file(std::string(BRELLUM_SCENE_FIXTURES) + "/version1.json");
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    const Scene scene = parsed(text);
    // How the file was made.
    ::Run run;
    // Replays the recipe the fixture came from: 12 spheres, strength 40, chase on, 30 frames. The
    // parsed state must match it bit for bit.
    run.sim.numberAdjust(12);
    run.sim.fieldAdjust(40);
    run.sim.toggleCameraFollow(1);
    for (int frame = 0; frame < 30; ++frame) {
        run.runFrame();
    }
    expectSameState(scene.simulation, run.sim);
    EXPECT_TRUE(scene.title.empty());
    EXPECT_TRUE(scene.notes.empty());
    // With no title or notes and only version 1 charges, the writer picks version 1 again, and the
    // bytes must equal the fixture.
    EXPECT_EQ(sceneText(scene.simulation, scene.view), text);
}

TEST(SceneFile, TheVersionIsTheOldestThatHoldsTheScene) {
    const auto versionOf = [](const std::string& text) { return json::parse(text)["version"]; };
    Simulation sim;
    // Empty title and notes count as absent. Either one filled in needs version 2.
    EXPECT_EQ(versionOf(sceneText(sim, std::nullopt)), 1);
    EXPECT_EQ(versionOf(sceneText(sim, std::nullopt, "", "")), 1);
    EXPECT_EQ(versionOf(sceneText(sim, std::nullopt, "A title")), 2);
    EXPECT_EQ(versionOf(sceneText(sim, std::nullopt, "", "Notes")), 2);
    // Neutral 0, ±3 and ±5 are all outside version 1's charges, so each forces version 2, and each
    // must read back unchanged.
    for (const int charge : {0, 3, -3, 5, -5}) {
        Simulation edited = sim;
        ASSERT_TRUE(edited.setSphereCharge(40, charge));
        EXPECT_EQ(versionOf(sceneText(edited, std::nullopt)), 2) << charge;
        EXPECT_EQ(
            parsed(sceneText(edited, std::nullopt)).simulation.sphereArray[40].electricCharge(),
            charge);
    }
}

// What people write comes back exactly: quotes, backslashes, line breaks in notes, any script,
// and text that looks like the numbers the writer lays out on one line. A title or notes that
// could not be read back is left out rather than making the whole scene unreadable.
TEST(SceneFile, TitleAndNotesComeBackExactly) {
    const Simulation sim;
    struct Case {
        std::string title, notes;
        bool titleKept, notesKept;
    };
    // titleKept and notesKept say whether a text passes isSceneTitle or isSceneNotes. A text that
    // fails is read back as empty, while the rest of the scene still reads.
    const Case cases[] = {
        {"Dipole", "Watch the pair\n\nturn about each other.", true, true},
        {"\"Quoted\" \\ back", "Lists [1,2] and [ 3 ,4 ] stay as written", true, true},
        {"Élan – 電荷 🙂", "Ünïcødé\nзаряды", true, true},
        {std::string(200, 'x'), std::string(4000, 'y'), true, true},
        {std::string(201, 'x'), std::string(4001, 'y'), false, false},
        {"Tab\there", "Bell\a", false, false},
        {"Cut \xE2\x82", "Overlong \xC0\xAF", false, false},
        {"Surrogate \xED\xA0\x80", "Ok", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSceneTitle(c.title), c.titleKept) << c.title;
        EXPECT_EQ(isSceneNotes(c.notes), c.notesKept) << c.notes;
        const Scene scene = parsed(sceneText(sim, std::nullopt, c.title, c.notes));
        EXPECT_EQ(scene.title, c.titleKept ? c.title : "");
        EXPECT_EQ(scene.notes, c.notesKept ? c.notes : "");
        // Whatever happens to the title and notes, the simulation must read back unchanged.
        expectSameState(scene.simulation, sim);
    }
    // The two checks differ only in the rule for line breaks: notes allow them, a title does not.
    EXPECT_TRUE(isSceneNotes("line\nbreaks")) << "notes may have line breaks";
    EXPECT_FALSE(isSceneTitle("line\nbreaks")) << "a title is one line";
}

// An edited run (a neutral tracer, charges of +-3 and +-5, moved, pushed and deleted spheres)
// saved and reopened continues as the run that never stopped.
TEST(SceneFile, AnEditedRunReopenedContinuesBitForBit) {
    ::Run run;
    // 60 spheres run 40 frames first, so the edits act on a state that is already moving.
    run.numberAdjust(60);
    for (int frame = 0; frame < 40; ++frame) {
        run.runFrame();
    }
    const float here[3] = {-10, 20.5f, 30};
    // A point on the box's faces, with a z of 2^-20 whose text form has to survive exactly.
    const float there[3] = {49.5f, -50, 0x1p-20f};
    const float push[3] = {0.5f, -0.25f, 0};
    // Adds a neutral sphere and a sphere of charge -5. Both need version 2.
    ASSERT_TRUE(run.addSphere(here, 0));
    ASSERT_TRUE(run.addSphere(there, -5));
    // Charges of 3, -3 and 5 on existing spheres, beyond version 1's range.
    ASSERT_TRUE(run.setSphereCharge(3, 3));
    ASSERT_TRUE(run.setSphereCharge(4, -3));
    ASSERT_TRUE(run.setSphereCharge(5, 5));
    ASSERT_TRUE(run.moveSphere(6, here));
    ASSERT_TRUE(run.setSphereMomentum(7, push));
    ASSERT_TRUE(run.deleteSphere(8));
    const Scene reopened = parsed(sceneText(run.sim, std::nullopt, "Edited", "By hand."));
    EXPECT_EQ(reopened.title, "Edited");
    EXPECT_EQ(reopened.notes, "By hand.");
    ::Run resumed;
    // The camera is left at its default; only the simulation is compared.
    resumed.restore(reopened.simulation, CameraOrbit{});
    expectSameState(resumed.sim, run.sim);
    // 500 frames side by side, so any bit lost in the saved text would show as a divergence.
    for (int frame = 0; frame < 500; ++frame) {
        run.runFrame();
        resumed.runFrame();
    }
    expectSameState(resumed.sim, run.sim);
}

class SceneFolder : public ScratchFolder {
  protected:
    // Counts the names in the folder that do not start with a dot, which leaves out . and .. (and
    // any hidden file). Tests use it to see that a save left no temporary file behind.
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
    // Opens an object but never closes it, so the text is not valid JSON.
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
        // rfind with position 0 finds a match only at the start, so the message must begin with
        // the path and a colon.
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
    // A successful save leaves exactly one entry: the file itself.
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
        // The limit lasts only for this block, so the reads and the next write after it run
        // without it.
        const FileSizeLimit limit(4096);
        saved = writeFileAtomically(path("run.json"), longer, error);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("nothing was changed"), std::string::npos) << error;
    // The old file's text is still exactly what was first saved.
    EXPECT_EQ(contents("run.json"), old);
    EXPECT_EQ(entries(), 1) << "the partial temporary file is removed";

    // A folder that does not exist fails at once, with a different message.
    EXPECT_FALSE(writeFileAtomically(path("no/such/folder.json"), old, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
}

} // namespace
