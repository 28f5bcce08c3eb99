// Run files: a history written and read back is the same history, an opened run replays to the
// same frames as the live one, and bad files are refused with the place named.
#include "run_file.h"

#include "../support/file_text.h"
#include "../support/same_run.h"
#include "../support/scratch_folder.h"
#include "../support/scripted_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

using namespace run_actions;

// A live run with every kind of action, logged by its history.
void playLive(::Run& run, RunHistory& history, long long frames) {
    // A position near the box's edge with a fast momentum, so the inserted sphere is written and
    // read with values close to its limits.
    const float corner[3] = {49, -49, 0};
    const float fast[3] = {2, -1, 0.5f};
    // Several actions share a frame (0, 5, 12, 80), so the log has to keep more than one action
    // per frame in its order, and a replay has to apply them in that order.
    const RunScript actions = {
        {0, SphereCount{20}},
        {0, TrailsOn{true}},
        {5, ArrowLength{7.5f}},
        {5, Strength{0.1f}},
        {9, Radius{1.5f}},
        {12, Chase{1}},
        {12, PlanetTextures{1}},
        {30, StopAll{}},
        {31, StepsPerFrame{5}},
        {40, TrailLength{30}},
        {41, Pick{3}},
        {50, ChaseSphere{3}},
        {60, InsertSphere{1, QVSphere(corner, fast, -5)}},
        {61, AddSphere{{1, 2, 3}, 0}},
        {62, DeleteSphere{0}},
        {70, MoveSphere{2, {-3, 0.125f, 49.5f}}},
        {71, SphereCharge{4, -3}},
        {72, SphereMomentum{5, {0.5f, -0.5f, 1e-7f}}},
        {80, Orbit{123.25, -40, 33.3}},
        {80, SphereCount{120}},
        {90, TrailsOn{false}},
    };
    playScript(run, history, actions, frames);
}

TEST(RunFile, WrittenAndReadBackItIsTheSameRunAndReplaysToTheSameFrames) {
    ::Run live;
    // These are set before the history is built, so the recording has to carry them in its
    // starting state and not in its actions.
    live.orbit.setView(10, 20, 90);
    live.setTrailLength(500);
    RunHistory history(live);
    playLive(live, history, 120);
    // A comma expression: it seeks to frame 45 and then snapshots, so atFrame45 is the run as
    // replayed to that frame. The seek to 120 after it brings the live run back to its end.
    const ::Run::Snapshot atFrame45 = (history.seek(45), live.snapshot());
    history.seek(120);

    const RunRecording written = recordingOf(history, "A title", "Notes\nin two lines");
    const std::string text = runText(written);
    std::string error;
    const std::optional<RunRecording> read = parseRun(text, error);
    ASSERT_TRUE(read) << error;
    // Reading and then writing again must give identical text, so nothing is lost, rounded or
    // reordered on the way.
    EXPECT_EQ(runText(*read), text) << "writes back byte for byte";
    ASSERT_EQ(read->actions.size(), history.log().size());
    // Each action is checked in order: its frame directly, and its content with ==.
    for (std::size_t i = 0; i < read->actions.size(); ++i) {
        EXPECT_EQ(read->actions[i].frame, history.log()[i].frame);
        EXPECT_TRUE(read->actions[i].action == history.log()[i].action) << "action " << i;
    }
    EXPECT_EQ(read->lastFrame, 120);
    EXPECT_EQ(read->start.title, "A title");

    ::Run opened;
    // The opened run starts from the recording's starting state. The new history then takes the
    // read log and last frame, so seeking replays the actions on top of that start.
    startRun(opened, *read);
    RunHistory openedHistory(opened);
    openedHistory.beginWithLog(read->actions, read->lastFrame);
    EXPECT_EQ(openedHistory.lastFrame(), 120);
    openedHistory.seek(45);
    ::Run expected;
    // The reference for frame 45 is the live run's snapshot put into a fresh Run. The opened run,
    // replayed from the file to 45, must match it.
    expected.putBack(atFrame45);
    expectSameRun(opened, expected);
    openedHistory.seek(120);
    // Seeking on to the end must reach the live run's final state as well.
    expectSameRun(opened, live);
}

