// Building an experiment in the real window: placing, dragging, deleting and changing spheres,
// and undoing anything the user did, exactly while paused and by its own part while running.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "scene_commands.h"
#include "sphere_editing.h"

#include "../support/same_state.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Fixture that finds SphereEditing and its undo stack, then pauses the arena so that edits are
// made on a still run.
class SphereEditingTest : public ShownWindow {
  protected:
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        editing_ = window_->findChild<SphereEditing*>();
        ASSERT_NE(editing_, nullptr);
        undo_ = editing_->undoStack();
        arena_->awakeFromNib();
        arena_->setPaused(true);
        frames(3); // a picture to pick from, and trails of a few positions
    }
    ::Run& run() { return *arena_->run(); }
    // The whole run, compared as it decides what comes next and what the view shows.
    void expectSameRun(const ::Run::Snapshot& a, const ::Run::Snapshot& b,
                       const std::string& what) {
        // SCOPED_TRACE adds `what` to every failure in this comparison, naming the change being
        // tested.
        SCOPED_TRACE(what);
        expectSameState(a.sim, b.sim);
        EXPECT_EQ(a.orbit.distance(), b.orbit.distance());
        EXPECT_EQ(a.trailsOn, b.trailsOn);
        EXPECT_EQ(a.trails.spheres(), b.trails.spheres());
        EXPECT_EQ(a.trails.length(), b.trails.length());
        EXPECT_EQ(a.selected, b.selected);
    }
    // The centre of the view in widget pixels; integer division rounds down on odd sizes.
    QPoint middle() const {
        return QPoint(arena_->surface()->width() / 2, arena_->surface()->height() / 2);
    }

    SphereEditing* editing_ = nullptr;
    QUndoStack* undo_ = nullptr;
};

// Each change must push exactly one undo step. Undo must then restore the snapshot taken before
// it, and redo the one taken after it, covering simulation, zoom, trails and selection.
TEST_F(SphereEditingTest, WhilePausedUndoAndRedoPutTheRunBackExactlyForEveryChange) {
    const float corner[3] = {20, -20, 10};
    const float push[3] = {0.01f, -0.02f, 0.005f};
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"add", [&] { arena_->addSphere(corner, 3); }},
        {"delete", [&] { arena_->deleteSphere(7); }},
        {"move", [&] { arena_->moveSphere(4, corner); }},
        {"charge", [&] { arena_->setSphereCharge(2, 0); }},
        {"momentum", [&] { arena_->setSphereMomentum(9, push); }},
        {"count down", [&] { find<QSlider>("sphereCountSlider")->setValue(40); }},
        {"count up", [&] { find<QSlider>("sphereCountSlider")->setValue(160); }},
        {"arrow length", [&] { find<QSlider>("arrowLengthSlider")->setValue(120); }},
        {"chase", [&] { find<QCheckBox>("chaseCameraCheckBox")->click(); }},
        {"textures", [&] { find<QCheckBox>("planetTexturesCheckBox")->click(); }},
        {"stop all", [&] { find<QPushButton>("stopSpheresButton")->click(); }},
        {"trails", [&] { find<QCheckBox>("trailsCheckBox")->click(); }},
        {"trail length", [&] { find<QSpinBox>("trailLengthSpin")->setValue(300); }},
        {"steps per frame", [&] { find<QComboBox>("stepsPerFrameCombo")->setCurrentText("5"); }},
        {"restart", [&] { window_->findChild<SceneCommands*>()->restart(); }},
    };
    for (const auto& c : changes) {
        // The changes build on one another: each starts from the state the previous redo left, two
        // frames on.
        frames(2); // paused, a step
        // Selecting sphere 5 makes the selection part of what undo must restore, even for changes
        // that remove or renumber spheres.
        arena_->select(5);
        const ::Run::Snapshot before = run().snapshot();
        // index is the stack's current position, so it grows by exactly one for a change that
        // pushes one command.
        const int steps = undo_->index();
        c.change();
        ASSERT_EQ(undo_->index(), steps + 1) << c.name << ": one step on the stack";
        const ::Run::Snapshot after = run().snapshot();
        undo_->undo();
        expectSameRun(run().snapshot(), before, std::string(c.name) + " undone");
        undo_->redo();
        expectSameRun(run().snapshot(), after, std::string(c.name) + " redone");
    }
}

