// A run's history: any frame sought is the uninterrupted run's frame, whole and bit for bit,
// before and after actions and edits, with trails drawn again; branches and their undo.
#include "run_history.h"

#include "../support/same_run.h"
#include "../support/scripted_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace {

using namespace run_actions;

// What a user does, and at which frame: controls, edits, trails of several lengths (longer
// than the keyframe spacing, so a replay must reach back past keyframes), a pick and an orbit.
RunScript script() {
    const float corner[3] = {49, -49, 0};
    const float fast[3] = {2, -1, 0.5f};
    return {
        {0, SphereCount{30}},
        {0, TrailsOn{true}},
        {0, TrailLength{400}},
        {90, Strength{60}},
        {256, Chase{1}},
        {300, MoveSphere{3, {1, 2, 3}}},
        {300, Pick{4}},
        {512, InsertSphere{0, QVSphere(corner, fast, 5)}},
        {700, StepsPerFrame{2}},
        {701, Orbit{40, -20, 70}},
        {900, TrailLength{25}},
        {930, TrailLength{1000}},
        {1100, DeleteSphere{4}},
        {1300, StopAll{}},
        {1301, TrailsOn{false}},
        {1400, TrailsOn{true}},
        {1500, SphereCharge{2, 0}},
        {1500, SphereMomentum{7, {0.25f, 0, -0.25f}}},
        {1600, Radius{3}},
        {2100, ChaseSphere{6}},
        {2200, StepsPerFrame{1}},
    };
}

// Runs the script for `frames` frames with a history, keeping the run at every frame asked.
std::map<long long, ::Run::Snapshot> runLive(::Run& run, RunHistory& history, long long frames,
                                             const std::vector<long long>& kept) {
    std::map<long long, ::Run::Snapshot> states;
    playScript(run, history, script(), frames, [&](long long frame) {
        if (std::find(kept.begin(), kept.end(), frame) != kept.end()) {
            states.emplace(frame, run.snapshot());
        }
    });
    return states;
}

void expectRunIs(const ::Run& run, const ::Run::Snapshot& state) {
    SCOPED_TRACE(::testing::Message() << "at frame " << state.sim.frame);
    ::Run expected;
    expected.putBack(state);
    expectSameRun(run, expected);
}

TEST(RunHistory, EverySoughtFrameIsTheUninterruptedRunsFrame) {
    // Frames at and around the actions, keyframes, and random ones, sought in random order.
    std::vector<long long> frames = {0, 1, 89, 90, 91, 255, 256, 257, 299, 300, 301, 511, 512, 513,
                                     700, 701, 929, 930, 1100, 1299, 1300, 1301, 1399, 1400, 1401,
                                     1500, 2100, 2399, 2400,
                                     // a whole trail of 1000 points past keyframe 1536
                                     2536, 2537, 2600};
    std::mt19937 random(7);
    for (int k = 0; k < 25; ++k) {
        frames.push_back(std::uniform_int_distribution<long long>(0, 2600)(random));
    }
    ::Run run;
    RunHistory history(run);
    const auto states = runLive(run, history, 2600, frames);
    ASSERT_EQ(history.lastFrame(), 2600);
    std::shuffle(frames.begin(), frames.end(), random);
    for (const long long frame : frames) {
        SCOPED_TRACE(frame);
        history.seek(frame);
        EXPECT_EQ(history.frame(), frame);
        expectRunIs(run, states.at(frame));
    }
    history.seek(history.lastFrame());
    expectRunIs(run, states.at(2600));
}

TEST(RunHistory, ActingOrPlayingFromAnEarlierFrameBranchesAndUndoPutsTheFutureBack) {
    ::Run run;
    RunHistory history(run);
    const auto original = runLive(run, history, 1000, {400, 1000});
    // The branch, run uninterrupted: the script up to frame 400, then other actions.
    ::Run straight;
    RunHistory straightHistory(straight);
    runLive(straight, straightHistory, 400, {});
    apply(Strength{0}, straight);
    apply(MoveSphere{1, {0, 0, 0}}, straight);
    for (int frame = 0; frame < 300; ++frame) {
        straight.runFrame();
    }

    history.seek(400);
    EXPECT_TRUE(history.record(Strength{0}));
    EXPECT_EQ(history.lastFrame(), 400) << "acting dropped the future";
    std::optional<RunHistory::Branch> dropped = history.takeDroppedFuture();
    ASSERT_TRUE(dropped.has_value());
    EXPECT_TRUE(history.record(MoveSphere{1, {0, 0, 0}}));
    for (int frame = 0; frame < 300; ++frame) {
        run.runFrame();
        history.frameRan();
    }
    EXPECT_EQ(history.lastFrame(), 700);
    expectRunIs(run, straight.snapshot());

    std::optional<RunHistory::Branch> displaced = history.restore(std::move(*dropped));
    ASSERT_TRUE(displaced.has_value());
    EXPECT_EQ(history.lastFrame(), 1000);
    EXPECT_EQ(history.frame(), 400);
    expectRunIs(run, original.at(400));
    history.seek(1000);
    expectRunIs(run, original.at(1000));

    ASSERT_TRUE(history.restore(std::move(*displaced)).has_value()) << "undoing the undo";
    EXPECT_EQ(history.lastFrame(), 700);
    const ::Run::Snapshot branchStart = run.snapshot();
    history.seek(700);
    expectRunIs(run, straight.snapshot());

    // Playing from an earlier frame branches too; a future dropped before a later branch no
    // longer fits, the later one is put back.
    const auto playOneFrameFrom = [&](long long frame) {
        history.seek(frame);
        run.runFrame();
        history.frameRan();
        EXPECT_EQ(history.lastFrame(), frame + 1);
        return history.takeDroppedFuture();
    };
    std::optional<RunHistory::Branch> earlier = playOneFrameFrom(650);
    std::optional<RunHistory::Branch> later = playOneFrameFrom(100);
    ASSERT_TRUE(earlier.has_value());
    ASSERT_TRUE(later.has_value());
    EXPECT_FALSE(history.fits(*earlier)) << "the earlier dropped future no longer fits";
    EXPECT_FALSE(history.restore(std::move(*earlier)).has_value());
    ASSERT_TRUE(history.restore(std::move(*later)).has_value());
    EXPECT_EQ(history.lastFrame(), 651);
    EXPECT_EQ(history.frame(), 100);
    history.seek(400);
    expectRunIs(run, branchStart);
}

