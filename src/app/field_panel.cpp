/*
 * Builds two group boxes in the window's control column, one for the field slice plane and one for
 * field lines and sphere colours, and passes their settings to the arena. Each control's change
 * signal runs applySettings or applyLinesAndColours. Each of these reads every control afresh and
 * sends a whole FieldSlice, a line count or a colour range, so no settings are kept apart from the
 * widgets. showScale writes the legend texts from the last scene the run drew; it runs after each
 * apply and every 250 ms. The arena's hovered signal drives probe, which casts a view ray onto the
 * slice plane and reads the field there from the last frame's spheres.
 */
#include "field_panel.h"

#include "BrellumArena.h"
#include "arena_surface.h"
#include "field.h"
#include "placement.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Formats in the user's locale to four significant digits, so 0.000123456 becomes 0.0001235, with
// the locale's decimal mark.
QString number(double value) {
    return QLocale().toString(value, 'g', 4);
}

} // namespace

// Strength is the length of the field vector, and the direction is the field divided by it, joined
// by single spaces. For example, a field of (3, 0, 4) reads strength 5 towards (0.6 0 0.8). A zero
// field gives strength 0 and direction (0 0 0) instead of dividing by zero.
QString probeText(const std::array<double, 3>& at, const double field[3], double potential) {
    const double strength =
        std::sqrt(field[0] * field[0] + field[1] * field[1] + field[2] * field[2]);
    QString direction;
    for (int k = 0; k < 3; ++k) {
        direction += (k > 0 ? QStringLiteral(" ") : QString()) +
                     number(strength > 0 ? field[k] / strength : 0);
    }
    // All placeholders are filled by one arg call, so a number's text cannot be taken for a later
    // placeholder.
    return FieldPanel::tr("At (%1, %2, %3): field %4 towards (%5), potential %6")
        .arg(number(at[0]), number(at[1]), number(at[2]), number(strength), direction,
             number(potential));
}

