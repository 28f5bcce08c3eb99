// Picking a sphere in the real window: a click picks, empty space or Escape lets go, the pick
// is marked and inspected, and "Chase picked sphere" follows it without a random pick.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Picking : public ShownWindow {
  protected:
    // Paused, so no frame moves the sphere between a click and the checks that follow it.
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        arena_->setPaused(true);
    }
    // One sphere at the centre of the box, seen from home: it sits in the middle of the view.
    void oneSphereAtTheCentre() {
        // The radius is set to 3 and one frame is drawn, so the scene used for picking holds the
        // sphere.
        const float centre[3] = {0, 0, 0};
        const float still[3] = {0, 0, 0};
        isolateSphere(*sim_, centre, still, 1);
        sim_->radiusAdjust(3);
        arena_->drawRect();
    }
    QPoint middle() const {
        return QPoint(arena_->surface()->width() / 2, arena_->surface()->height() / 2);
    }
    void click(QPoint at) { QTest::mouseClick(arena_->surface(), Qt::LeftButton, {}, at); }
};

TEST_F(Picking, AClickPicksEmptySpaceAndEscapeLetGo) {
    oneSphereAtTheCentre();
    // A click at the middle picks sphere 0, whose inspector line gives its index and charge, and
    // enables the chase button; a click at (5, 5), away from the sphere, lets go.
    click(middle());
    EXPECT_EQ(arena_->selectedSphere(), 0);
    EXPECT_TRUE(
        find<QLabel>("inspectorLabel")->text().startsWith(QStringLiteral("Sphere 0, charge +1")));
    EXPECT_TRUE(find<QPushButton>("chaseSelectedButton")->isEnabled());
    click(QPoint(5, 5));
    EXPECT_EQ(arena_->selectedSphere(), -1) << "a click on empty space lets go";
    EXPECT_FALSE(find<QPushButton>("chaseSelectedButton")->isEnabled());
    click(middle());
    ASSERT_EQ(arena_->selectedSphere(), 0);
    // Escape reaches the window only once it is active, so the test waits up to kPatienceMs for
    // that.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get(), kPatienceMs));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_EQ(arena_->selectedSphere(), -1) << "Escape lets go";
}

TEST_F(Picking, APickThatStopsExistingClearsItself) {
    sim_->numberAdjust(50);
    arena_->select(42);
    ASSERT_EQ(arena_->selectedSphere(), 42);
    // Shrinking to 10 spheres leaves pick 42 naming nothing, and the next frame clears it; picking
    // 77, past the count, is ignored.
    arena_->numberAdjust(ControlValue{10, 10, 10});
    arena_->drawRect();
    EXPECT_EQ(arena_->selectedSphere(), -1);
    arena_->select(77); // names no sphere
    EXPECT_EQ(arena_->selectedSphere(), -1);
}

TEST_F(Picking, ChasingThePickedSphereTakesNoRandomPick) {
    arena_->select(5);
    // The random source is copied to show that the chase draws nothing from it; stepsToGo is set
    // to 37 so its reset to 200 can be seen.
    const CLibraryRandom chaseSource = sim_->chaseSource;
    sim_->stepsToGo = 37;
    find<QPushButton>("chaseSelectedButton")->click();
    EXPECT_TRUE(sim_->chaseSphere);
    EXPECT_EQ(sim_->sphereToFollow, 5);
    EXPECT_EQ(sim_->stepsToGo, 200.0f) << "the written glide from home";
    EXPECT_EQ(sim_->chaseSource, chaseSource);
    EXPECT_TRUE(find<QCheckBox>("chaseCameraCheckBox")->isChecked());
}

// Counts the pixels in the area, edges included, whose back-buffer colour passes the mark's
// thresholds: red above 200, green above 150, blue below 80.
int markPixels(QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = backBufferPixel(x, y);
            count += c.red() > 200 && c.green() > 150 && c.blue() < 80;
        }
    }
    return count;
}

TEST_F(Picking, ThePickIsMarkedAndNothingElseIs) {
    oneSphereAtTheCentre();
    const int w = arena_->surface()->width(), h = arena_->surface()->height();
    // An 80-by-80 square around the middle holds no marked pixels before the pick and more than 30
    // after it, with colour mapping both off and on.
    const QRect around(w / 2 - 40, h / 2 - 40, 80, 80);
    arena_->renderFrame();
    EXPECT_EQ(markPixels(around), 0);
    arena_->select(0);
    for (const bool textured : {false, true}) {
        sim_->colorMapping = textured;
        arena_->renderFrame();
        EXPECT_GT(markPixels(around), 30) << (textured ? "textured" : "plain");
    }
}

} // namespace