// While running, undo reverts only the edit itself: frames that ran since are kept, and the rest
// of the run is not rewound.
TEST_F(SphereEditingTest, WhileRunningUndoRevertsOnlyTheChangesOwnPart) {
    arena_->setPaused(false);
    const QVSphere deleted = run().sim.sphereArray[6];
    const float charge = run().sim.sphereArray[3].electricCharge();
    ASSERT_TRUE(arena_->deleteSphere(6));
    arena_->setSphereCharge(3, 5);
    frames(10); // the run goes on after the changes
    const unsigned long long frame = run().sim.frame;
    // Undo goes in reverse order, so the charge change comes back first.
    undo_->undo(); // the charge
    EXPECT_EQ(run().sim.sphereArray[3].electricCharge(), charge);
    undo_->undo(); // the deletion: the sphere is back at its place, as it was when deleted
    EXPECT_EQ(run().sim.frame, frame) << "the frames that ran are kept";
    ASSERT_EQ(run().sim.numberOfSpheres, 100);
    // The sphere returns to index 6 with exactly the values it had at deletion, not values stepped
    // on since.
    EXPECT_EQ(run().sim.sphereArray[6], deleted);
    EXPECT_EQ(find<QSlider>("sphereCountSlider")->value(), 100) << "the count control follows";
}

TEST_F(SphereEditingTest, ASliderDraggedAcrossManyValuesIsOneStepNamedByItsControl) {
    auto* slider = find<QSlider>("arrowLengthSlider");
    const float before = run().sim.arrowLengthener;
    // While the slider is held down, every value it passes through merges into one undo step.
    slider->setSliderDown(true);
    for (int value = 60; value <= 150; value += 10) {
        slider->setValue(value);
    }
    slider->setSliderDown(false);
    EXPECT_EQ(undo_->count(), 1);
    // The undo action's text names the control that made the step.
    EXPECT_EQ(find<QAction>("actionUndo")->text(), QStringLiteral("&Undo Arrow Length"));
    undo_->undo();
    EXPECT_EQ(run().sim.arrowLengthener, before);
    EXPECT_EQ(slider->value(), 50) << "the slider follows the undo";
    slider->setValue(70);
    slider->setValue(80);
    // Without the slider held down, each setValue is its own step.
    EXPECT_EQ(undo_->count(), 2) << "two separate moves are two steps";
}

TEST_F(SphereEditingTest, TheCountFollowsPlacedAndDeletedSpheres) {
    const float there[3] = {1, 2, 3};
    arena_->addSphere(there, -4);
    // Adding a sphere raises the count control from the default 100 to 101, and the new sphere
    // goes at the end, at index 100.
    EXPECT_EQ(find<QSlider>("sphereCountSlider")->value(), 101);
    EXPECT_EQ(run().sim.sphereArray[100].electricCharge(), -4.0f);
    arena_->deleteSphere(0);
    arena_->deleteSphere(0);
    EXPECT_EQ(find<QSlider>("sphereCountSlider")->value(), 99);
    const float outside[3] = {0, 0, 60};
    // z = 60 lies outside the box, so the add is refused.
    EXPECT_FALSE(arena_->addSphere(outside, 1)) << "inside the box only";
    EXPECT_FALSE(arena_->addSphere(there, 6)) << "charges from -5 to +5";
    // numberAdjust(1) leaves one sphere, which must not be deletable.
    run().numberAdjust(1);
    EXPECT_FALSE(arena_->deleteSphere(0)) << "never the last sphere";
}

TEST_F(SphereEditingTest, TheContextMenuPlacesASphereWhereTheUserClicked) {
    const float aside[3] = {40, 40, 40};
    const float still[3] = {0, 0, 0};
    // Puts a single still sphere aside in a corner, so the middle of the view is empty space;
    // after one add there are two spheres.
    isolateSphere(*sim_, aside, still, 1);
    // A fresh frame is drawn so that picking under the cursor sees the isolated scene.
    frames(1);
    std::unique_ptr<QMenu> menu(editing_->contextMenuAt(middle()));
    auto* add = menu->findChild<QMenu*>(QStringLiteral("addSphereHere"));
    ASSERT_NE(add, nullptr) << "empty space offers a sphere";
    for (QAction* action : add->actions()) {
        // Only the action for charge -3 is triggered from the add-sphere submenu.
        if (action->objectName() == QLatin1String("addCharge-3")) {
            action->trigger();
        }
    }
    ASSERT_EQ(run().sim.numberOfSpheres, 2);
    const QVSphere& placed = run().sim.sphereArray[1];
    EXPECT_EQ(placed.electricCharge(), -3.0f);
    // Seen from the home camera, the centre of the view maps to the box centre, so the placed
    // sphere lies within 1 of the origin.
    EXPECT_LT(std::hypot(placed.x(), placed.y(), placed.z()), 1.0)
        << "the middle of the view is the centre of the box, seen from home";
    frames(1);
    std::unique_ptr<QMenu> onSphere(editing_->contextMenuAt(middle()));
    // Opening the menu over a sphere selects it, and its delete action removes that sphere.
    EXPECT_EQ(arena_->selectedSphere(), 1) << "a right click picks the sphere under it";
    onSphere->findChild<QAction*>(QStringLiteral("deleteSphereHere"))->trigger();
    EXPECT_EQ(run().sim.numberOfSpheres, 1);
}