// The control panel is found by object name, and its layout must be a box layout. Without one, the
// constructor returns at once, leaving every widget pointer null, no signal connected and no timer
// started. The inspector box is optional.
FieldPanel::FieldPanel(QWidget* window, BrellumArena* arena) : QObject(window), arena_(arena) {
    auto* panel = window->findChild<QWidget*>(QStringLiteral("controlPanel"));
    auto* column = panel != nullptr ? qobject_cast<QBoxLayout*>(panel->layout()) : nullptr;
    auto* inspector = window->findChild<QWidget*>(QStringLiteral("inspectorBox"));
    if (column == nullptr) {
        return;
    }
    box_ = new QGroupBox(tr("Field slice"), panel);
    box_->setObjectName(QStringLiteral("fieldSliceBox"));
    // The box's check state is the slice's shown flag that applySettings reads, and the slice
    // starts hidden.
    box_->setCheckable(true);
    box_->setChecked(false);
    box_->setToolTip(tr("A plane through the box showing the field the spheres make: the "
                        "potential in colours, lines of equal potential, the field's arrows"));
    // The layers and readouts show only while the plane does: the panel stays short.
    auto* content = new QWidget(box_);
    auto* boxLayout = new QVBoxLayout(box_);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    boxLayout->addWidget(content);
    // The content starts hidden to match the unchecked box, and toggled keeps the two in step from
    // then on.
    content->setVisible(false);
    connect(box_, &QGroupBox::toggled, content, &QWidget::setVisible);
    auto* form = new QFormLayout(content);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    axis_ = new QComboBox(box_);
    axis_->setObjectName(QStringLiteral("sliceAxisCombo"));
    axis_->addItems({tr("across x"), tr("across y"), tr("across z")});
    axis_->setCurrentIndex(0); // facing the home view, which looks along x
    axis_->setAccessibleName(tr("Slice facing"));
    form->addRow(tr("Facing"), axis_);
    offset_ = new QSlider(Qt::Horizontal, box_);
    offset_->setObjectName(QStringLiteral("sliceOffsetSlider"));
    // The slider runs in whole units from minus to plus half the box side, so the plane can sit
    // anywhere across the box. The casts truncate, so a side of 25 gives -12 to 12.
    offset_->setRange(static_cast<int>(-boxSide / 2), static_cast<int>(boxSide / 2));
    offset_->setAccessibleName(tr("Slice position"));
    // Starts at 0, and applySettings rewrites it with the slider's value in the locale's format.
    offsetValue_ = new QLabel(QStringLiteral("0"), box_);
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(offset_);
    offsetRow->addWidget(offsetValue_);
    form->addRow(tr("Position"), offsetRow);
    // Helper for each layer check box: it makes the box, adds it as a full-width row and ties its
    // toggle to applySettings. It captures the local form by reference, so it is used only within
    // this constructor.
    const auto check = [&](const QString& text, const char* name, bool on) {
        auto* box = new QCheckBox(text, box_);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        form->addRow(box);
        connect(box, &QCheckBox::toggled, this, &FieldPanel::applySettings);
        return box;
    };
    // Colours and contours start on; arrows and the two modifiers start off.
    colours_ = check(tr("Potential in colours"), "sliceColoursCheckBox", true);
    contours_ = check(tr("Equipotential lines"), "sliceContoursCheckBox", true);
    arrows_ = check(tr("Field arrows"), "sliceArrowsCheckBox", false);
    directionOnly_ = check(tr("Direction only"), "sliceDirectionOnlyCheckBox", false);
    aboutMean_ = check(tr("Colours about the plane's mean"), "sliceAboutMeanCheckBox", false);
    scale_ = new QLabel(box_);
    scale_->setObjectName(QStringLiteral("sliceScaleLabel"));
    scale_->setWordWrap(true);
    form->addRow(scale_);
    probe_ = new QLabel(box_);
    probe_->setObjectName(QStringLiteral("sliceProbeLabel"));
    probe_->setWordWrap(true);
    // Selectable so a reading can be copied.
    probe_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(probe_);
    // The slice box goes just above the inspector box when the column holds it, and otherwise at
    // the column's end. The lines and colours box goes right after it.
    const int found = inspector != nullptr ? column->indexOf(inspector) : -1;
    const int at = found >= 0 ? found : column->count();
    column->insertWidget(at, box_);
    buildLinesAndColours(panel, column, at + 1);

    // These connections are made only once every widget exists. The closing applySettings call
    // sends the starting settings to the arena and gives the labels their first text.
    connect(box_, &QGroupBox::toggled, this, &FieldPanel::applySettings);
    connect(axis_, &QComboBox::currentIndexChanged, this, &FieldPanel::applySettings);
    connect(offset_, &QSlider::valueChanged, this, &FieldPanel::applySettings);
    connect(arena, &BrellumArena::hovered, this, &FieldPanel::probe);
    // Parented to the panel, this timer refreshes the legends four times a second, since their
    // values come from the last drawn scene, which changes as frames run.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &FieldPanel::showScale);
    timer->start(250);
    applySettings();
}

