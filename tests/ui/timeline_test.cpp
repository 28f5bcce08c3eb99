// The timeline in the real window: every frame reached by scrubbing or stepping is the frame the
// run made when it ran uninterrupted, whole and bit for bit, across actions and edits; acting or
// playing from an earlier frame branches, and Undo brings the dropped future back.
#include "app_runner.h"
#include "arena_fixture.h"
#include "run_file_commands.h"
#include "scene.h"
#include "scene_commands.h"
#include "sphere_editing.h"
#include "timeline.h"

#include "../support/same_run.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

class TimelineTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        undo_ = window_->findChild<SphereEditing*>()->undoStack();
        slider_ = find<QSlider>("timelineSlider");
        arena_->awakeFromNib();
        arena_->setPaused(true);
    }
    ::Run& run() { return *arena_->run(); }
    RunHistory& history() { return *arena_->history(); }
    // Runs frames one by one, keeping the run as it stands after every `every`-th.
    void framesKept(int count, int every = 1) {
        for (int k = 0; k < count; ++k) {
            frames(1);
            if (history().frame() % every == 0) {
                kept_.insert_or_assign(history().frame(), run().snapshot());
            }
        }
    }
    // What the timeline's timer does ten times a second while frames run.
    void refreshTimeline() { window_->findChild<Timeline*>()->refresh(); }
    void keepNow() { kept_.insert_or_assign(history().frame(), run().snapshot()); }
    void expectRunAt(long long frame) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        ASSERT_EQ(history().frame(), frame);
        ::Run expected;
        expected.putBack(kept_.at(frame));
        expectSameRun(run(), expected);
    }

    QUndoStack* undo_ = nullptr;
    QSlider* slider_ = nullptr;
    std::map<long long, ::Run::Snapshot> kept_;
};

TEST_F(TimelineTest, EveryFrameReachedIsTheUninterruptedRunsFrame) {
    const float corner[3] = {30, -30, 20};
    const float push[3] = {0.02f, 0, -0.01f};
    framesKept(40, 7);
    arena_->moveSphere(3, corner);
    keepNow();
    framesKept(60, 11);
    find<QSlider>("fieldStrengthSlider")->setValue(300);
    arena_->addSphere(corner, -5);
    arena_->select(5);
    find<QCheckBox>("trailsCheckBox")->click();
    keepNow();
    framesKept(250, 13); // past the first keyframe, with trails to draw again
    arena_->orbitView(30, -10);
    arena_->setSphereMomentum(0, push);
    find<QCheckBox>("chaseCameraCheckBox")->click();
    keepNow();
    framesKept(150, 17);
    keepNow();
    const long long last = history().lastFrame();
    ASSERT_EQ(last, 500);
    refreshTimeline();
    EXPECT_EQ(slider_->maximum(), 500);
    EXPECT_EQ(find<QLabel>("timelineLabel")->text(), Timeline::frameText(500, 500));

    std::vector<long long> frames;
    for (const auto& [frame, state] : kept_) {
        frames.push_back(frame);
    }
    std::shuffle(frames.begin(), frames.end(), std::mt19937(3));
    for (const long long frame : frames) {
        slider_->setValue(static_cast<int>(frame)); // as a drag or the slider's keys move it
        expectRunAt(frame);
    }
    EXPECT_EQ(history().lastFrame(), last) << "looking back changes no frame";
    EXPECT_EQ(undo_->count(), 6) << "and adds no undo step";

    // The keys and buttons step one frame either way, within the history.
    for (const int frame : {259, 261}) {
        slider_->setValue(frame);
        keepNow();
    }
    slider_->setValue(260);
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QTest::keyClick(window_.get(), Qt::Key_Comma);
    expectRunAt(259);
    QTest::keyClick(window_.get(), Qt::Key_Period);
    QTest::keyClick(window_.get(), Qt::Key_Period);
    expectRunAt(261);
    find<QToolButton>("stepBackButton")->click();
    expectRunAt(260);
    find<QToolButton>("stepForwardButton")->click();
    expectRunAt(261);
    EXPECT_EQ(slider_->value(), 261);
    EXPECT_EQ(find<QLabel>("timelineLabel")->text(), Timeline::frameText(261, 500));
    slider_->setValue(500);
    expectRunAt(500);
}

