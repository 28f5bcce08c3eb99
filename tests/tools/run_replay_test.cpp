// A run played in-process with its history, saved as a run file and replayed by brellum-sim, is
// the same run frame for frame; brellum-sim's own runs round-trip through --save-run.
#include "run_file.h"
#include "trajectory_export.h"

#include "../support/process_run.h"
#include "../support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

using namespace run_actions;

ProcessResult sim(const std::string& args) {
    return runCommand(std::string(BRELLUM_SIM_PATH) + " " + args);
}

// The spheres as brellum-sim --format hex prints them.
std::string hexRows(const Simulation& s) {
    // Formats each sphere the way brellum-sim prints hex rows: the index, the three position and
    // three momentum values widened to double and printed with %a, then the charge.
    std::string rows;
    char line[256];
    for (std::size_t i = 0; i < s.sphereArray.size(); ++i) {
        const QVSphere& q = s.sphereArray[i];
        std::snprintf(line, sizeof line, "%zu %a %a %a %a %a %a %d\n", i, double{q.x()},
                      double{q.y()}, double{q.z()}, double{q.px()}, double{q.py()}, double{q.pz()},
                      q.electricCharge());
        rows += line;
    }
    return rows;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    // Each search starts one character after the previous match, so overlapping matches are
    // counted too.
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

using SimRuns = ScratchFolder;

TEST_F(SimRuns, ALiveRunSavedIsReplayedByBrellumSimFrameForFrame) {
    const float corner[3] = {-49, 49, 10};
    const float fast[3] = {1, 0.5f, -2};
    // Each action is keyed by the frame after which it is recorded; a multimap keeps equal keys in
    // the order listed, so at frame 17 sphere 5 is moved before it is recharged.
    const std::multimap<long long, RunAction> actions = {
        {0, SphereCount{60}},
        {0, Strength{40}},
        {17, MoveSphere{5, {0, 0, 0}}},
        {17, SphereCharge{5, 4}},
        {40, Chase{1}},
        {41, Orbit{-60, 30, 140}},
        {80, StepsPerFrame{5}},
        {81, InsertSphere{0, QVSphere(corner, fast, -5)}},
        {120, SphereCount{150}},
        {150, StopAll{}},
        {151, DeleteSphere{3}},
        {200, StepsPerFrame{1}},
        {250, TrailsOn{true}},
        {300, SphereMomentum{9, {0.25f, 0.25f, 0}}},
    };
    ::Run live;
    RunHistory history(live);
    // Frame 0's actions are recorded before any frame runs; after that, each frame runs, the
    // history is told, and that frame's actions follow.
    for (long long frame = 0; frame <= 300; ++frame) {
        if (frame > 0) {
            live.runFrame();
            history.frameRan();
        }
        const auto [first, end] = actions.equal_range(frame);
        for (auto it = first; it != end; ++it) {
            ASSERT_TRUE(history.record(it->second));
        }
    }
    std::string error;
    ASSERT_TRUE(writeRunFile(path("live.json"), recordingOf(history), error)) << error;
    // Exports frames 1 to 300 with step 1, so the file holds 300 frames, counted below by their
    // Lattice= headers.
    ASSERT_TRUE(exportTrajectory(history, path("live.xyz"), 1, 300, 1, error)) << error;
    EXPECT_EQ(history.frame(), 300) << "the run is put back where it stood";

    // The tool replays the run file to its last frame, writes its own trajectory and saves the run
    // again; all three must match the in-process results byte for byte.
    const ProcessResult replayed = sim("--load " + path("live.json") + " --format hex --xyz " +
                                       path("replayed.xyz") + " --save-run " + path("again.json"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, hexRows(live.sim)) << "to the last frame, its actions included";
    EXPECT_EQ(contents("replayed.xyz"), contents("live.xyz")) << "every frame";
    EXPECT_EQ(occurrences(contents("live.xyz"), "Lattice="), 300u);
    EXPECT_EQ(contents("again.json"), contents("live.json")) << "the same run saved again";

    // A stretch, every 7th frame and the last.
    ASSERT_TRUE(exportTrajectory(history, path("stretch.xyz"), 10, 50, 7, error)) << error;
    // From frame 10 to 50 with step 7 gives six frames at the step plus frame 50, seven in all.
    EXPECT_EQ(occurrences(contents("stretch.xyz"), "Lattice="), 7u);
    // An unwritable path makes the export fail, and the error names that path.
    EXPECT_FALSE(exportTrajectory(history, path("no/such/folder.xyz"), 0, 10, 1, error));
    EXPECT_NE(error.find("no/such/folder.xyz"), std::string::npos) << error;
}

TEST_F(SimRuns, BrellumSimsOwnRunRoundTripsThroughSaveRun) {
    // A run saved with --save-run and loaded without --frames must replay to the same 90-frame
    // output.
    const std::string options = "--spheres 40 --strength 30 --chase --frames 90 --format hex";
    const ProcessResult first = sim(options + " --save-run " + path("own.json"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProcessResult again = sim("--load " + path("own.json") + " --format hex");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, first.out);
    // --frames goes on past the run's last frame, or stops before it.
    const ProcessResult longer = sim("--load " + path("own.json") + " --frames 100 --format hex");
    // --frames 100 runs ten frames past the recorded 90 and must equal a fresh 100-frame run with
    // the same options, which are the text before --frames.
    EXPECT_EQ(longer.out,
              sim(options.substr(0, options.find("--frames")) + "--frames 100 --format hex").out);
    // Appending x names a file that does not exist, which counts as bad input (exit 2).
    const ProcessResult broken = sim("--load " + path("own.json") + "x");
    EXPECT_EQ(broken.exitCode, 2);
    std::ofstream(path("bad.json")) << R"({"format": "brellum-run", "version": 9})";
    const ProcessResult bad = sim("--load " + path("bad.json"));
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("version: unknown version 9"), std::string::npos) << bad.err;
}

} // namespace