// Builds the second group box and inserts it at index at of the column. All its controls feed
// applyLinesAndColours, which is called once at the end to push the starting state.
void FieldPanel::buildLinesAndColours(QWidget* panel, QBoxLayout* column, int at) {
    auto* box = new QGroupBox(tr("Field lines and colours"), panel);
    box->setObjectName(QStringLiteral("linesAndColoursBox"));
    auto* form = new QFormLayout(box);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    lines_ = new QCheckBox(tr("Field lines of the picked sphere"), box);
    lines_->setObjectName(QStringLiteral("fieldLinesCheckBox"));
    lines_->setToolTip(tr("Lines along the field from the picked sphere, ending at a sphere, at "
                          "a wall or after three box widths, with arrowheads along the field"));
    lineCount_ = new QSpinBox(box);
    lineCount_->setObjectName(QStringLiteral("fieldLineCountSpin"));
    // At least one line, at most fieldLinesLimit. The count reaches the arena only while the check
    // box is on.
    lineCount_->setRange(1, fieldLinesLimit);
    lineCount_->setValue(24);
    lineCount_->setAccessibleName(tr("Number of field lines"));
    form->addRow(lines_);
    form->addRow(tr("Lines"), lineCount_);
    colourBy_ = new QComboBox(box);
    colourBy_->setObjectName(QStringLiteral("colourByCombo"));
    // The item order must match ColourBy, because applyLinesAndColours casts the index directly;
    // index 0 is none.
    colourBy_->addItems(
        {tr("nothing"), tr("charge"), tr("speed"), tr("push"), tr("kinetic energy")});
    colourBy_->setAccessibleName(tr("Colour spheres by"));
    colourBy_->setToolTip(tr("The plain look's spheres coloured by a property, with a legend at "
                             "the view's left edge"));
    form->addRow(tr("Colour by"), colourBy_);
    colourRange_ = new QComboBox(box);
    colourRange_->setObjectName(QStringLiteral("colourRangeCombo"));
    // Order matters here too: applyLinesAndColours reads index 1 as overRun and index 2 as fixed.
    colourRange_->addItems({tr("each frame's"), tr("the run's so far"), tr("fixed")});
    colourRange_->setAccessibleName(tr("Colour range"));
    form->addRow(tr("Range"), colourRange_);
    colourLow_ = new QDoubleSpinBox(box);
    colourLow_->setObjectName(QStringLiteral("colourLowSpin"));
    colourHigh_ = new QDoubleSpinBox(box);
    colourHigh_->setObjectName(QStringLiteral("colourHighSpin"));
    // Both ends share a wide range, four decimals and no arrows. Keyboard tracking is off, so
    // typing emits valueChanged only when editing ends, not at each keystroke.
    for (QDoubleSpinBox* end : {colourLow_, colourHigh_}) {
        end->setRange(-1e6, 1e6);
        end->setDecimals(4);
        end->setButtonSymbols(QAbstractSpinBox::NoButtons);
        end->setKeyboardTracking(false);
        connect(end, &QDoubleSpinBox::valueChanged, this, &FieldPanel::applyLinesAndColours);
    }
    colourLow_->setAccessibleName(tr("Colour range from"));
    colourHigh_->setAccessibleName(tr("Colour range to"));
    // These value changes already emit valueChanged and run applyLinesAndColours before
    // colourScale_ exists, which is why showScale tests colourScale_ for null.
    colourLow_->setValue(-5);
    colourHigh_->setValue(5);
    auto* ends = new QHBoxLayout;
    ends->addWidget(colourLow_);
    ends->addWidget(colourHigh_);
    form->addRow(tr("From, to"), ends);
    colourScale_ = new QLabel(box);
    colourScale_->setObjectName(QStringLiteral("colourScaleLabel"));
    colourScale_->setWordWrap(true);
    form->addRow(colourScale_);
    column->insertWidget(at, box);
    connect(lines_, &QCheckBox::toggled, this, &FieldPanel::applyLinesAndColours);
    connect(lineCount_, &QSpinBox::valueChanged, this, &FieldPanel::applyLinesAndColours);
    connect(colourBy_, &QComboBox::currentIndexChanged, this, &FieldPanel::applyLinesAndColours);
    connect(colourRange_, &QComboBox::currentIndexChanged, this, &FieldPanel::applyLinesAndColours);
    applyLinesAndColours();
}

// A line count of 0 tells the arena to draw no field lines. The two range ends are editable only
// in fixed mode.
void FieldPanel::applyLinesAndColours() {
    lineCount_->setEnabled(lines_->isChecked());
    arena_->setFieldLines(lines_->isChecked() ? lineCount_->value() : 0);
    const bool fixed = colourRange_->currentIndex() == 2;
    colourLow_->setEnabled(fixed);
    colourHigh_->setEnabled(fixed);
    ColourRange range;
    range.mode = fixed                               ? ColourRange::Mode::fixed
                 : colourRange_->currentIndex() == 1 ? ColourRange::Mode::overRun
                                                     : ColourRange::Mode::perFrame;
    const auto by = static_cast<ColourBy>(colourBy_->currentIndex());
    if (fixed && by != ColourBy::none) { // the ends matter only then
        range.low = static_cast<float>(colourLow_->value());
        range.high = static_cast<float>(colourHigh_->value());
    }
    // When the arena rejects the colouring, the label shows the range message in place of the
    // legend, and showScale is skipped.
    if (!arena_->setColourBy(by, range)) {
        colourScale_->setText(tr("The range must run from a lower to a higher number."));
        return;
    }
    showScale();
}

