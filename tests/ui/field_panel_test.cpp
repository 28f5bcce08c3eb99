// The field's controls in the real window: the slice plane follows them, the colour bar's values
// and the probe under the mouse read the field, and a sphere placed while the plane is shown goes
// on it.
#include "app_runner.h"
#include "arena_fixture.h"
#include "arena_surface.h"
#include "field.h"
#include "field_panel.h"
#include "sphere_editing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FieldPanelTest : public ShownWindow {
  protected:
    // Pauses the arena and leaves a single sphere at the centre, at rest with charge 1, then runs
    // one frame so the scene holds it.
    void SetUp() override {
        ShownWindow::SetUp();
        ASSERT_NE(arena_, nullptr);
        arena_->awakeFromNib();
        arena_->setPaused(true);
        const float centre[3] = {0, 0, 0};
        const float still[3] = {0, 0, 0};
        isolateSphere(*sim_, centre, still, 1);
        frames(1);
    }
    // The pixel at the centre of the drawing surface, where the home view shows the middle of the
    // box.
    QPoint middle() const {
        return QPoint(arena_->surface()->width() / 2, arena_->surface()->height() / 2);
    }
};

TEST_F(FieldPanelTest, TheControlsSetThePlaneAndAPausedViewShowsItAtOnce) {
    EXPECT_FALSE(arena_->run()->fieldSlice().shown) << "off at the start";
    find<QGroupBox>("fieldSliceBox")->setChecked(true);
    // Index 2 of the axis combo is z, and the slider value becomes the offset without scaling, as
    // the checks below show.
    find<QComboBox>("sliceAxisCombo")->setCurrentIndex(2);
    find<QSlider>("sliceOffsetSlider")->setValue(-20);
    find<QCheckBox>("sliceArrowsCheckBox")->setChecked(true);
    const FieldSlice& slice = arena_->run()->fieldSlice();
    EXPECT_TRUE(slice.shown);
    EXPECT_EQ(slice.axis, SliceAxis::z);
    EXPECT_EQ(slice.offset, -20.0f);
    EXPECT_TRUE(slice.arrows);
    // While paused, the last scene already carries the new offset and a non-empty potential grid.
    const SliceFrame& shown = arena_->run()->lastScene().slice;
    EXPECT_EQ(shown.settings.offset, -20.0f) << "worked out again for the paused picture";
    EXPECT_FALSE(shown.potential.empty());
    EXPECT_TRUE(find<QLabel>("sliceScaleLabel")->text().startsWith(QStringLiteral("Colours:")));
}

TEST_F(FieldPanelTest, TheProbeReadsTheFieldAtThePointOfThePlaneUnderTheMouse) {
    find<QGroupBox>("fieldSliceBox")->setChecked(true); // across x, through the centre
    FieldPanel* panel = window_->findChild<FieldPanel*>();
    // With the default plane across x through the centre, a point 60 pixels right of the middle
    // still lies on the plane, so its x is 0.
    const QPoint aside = middle() + QPoint(60, 0);
    const auto point = panel->slicePointAt(aside);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR((*point)[0], 0, 1e-9) << "on the plane";
    panel->probe(aside);
    // The label must equal probeText of the field computed independently from the scene's spheres
    // at that point.
    const FieldAtPoint reading = fieldAt(arena_->run()->lastScene().spheres, point->data());
    EXPECT_EQ(find<QLabel>("sliceProbeLabel")->text(),
              probeText(*point, reading.field, reading.potential));
    EXPECT_LT(reading.potential, 0) << "-ln r of a positive charge, farther than 1 away";
    // Hiding the plane leaves no point under the mouse and empties the probe label.
    find<QGroupBox>("fieldSliceBox")->setChecked(false);
    EXPECT_FALSE(panel->slicePointAt(aside).has_value());
    EXPECT_TRUE(find<QLabel>("sliceProbeLabel")->text().isEmpty());
}

TEST_F(FieldPanelTest, ASpherePlacedWhileThePlaneIsShownGoesOnIt) {
    find<QGroupBox>("fieldSliceBox")->setChecked(true);
    find<QSlider>("sliceOffsetSlider")->setValue(15); // across x, facing the home view
    auto* editing = window_->findChild<SphereEditing*>();
    // The placed sphere's x equals the plane offset, 15, even though the click lands off the
    // middle of the view.
    const auto placed = editing->placeAt(middle() + QPoint(-40, 30));
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ((*placed)[0], 15.0f);
}

TEST_F(FieldPanelTest, FieldLinesAndColoursFollowTheirControlsAndShowWhilePaused) {
    arena_->select(0);
    frames(1); // the pick is the frame's
    find<QCheckBox>("fieldLinesCheckBox")->setChecked(true);
    // Field lines default to 24 and are traced at once for the paused view; setting the spin box
    // changes their count to 16.
    EXPECT_EQ(arena_->run()->fieldLines(), 24);
    EXPECT_EQ(arena_->run()->lastScene().fieldLines.size(), 24u) << "traced for the paused view";
    find<QSpinBox>("fieldLineCountSpin")->setValue(16);
    EXPECT_EQ(arena_->run()->lastScene().fieldLines.size(), 16u);
    find<QComboBox>("colourByCombo")->setCurrentIndex(1); // charge
    EXPECT_EQ(arena_->run()->colouring().by, ColourBy::charge);
    EXPECT_TRUE(arena_->run()->lastScene().colours.shown());
    EXPECT_TRUE(
        find<QLabel>("colourScaleLabel")->text().startsWith(QStringLiteral("Colours from")));
    // A fixed range whose low end, 3, is above its high end, 1, makes the scale label show an
    // error instead of colours.
    find<QComboBox>("colourRangeCombo")->setCurrentIndex(2); // fixed
    find<QDoubleSpinBox>("colourLowSpin")->setValue(3);
    find<QDoubleSpinBox>("colourHighSpin")->setValue(1);
    EXPECT_EQ(find<QLabel>("colourScaleLabel")->text(),
              QStringLiteral("The range must run from a lower to a higher number."));
    // Turning both off empties the field lines and hides the colours.
    find<QCheckBox>("fieldLinesCheckBox")->setChecked(false);
    find<QComboBox>("colourByCombo")->setCurrentIndex(0);
    EXPECT_TRUE(arena_->run()->lastScene().fieldLines.empty());
    EXPECT_FALSE(arena_->run()->lastScene().colours.shown());
}

} // namespace