// Keeps the spheres of the frames it is given to draw.
class SpheresSeen : public FrameDrawer {
  public:
    void drawBackground(const FrameScene&) override {}
    void drawSpheres(const FrameScene& scene) override { spheres.push_back(scene.spheres); }
    std::vector<std::vector<QVSphere>> spheres;
};

TEST(RunHistory, TheLastActionsAreTakenBackExactlyAndAFrameIsSoughtWithItsPicture) {
    ::Run run;
    RunHistory history(run);
    runLive(run, history, 512, {});
    const ::Run::Snapshot before = run.snapshot();
    const std::size_t logged = history.log().size();
    const float at[3] = {1, 2, 3};
    const float still[3] = {0, 0, 0};
    ASSERT_TRUE(history.record(InsertSphere{2, QVSphere(at, still, -3)}));
    ASSERT_TRUE(history.record(SphereCount{200}));
    ASSERT_TRUE(history.record(Orbit{10, 10, 50}));
    ASSERT_TRUE(history.takeBack(logged));
    EXPECT_EQ(history.log().size(), logged);
    expectRunIs(run, before);
    // Once a frame has run on, or behind the last frame, there is nothing to take back.
    ASSERT_TRUE(history.record(Strength{3}));
    run.runFrame();
    history.frameRan();
    EXPECT_FALSE(history.takeBack(logged));
    history.seek(300);
    EXPECT_FALSE(history.takeBack(history.log().size() - 1));

    // The picture of a frame sought is the one the uninterrupted run drew.
    ::Run straight;
    RunHistory straightHistory(straight);
    runLive(straight, straightHistory, 299, {});
    SpheresSeen drawn;
    straight.runFrame(&drawn);
    SpheresSeen sought;
    history.seekDrawn(300, sought);
    EXPECT_EQ(history.frame(), 300);
    ASSERT_EQ(sought.spheres.size(), 1u) << "one frame drawn, the one sought";
    EXPECT_TRUE(sought.spheres[0] == drawn.spheres[0]);
    history.seekDrawn(0, sought);
    EXPECT_EQ(history.frame(), 1) << "frame 0 has no picture";
}

TEST(RunHistory, AnOpenedLogIsReplayedAndKeepsItsKeyframesOnTheWay) {
    ::Run live;
    RunHistory history(live);
    const auto states = runLive(live, history, 1400, {300, 1400});
    ::Run opened;
    RunHistory openedHistory(opened);
    openedHistory.beginWithLog(history.log(), history.lastFrame());
    EXPECT_EQ(openedHistory.lastFrame(), 1400);
    EXPECT_EQ(openedHistory.keyframeCount(), 1u);
    for (long long frame = 100; frame <= 1400; frame += 100) {
        openedHistory.seek(frame); // forward in steps, as a window fills its timeline
    }
    expectRunIs(opened, states.at(1400));
    EXPECT_EQ(openedHistory.keyframeCount(), history.keyframeCount());
    openedHistory.seek(300);
    expectRunIs(opened, states.at(300));
}

TEST(RunHistory, KeyframesThinWithAgeWithinTheSpacingASeekRelyOn) {
    EXPECT_EQ(RunHistory::spacingAt(0), 256);
    EXPECT_EQ(RunHistory::spacingAt(300000), 256) << "ten minutes at 500 frames/s";
    EXPECT_EQ(RunHistory::spacingAt(RunHistory::recentFrames), 512);
    EXPECT_EQ(RunHistory::spacingAt(1800000), 1024) << "an hour";
    EXPECT_EQ(RunHistory::spacingAt(1LL << 40), RunHistory::widestSpacing);
    // The schedule only: the frames are counted without running.
    ::Run run;
    RunHistory history(run);
    const long long last = 1200000;
    for (long long frame = 0; frame < last; ++frame) {
        history.frameRan();
    }
    std::vector<long long> keyframes;
    for (long long frame = 0; frame <= last; ++frame) {
        if (frame % 256 == 0 && frame % RunHistory::spacingAt(last - frame) == 0) {
            keyframes.push_back(frame);
        }
    }
    EXPECT_EQ(history.keyframeCount(), keyframes.size());
    for (std::size_t k = 1; k < keyframes.size(); ++k) {
        EXPECT_LE(keyframes[k] - keyframes[k - 1], RunHistory::spacingAt(last - keyframes[k - 1]));
    }
}

} // namespace