// Rebuilds the whole FieldSlice from the controls on every call, so any single change sends all
// settings. The axis cast relies on the combo order x, y, z matching SliceAxis. Direction only is
// editable only while arrows are on, but its checked state is still sent.
void FieldPanel::applySettings() {
    FieldSlice slice;
    slice.shown = box_->isChecked();
    slice.axis = static_cast<SliceAxis>(axis_->currentIndex());
    slice.offset = static_cast<float>(offset_->value());
    slice.potentialMap = colours_->isChecked();
    slice.contours = contours_->isChecked();
    slice.arrows = arrows_->isChecked();
    slice.directionOnly = directionOnly_->isChecked();
    slice.aboutMean = aboutMean_->isChecked();
    directionOnly_->setEnabled(slice.arrows);
    offsetValue_->setText(QLocale().toString(offset_->value()));
    arena_->setFieldSlice(slice);
    showScale();
    // With the plane hidden, no point can be probed, so the old reading is cleared.
    if (!slice.shown) {
        probe_->clear();
    }
}

// Reads from the run's last scene rather than from the controls, so the texts show the ranges
// actually drawn.
void FieldPanel::showScale() {
    const Run* run = arena_->run();
    if (colourScale_ != nullptr && run != nullptr) {
        // The legend's ends, as the last frame coloured the spheres.
        const SphereColours& colours = run->lastScene().colours;
        // Empty when colouring is off or the last scene produced no sphere values.
        colourScale_->setText(
            colours.shown() && !colours.values.empty()
                ? tr("Colours from %1 to %2").arg(number(colours.low), number(colours.high))
                : QString());
    }
    // With no run, a hidden slice or no potentials in the last scene, the slice legend is cleared.
    if (run == nullptr || !run->lastScene().slice.settings.shown ||
        run->lastScene().slice.potential.empty()) {
        scale_->clear();
        return;
    }
    // The colour bar's values: the colours saturate at the centre plus or minus the half-range.
    const SliceScale& scale = run->lastScene().slice.scale;
    // With centre 2 and half-range 3, this reads blue -1, white 2, red 5.
    scale_->setText(tr("Colours: blue %1, white %2, red %3 (potential)")
                        .arg(number(scale.centre - scale.halfRange), number(scale.centre),
                             number(scale.centre + scale.halfRange)));
}

// Casts a ray from the view camera through the pixel at, scaled by the surface's size, and meets
// it with the plane of the run's current slice settings.
std::optional<std::array<double, 3>> FieldPanel::slicePointAt(QPointF at) const {
    const Run* run = arena_->run();
    if (run == nullptr || !run->fieldSlice().shown) {
        return std::nullopt;
    }
    const ArenaSurface* view = arena_->surface();
    const auto hit =
        rayMeetsPlane(viewRay(arena_->viewCamera(), at.x(), at.y(), view->width(), view->height()),
                      slicePlane(run->fieldSlice()));
    if (!hit) {
        return std::nullopt;
    }
    // A point with any coordinate beyond half the box side is rejected. With a side of 20, a hit
    // at (3, 11, 0) gives nothing.
    for (double coordinate : *hit) {
        if (std::fabs(coordinate) > boxSide / 2) {
            return std::nullopt; // beyond the box, the plane is not drawn
        }
    }
    return hit;
}

// Runs on the arena's hovered signal; with no plane point or no run, the text is cleared.
void FieldPanel::probe(QPointF at) {
    const auto point = slicePointAt(at);
    const Run* run = arena_->run();
    if (!point || run == nullptr) {
        probe_->clear();
        return;
    }
    // Read from the spheres the view shows: the last frame's.
    const FieldAtPoint reading = fieldAt(run->lastScene().spheres, point->data());
    probe_->setText(probeText(*point, reading.field, reading.potential));
}