TEST_F(SphereEditingTest, DraggingASphereMovesItKeepsItsMomentumAndIsOneStep) {
    const float centre[3] = {0, 0, 0};
    const float drift[3] = {0.001f, 0, 0};
    isolateSphere(*sim_, centre, drift, 1);
    // A larger radius gives the mouse a bigger target at the centre.
    sim_->radiusAdjust(3);
    frames(1);
    const QVSphere before = run().sim.sphereArray[0];
    ArenaSurface* view = arena_->surface();
    const QPoint from = middle();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step) {
        const QPointF to = from + QPointF(0, -10 * step);
        // For a move event the changing button is NoButton, while LeftButton stays held in the
        // buttons state.
        QMouseEvent drag(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &drag);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(0, -50));
    const QVSphere& moved = run().sim.sphereArray[0];
    const ViewCamera camera = arena_->viewCamera();
    const double by[3] = {moved.x() - before.x(), moved.y() - before.y(), moved.z() - before.z()};
    double depth = 0;
    for (int k = 0; k < 3; ++k) {
        // The dot product of the displacement with the viewing direction is zero for a move in the
        // plane facing the camera.
        depth += by[k] * (camera.center[k] - camera.eye[k]);
    }
    EXPECT_GT(std::hypot(by[0], by[1], by[2]), 5) << "moved with the mouse";
    EXPECT_NEAR(depth, 0, 1e-3) << "in the plane facing the camera";
    EXPECT_EQ(moved.px(), before.px());
    // The camera stays home, because a drag that starts on a sphere moves it instead of orbiting.
    EXPECT_TRUE(arena_->orbit().isWrittenHome()) << "a drag that begins on a sphere moves it";
    // The five moves and the release make a single undo step.
    EXPECT_EQ(undo_->count(), 1);
}

TEST_F(SphereEditingTest, TheInspectorChangesThePickedSpheresChargeAndMomentum) {
    arena_->select(12);
    auto* charge = find<QSpinBox>("chargeSpin");
    // The charge box is enabled only while a sphere is picked.
    ASSERT_TRUE(charge->isEnabled());
    charge->setValue(0);
    EXPECT_EQ(run().sim.sphereArray[12].electricCharge(), 0.0f) << "a neutral tracer";
    find<QDoubleSpinBox>("momentumSpin1")->setValue(0.25);
    EXPECT_EQ(run().sim.sphereArray[12].py(), 0.25f);
    undo_->undo();
    undo_->undo();
    // After both undos the spin box follows the restored charge.
    EXPECT_EQ(charge->value(), static_cast<int>(run().sim.sphereArray[12].electricCharge()));
    arena_->clearSelection();
    // With nothing picked, the inspector is disabled.
    EXPECT_FALSE(charge->isEnabled());
}

TEST_F(SphereEditingTest, EveryExampleOpensFromTheMenuWithItsNotesAndCanBeUndone) {
    auto* examples = find<QMenu>("examplesMenu");
    // The menu is filled on aboutToShow, so it is emitted before its actions are read.
    emit examples->aboutToShow();
    const QList<QAction*> all = examples->actions();
    ASSERT_GE(all.size(), 8);
    for (QAction* example : all) {
        const ::Run::Snapshot before = run().snapshot();
        example->trigger();
        auto* notes = find<QDockWidget>("sceneNotesDock");
        EXPECT_TRUE(notes->isVisible()) << example->text().toStdString();
        EXPECT_TRUE(
            find<QLabel>("sceneNotesLabel")->text().contains(example->text().toHtmlEscaped()));
        EXPECT_EQ(find<QSlider>("sphereCountSlider")->value(), run().sim.numberOfSpheres);
        frames(2);
        undo_->undo();
        // Undoing an example restores the run from before it, even after two frames have run.
        expectSameState(run().sim, before.sim);
        // Redo reopens the example, so the next one starts from it.
        undo_->redo();
    }
}

} // namespace
