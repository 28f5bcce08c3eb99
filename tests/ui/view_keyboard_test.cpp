// The view by keyboard in the real window: it takes the focus by Tab or a click and shows it,
// and its keys orbit, zoom, pick and chase as the mouse and the buttons do.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "view_keyboard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Cases for nextPick. From no pick (-1), forward starts at 0 and backward at the last item. From
// either end it wraps round. A pick past the end (7 of 5) restarts at 0 going forward. A one-item
// list stays at 0, and an empty list gives -1.
TEST(NextPick, GoesRoundTheListEitherWayAndStartsAtAnEnd) {
    const struct {
        int picked, count;
        bool forward;
        int next;
    } cases[] = {
        {-1, 5, true, 0}, {-1, 5, false, 4}, {0, 5, true, 1}, {4, 5, true, 0},  {0, 5, false, 4},
        {3, 5, false, 2}, {7, 5, true, 0},   {0, 1, true, 0}, {0, 1, false, 0}, {-1, 0, true, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextPick(c.picked, c.count, c.forward), c.next)
            << c.picked << " of " << c.count << (c.forward ? " forward" : " backward");
    }
}

// Pauses the arena so no frame moves anything between keys, and waits until the window is active
// so that key clicks and focus changes take effect.
class ViewKeyboardTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        arena_->setPaused(true);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kPatienceMs));
    }
    // Sends one press and release of key straight to the arena, with the given modifiers.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(arena_, static_cast<Qt::Key>(key), modifiers);
    }
    // The colour of the frame around the picture.
    QColor frameColour() { return arena_->grab().toImage().pixelColor(0, 0); }
};

TEST_F(ViewKeyboardTest, TabReachesTheViewAndItsFrameShowsTheFocus) {
    find<QPushButton>("stopSpheresButton")->setFocus();
    const QColor unfocused = frameColour();
    // Tabs onward from whichever widget has the focus, starting at the stop button, at most 40
    // times, so the loop ends even if Tab never reaches the view.
    for (int tab = 0; tab < 40 && !arena_->hasFocus(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(arena_->hasFocus()) << "Tab goes round every control and the view";
    // While the view has the focus, its frame's top-left pixel is the palette's highlight colour.
    // Moving the focus away brings the earlier colour back.
    EXPECT_EQ(frameColour(), arena_->palette().color(QPalette::Highlight));
    EXPECT_NE(frameColour(), unfocused);
    find<QPushButton>("stopSpheresButton")->setFocus();
    EXPECT_EQ(frameColour(), unfocused);
}

TEST_F(ViewKeyboardTest, AClickInTheViewGivesItTheKeys) {
    find<QPushButton>("stopSpheresButton")->setFocus();
    QTest::mouseClick(arena_->surface(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(arena_->hasFocus());
}

TEST_F(ViewKeyboardTest, KeysOrbitZoomAndBringTheHomeViewBack) {
    arena_->setFocus();
    const CameraOrbit& orbit = arena_->orbit();
    // Left turns the yaw by +step and two Rights leave it at -step. Up turns the pitch by -step
    // and two Downs leave it at +step.
    const double step = ViewKeyboard::orbitStepDegrees;
    key(Qt::Key_Left);
    EXPECT_EQ(orbit.yawDegrees(), step) << "the box turns left, as a drag to the left turns it";
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(orbit.yawDegrees(), -step);
    key(Qt::Key_Up);
    EXPECT_EQ(orbit.pitchDegrees(), -step);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(orbit.pitchDegrees(), step);
    // A fresh orbit zoomed in by one step gives the distance that Plus must reach from the home
    // view.
    CameraOrbit zoomedIn;
    zoomedIn.zoomBy(1);
    key(Qt::Key_Plus);
    EXPECT_EQ(orbit.distance(), zoomedIn.distance());
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    // After one Plus and two Minus, the view ends one step farther out than the written distance.
    EXPECT_GT(orbit.distance(), CameraOrbit::writtenDistance);
    key(Qt::Key_Home);
    EXPECT_TRUE(orbit.isWrittenHome());
}

TEST_F(ViewKeyboardTest, NPicksEnterChasesAndEscapeLetsGo) {
    arena_->setFocus();
    // From no pick, N picks sphere 0 and then 1. Two Shift+N go back to 0 and then wrap to the
    // last sphere.
    key(Qt::Key_N);
    EXPECT_EQ(arena_->selectedSphere(), 0);
    key(Qt::Key_N);
    EXPECT_EQ(arena_->selectedSphere(), 1);
    key(Qt::Key_N, Qt::ShiftModifier);
    key(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(arena_->selectedSphere(), sim_->numberOfSpheres - 1) << "round the list";
    // Return makes the picked sphere the one to chase and ticks the chase check box. Escape then
    // clears the pick to -1.
    key(Qt::Key_Return);
    EXPECT_TRUE(sim_->chaseSphere);
    EXPECT_EQ(sim_->sphereToFollow, sim_->numberOfSpheres - 1);
    EXPECT_TRUE(find<QCheckBox>("chaseCameraCheckBox")->isChecked());
    key(Qt::Key_Escape);
    EXPECT_EQ(arena_->selectedSphere(), -1);
}

} // namespace