TEST_F(TimelineTest, ActingOrPlayingFromAnEarlierFrameBranchesAndUndoBringsTheFutureBack) {
    framesKept(120, 20);
    refreshTimeline();
    const ::Run::Snapshot atEnd = run().snapshot();
    const int steps = undo_->count();

    slider_->setValue(40);
    const float middle[3] = {0, 0, 0};
    ASSERT_TRUE(arena_->moveSphere(2, middle));
    EXPECT_EQ(history().lastFrame(), 40) << "the future after the edit is dropped";
    ASSERT_EQ(undo_->count(), steps + 1);
    undo_->undo();
    EXPECT_EQ(history().lastFrame(), 120) << "and comes back with Undo";
    expectRunAt(40);
    undo_->redo();
    EXPECT_EQ(history().lastFrame(), 40);
    EXPECT_EQ(run().sim.sphereArray[2].x(), 0.0f);
    undo_->undo();

    // Playing on from an earlier frame branches too, as one undo step.
    slider_->setValue(60);
    arena_->setPaused(false);
    frames(5);
    EXPECT_EQ(history().lastFrame(), 65);
    ASSERT_EQ(undo_->count(), steps + 1);
    EXPECT_EQ(undo_->undoText(), QStringLiteral("Play from Frame 60"));
    undo_->undo();
    EXPECT_TRUE(arena_->isPaused()) << "playing on would drop the future again";
    EXPECT_EQ(history().lastFrame(), 120);
    expectRunAt(60);
    slider_->setValue(120);
    ::Run expected;
    expected.putBack(atEnd);
    expectSameRun(run(), expected);

    // Restart begins a new history; its Undo brings the old one back, timeline and all.
    window_->findChild<SceneCommands*>()->restart();
    EXPECT_EQ(history().lastFrame(), 0);
    EXPECT_FALSE(slider_->isEnabled()) << "nothing to go back to yet";
    undo_->undo();
    EXPECT_EQ(history().lastFrame(), 120);
    EXPECT_TRUE(slider_->isEnabled());
    EXPECT_EQ(slider_->maximum(), 120);
    slider_->setValue(20);
    expectRunAt(20);
}

// Branches kept by undo steps survive later branches and a new history, each coming back when
// the steps after it are undone; a change undone while the view shows an earlier frame is
// undone where it was made, at the last frame, and drops nothing.
TEST_F(TimelineTest, EveryBranchComesBackInTurnAndUndoActsAtTheLastFrame) {
    framesKept(120, 40);
    refreshTimeline();
    const ::Run::Snapshot atEnd = run().snapshot();
    const auto playFrom = [&](int frame) {
        slider_->setValue(frame);
        arena_->setPaused(false);
        frames(5);
        arena_->setPaused(true);
    };
    const auto expectAtEnd = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(history().lastFrame(), 120);
        slider_->setValue(120);
        ::Run expected;
        expected.putBack(atEnd);
        expectSameRun(run(), expected);
    };
    const int steps = undo_->count();

    playFrom(60);
    playFrom(30);
    EXPECT_EQ(history().lastFrame(), 35);
    undo_->undo();
    EXPECT_EQ(history().lastFrame(), 65) << "the second branch undone";
    undo_->undo();
    expectAtEnd("both branches undone in turn");

    playFrom(60);
    window_->findChild<SceneCommands*>()->restart();
    frames(10);
    undo_->undo(); // the restart: the branched run comes back whole
    EXPECT_EQ(history().lastFrame(), 65);
    undo_->undo();
    expectAtEnd("a branch undone after a new history came and went");
    EXPECT_EQ(undo_->index(), steps);

    arena_->deleteSphere(5);
    slider_->setValue(40);
    undo_->undo();
    EXPECT_EQ(history().frame(), 120) << "undone where it was made";
    expectAtEnd("a deletion undone while the view showed frame 40");
    slider_->setValue(40);
    undo_->redo();
    EXPECT_EQ(history().lastFrame(), 120) << "redone at the last frame, dropping nothing";
    EXPECT_EQ(run().sim.numberOfSpheres, 99);
}

