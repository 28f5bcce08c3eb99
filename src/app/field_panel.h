#pragma once
// The field in the window: the slice plane's controls (shown or not, the axis it faces, its
// place, its layers), the colour bar's values, and a probe that reads the field and the
// potential at the point of the plane under the mouse.
#include "field_slice.h"

#include <QObject>
#include <QPointF>

#include <array>
#include <optional>

class BrellumArena;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QWidget;

// What the probe reads at a point: the field (its size and direction) and the potential.
QString probeText(const std::array<double, 3>& at, const double field[3], double potential);

class FieldPanel : public QObject {
    Q_OBJECT

  public:
    FieldPanel(QWidget* window, BrellumArena* arena);

    // The point of the slice plane (inside the box) under a point of the view, if the plane is
    // shown and the ray meets it there.
    std::optional<std::array<double, 3>> slicePointAt(QPointF at) const;
    // Reads the field at the plane's point under `at`, or clears the probe.
    void probe(QPointF at);

  private:
    void buildLinesAndColours(QWidget* panel, class QBoxLayout* column, int at);
    void applySettings();
    void applyLinesAndColours();
    void showScale();

    BrellumArena* arena_;
    QGroupBox* box_ = nullptr;
    QComboBox* axis_ = nullptr;
    QSlider* offset_ = nullptr;
    QLabel* offsetValue_ = nullptr;
    QCheckBox* colours_ = nullptr;
    QCheckBox* contours_ = nullptr;
    QCheckBox* arrows_ = nullptr;
    QCheckBox* directionOnly_ = nullptr;
    QCheckBox* aboutMean_ = nullptr;
    QLabel* scale_ = nullptr;
    QLabel* probe_ = nullptr;
    QCheckBox* lines_ = nullptr;
    class QSpinBox* lineCount_ = nullptr;
    QComboBox* colourBy_ = nullptr;
    QComboBox* colourRange_ = nullptr;
    class QDoubleSpinBox* colourLow_ = nullptr;
    class QDoubleSpinBox* colourHigh_ = nullptr;
    QLabel* colourScale_ = nullptr;
};
