// The timeline in the real window: every frame reached by scrubbing or stepping is the frame the
// run made when it ran uninterrupted, whole and bit for bit, across actions and edits; acting or
// playing from an earlier frame branches, and Undo brings the dropped future back.
#include "app_runner.h"
#include "arena_fixture.h"
#include "scene_commands.h"
#include "sphere_editing.h"
#include "timeline.h"

#include "../support/same_run.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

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

} // namespace