// A run played in the window, with edits, control changes, trails, a pick and an orbit: saved,
// it opens again with the same timeline, brellum-sim replays it to the same last frame, and a
// stretch of it is exported as the same frames.
TEST_F(TimelineTest, ASavedRunOpensAgainReplaysInBrellumSimAndExportsItsFrames) {
    const float corner[3] = {-30, 25, 10};
    framesKept(30, 10);
    arena_->moveSphere(1, corner);
    find<QSlider>("fieldStrengthSlider")->setValue(250);
    find<QCheckBox>("trailsCheckBox")->click();
    arena_->select(4);
    arena_->orbitView(-20, 15);
    keepNow();
    framesKept(270, 30);
    keepNow();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.json"));
    auto* runs = window_->findChild<RunFileCommands*>();
    ASSERT_NE(runs, nullptr);
    ASSERT_EQ(runs->saveRun(path), QString());

    // brellum-sim replays it: every 30th frame's spheres as the window had them, and the last
    // frame's whole state.
    const QString replayed = folder.filePath(QStringLiteral("replayed.json"));
    QProcess sim;
    sim.start(QStringLiteral(BRELLUM_SIM_PATH),
              {QStringLiteral("--load"), path, QStringLiteral("--every"), QStringLiteral("30"),
               QStringLiteral("--save"), replayed});
    ASSERT_TRUE(sim.waitForFinished(60000));
    ASSERT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
    std::istringstream printed(sim.readAllStandardOutput().toStdString());
    int compared = 0;
    for (std::string line; std::getline(printed, line);) {
        long long frame = 0;
        int index = 0;
        float x = 0, y = 0, z = 0, px = 0, py = 0, pz = 0;
        if (std::sscanf(line.c_str(), "%lld,%d,%g,%g,%g,%g,%g,%g", &frame, &index, &x, &y, &z, &px,
                        &py, &pz) != 8) {
            continue; // the heading
        }
        const QVSphere& sphere =
            kept_.at(frame).sim.sphereArray.at(static_cast<std::size_t>(index));
        ASSERT_TRUE(x == sphere.x() && y == sphere.y() && z == sphere.z() && px == sphere.px() &&
                    py == sphere.py() && pz == sphere.pz())
            << "frame " << frame << ", sphere " << index;
        ++compared;
    }
    EXPECT_EQ(compared, 10 * 100) << "frames 30 to 300, 100 spheres each";
    std::string error;
    const std::optional<Scene> last = readSceneFile(replayed.toStdString(), error);
    ASSERT_TRUE(last) << error;
    expectSameState(last->simulation, kept_.at(300).sim);

    // Frames 100 to 300, every 50th, as extended XYZ: the last block is the last frame.
    const QString xyz = folder.filePath(QStringLiteral("run.xyz"));
    ASSERT_EQ(runs->exportTrajectory(xyz, 100, 300, 50), QString());
    EXPECT_EQ(history().frame(), 300) << "the view stays where it was";
    std::ifstream file(xyz.toStdString());
    std::vector<std::string> lastBlock;
    int blocks = 0;
    for (std::string count; std::getline(file, count);) {
        ++blocks;
        lastBlock.assign(1, count);
        const int spheres = std::stoi(count);
        for (int line = 0; line <= spheres && std::getline(file, count); ++line) {
            lastBlock.push_back(count);
        }
    }
    EXPECT_EQ(blocks, 5);
    ASSERT_EQ(lastBlock.size(), 102u);
    EXPECT_NE(lastBlock[1].find("frame=300 "), std::string::npos) << lastBlock[1];
    std::istringstream sphere(lastBlock[2 + 1]);
    std::string element;
    float x = 0;
    sphere >> element >> x;
    EXPECT_EQ(x, kept_.at(300).sim.sphereArray[1].x());

    // Opened again, after a restart: its timeline, its frames.
    window_->findChild<SceneCommands*>()->restart();
    ASSERT_EQ(window_->findChild<SceneCommands*>()->openScene(path), QString());
    EXPECT_EQ(history().lastFrame(), 300);
    EXPECT_EQ(history().frame(), 1) << "shown from its first frame";
    EXPECT_EQ(undo_->undoText(), QStringLiteral("Open Run"));
    for (const long long frame : {10LL, 30LL, 150LL, 300LL, 120LL}) {
        slider_->setValue(static_cast<int>(frame));
        expectRunAt(frame);
    }
}

} // namespace