TEST(RunFile, BadRunsAreRefusedNamingThePlace) {
    // A small valid run of 3 spheres, 30 frames and three actions at frames 0, 10 and 20. Each
    // case below changes one piece of its text.
    Simulation sim;
    sim.numberAdjust(3);
    RunRecording recording;
    recording.start.simulation = sim;
    recording.lastFrame = 30;
    recording.actions = {{0, Strength{5}}, {10, MoveSphere{1, {1, 2, 3}}}, {20, Pick{2}}};
    const std::string good = runText(recording);
    std::string error;
    ASSERT_TRUE(parseRun(good, error)) << error;
    // The second action as runText writes it, with floats as hex text: 1, 2 and 3 appear as
    // 0x1p+0, 0x1p+1 and 0x1.8p+1. The assertion below guarantees that withAction really replaces
    // something.
    const std::string move =
        R"({"frame":10,"moveSphere":{"index":1,"position":["0x1p+0","0x1p+1","0x1.8p+1"]}})";
    ASSERT_NE(good.find(move), std::string::npos) << good;

    // Replaces the first occurrence of from in the good text. If from is missing, the test fails
    // and the text stays good, so that case would also fail by being accepted.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto withAction = [&](const std::string& action) { return replaced(move, action); };
    // Each case pairs a broken text with part of the expected message. Most parts name the path to
    // the bad value, such as actions[2].frame.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"{", "not valid JSON"},
        {replaced("brellum-run", "brellum-scene"), "format: this is not a Brellum run"},
        {replaced("\"version\": 1", "\"version\": 2"), "version: unknown version 2"},
        {replaced("\"lastFrame\": 30", "\"lastFrame\": 30, \"lastFrame\": 31"), "appears twice"},
        {replaced("\"lastFrame\": 30", "\"lastFrame\": 30, \"extra\": 1"), "unknown key \"extra\""},
        {replaced("\"version\": 1", "\"version\": \"1\\n\\n1\""),
         "version: expected a whole number"},
        {withAction(R"({"frame":10,"ju\nmp":1})"), "actions[1]: unknown action \"ju\\nmp\""},
        {replaced("\"lastFrame\": 30", "\"lastFrame\": -1"), "lastFrame: must be from 0"},
        {replaced("\"stepsPerFrame\": 1", "\"stepsPerFrame\": 51"), "stepsPerFrame: must be"},
        {replaced("\"length\": 100", "\"length\": 5"), "trails.length: must be from 10"},
        {replaced("\"picked\": -1", "\"picked\": 3"), "picked: must be from -1 to 2"},
        {replaced("\"charge\":", "\"charge\":7,\"x\":"), "start: spheres[0]"},
        {replaced("\"start\": {", "\"start\": ["), "not valid JSON"},
        {replaced("\"frame\":20", "\"frame\":31"), "actions[2].frame: after the last frame"},
        {replaced("\"frame\":20", "\"frame\":9"), "actions[2].frame: before the action"},
        {replaced("\"frame\":20", "\"frame\":1.5"), "actions[2].frame: expected a whole number"},
        {withAction(R"({"frame":10,"jump":1})"), "actions[1]: unknown action \"jump\""},
        {withAction(R"({"frame":10})"), "actions[1]: expected {\"frame\""},
        {withAction(R"({"frame":10,"strength":"0x1p+0","radius":"0x1p+0"})"), "actions[1]"},
        {withAction(R"({"frame":10,"strength":"inf"})"),
         "actions[1].strength: \"inf\" is not a finite"},
        {withAction(R"({"frame":10,"strength":1.5})"), "actions[1].strength: expected a number"},
        {withAction(R"({"frame":10,"stopAll":false})"), "actions[1].stopAll: expected true"},
        {withAction(
             R"({"frame":10,"moveSphere":{"index":1,"position":["0x1p+0","0x1.98p+5","0"]}})"),
         "actions[1].moveSphere.position[1]: lies outside the box"},
        {withAction(R"({"frame":10,"moveSphere":{"index":300,"position":["0","0","0"]}})"),
         "actions[1].moveSphere.index: must be from 0 to 299"},
        {withAction(R"({"frame":10,"sphereCharge":{"index":1,"charge":6}})"),
         "actions[1].sphereCharge.charge: must be from -5 to 5"},
        {withAction(R"({"frame":10,"sphereMomentum":{"index":1,"momentum":["0","2e6","0"]}})"),
         "beyond the momentum limit"},
        {withAction(R"({"frame":10,"addSphere":{"position":["0","0","0"]}})"),
         "actions[1].addSphere: missing \"charge\""},
        {withAction(R"({"frame":10,"orbit":{"yaw":"nan","pitch":"0","distance":"0x1p+6"}})"),
         "actions[1].orbit.yaw"},
        {withAction(R"({"frame":10,"trails":1})"), "actions[1].trails: expected true or false"},
    };
    // error is cleared first, so a message left from the previous case cannot satisfy the find.
    for (const auto& c : cases) {
        error.clear();
        EXPECT_FALSE(parseRun(c.text, error)) << c.error;
        // The message has to contain the expected part, even where the bad input holds a line
        // break that must come out escaped.
        EXPECT_NE(error.find(c.error), std::string::npos) << error << "\n  wanted: " << c.error;
        // A refusal is always one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(RunFile, ALongLogIsReadInTimeInItsLength) {
    // 400 000 actions: a reader that went over the list for each action would take minutes.
    RunRecording recording;
    // One action per frame for 400 000 frames, with strength cycling through 0 to 99.
    recording.lastFrame = 400000;
    for (long long frame = 0; frame < recording.lastFrame; ++frame) {
        recording.actions.push_back({frame, Strength{static_cast<float>(frame % 100)}});
    }
    const std::string text = runText(recording);
    // The text must stay under the run file limit, so it could also be read from disk.
    ASSERT_LT(text.size(), maxRunFileBytes);
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<RunRecording> read = parseRun(text, error);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->actions.size(), 400000u);
    // Twenty seconds is generous for a read that is linear in the log, but far below what a read
    // going over the list for each action would take.
    EXPECT_LT(took.count(), 20.0);
}

using RunFileOnDisk = ScratchFolder;

TEST_F(RunFileOnDisk, FilesTooLargeEmptyOrMissingAreRefusedAndWritesAreWhole) {
    const std::string huge = path("huge.brellum-run");
    // One byte over the limit, so the size check alone refuses it.
    std::ofstream(huge) << std::string(maxRunFileBytes + 1, ' ');
    const std::string empty = path("empty.brellum-run");
    // Creates a zero-length file.
    std::ofstream(empty).flush();
    std::string error;
    bool refusedAsRun = false;
    EXPECT_FALSE(readRunOrSceneFile(huge, error, refusedAsRun));
    EXPECT_NE(error.find("too large for a run file (over 32 MiB)"), std::string::npos) << error;
    EXPECT_FALSE(readRunOrSceneFile(empty, error, refusedAsRun));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
    // The folder itself: a path that exists but is not a file.
    EXPECT_FALSE(readRunOrSceneFile(folder_, error, refusedAsRun));
    EXPECT_NE(error.find("not a file"), std::string::npos) << error;

    RunRecording recording;
    const std::string saved = path("saved.brellum-run");
    // An empty recording still writes and reads back as a run, and the file holds exactly its
    // runText.
    ASSERT_TRUE(writeRunFile(saved, recording, error)) << error;
    const std::optional<SavedFile> read = readRunOrSceneFile(saved, error, refusedAsRun);
    ASSERT_TRUE(read && read->run) << error;
    EXPECT_EQ(fileText(saved), runText(recording));
    // Writing into a folder that does not exist fails, and the message names the missing part of
    // the path.
    EXPECT_FALSE(writeRunFile(path("missing/run.brellum-run"), recording, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

// Opening a saved file: a run or a scene, told apart by its format, each refusal saying which
// it was refused as.
TEST_F(RunFileOnDisk, ARunOrASceneIsReadFromOneFileAndRefusedAsWhatItClaimsToBe) {
    // Both files end in .json, so the reader has to tell them apart by their format key and not by
    // their names.
    const std::string run = path("run.json"), scene = path("scene.json");
    std::ofstream(run) << runText(RunRecording{});
    std::ofstream(scene) << sceneText(Simulation(), std::nullopt);
    const std::string brokenRun = path("broken-run.json"), bigScene = path("big-scene.json");
    // Claims the run format but lacks the other keys, so it is refused as a run and the message
    // says what is missing.
    std::ofstream(brokenRun) << R"({"format": "brellum-run", "version": 1})";
    // The notes alone take maxSceneFileBytes, so the whole file is over the scene limit and is
    // refused for size before being read as a scene.
    std::ofstream(bigScene) << R"({"format": "brellum-scene", "notes": ")"
                            << std::string(maxSceneFileBytes, 'a') << "\"}";
    const struct {
        std::string file;
        bool run, scene;
        bool refusedAsRun;
        const char* says;
    } cases[] = {
        {run, true, false, false, ""},
        {scene, false, true, false, ""},
        {brokenRun, false, false, true, "broken-run.json: missing"},
        {bigScene, false, false, false, "too large for a scene (over 1 MiB)"},
        {path("missing.json"), false, false, true, "cannot be read"},
    };
    for (const auto& c : cases) {
        std::string error;
        bool refusedAsRun = false;
        const std::optional<SavedFile> saved = readRunOrSceneFile(c.file, error, refusedAsRun);
        EXPECT_EQ(saved && saved->run.has_value(), c.run) << c.file << ": " << error;
        EXPECT_EQ(saved && saved->scene.has_value(), c.scene) << c.file << ": " << error;
        // refusedAsRun and the message are checked only when the read failed.
        if (!saved) {
            EXPECT_EQ(refusedAsRun, c.refusedAsRun) << c.file;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
    }
}

} // namespace
