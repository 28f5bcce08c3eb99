/*
 * Reads the control that sent an action into a ControlValue. For a slider, that means its value
 * divided by its "valueScale" property. The same scaled value is printed for readouts in the
 * user's locale.
 */
#include "control_value.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QSpinBox>

double sliderValue(const QAbstractSlider* slider) {
    return slider->value() / sliderScale(slider);
}

double sliderScale(const QAbstractSlider* slider) {
    bool ok = false;
    const double scale = slider->property("valueScale").toDouble(&ok);
    // A zero scale falls back to 1 as well, so sliderValue never divides by zero.
    return ok && scale != 0 ? scale : 1.0;
}

QString sliderText(const QAbstractSlider* slider) {
    const int decimals = slider->property("decimals").toInt();
    return QLocale().toString(sliderValue(slider), 'f', decimals); // "5,0" in German
}

namespace {

ControlValue fromNumber(double value) {
    ControlValue read;
    read.floatValue = static_cast<float>(value);
    // The cast truncates toward zero, so 2.7 gives 2 and -2.7 gives -2; state is the same whole
    // number.
    read.intValue = static_cast<int>(value);
    read.state = read.intValue;
    return read;
}

} // namespace

ControlValue readControl(const QObject* sender) {
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(sender)) {
        return fromNumber(sliderValue(slider));
    }
    if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(sender)) {
        return fromNumber(spin->value());
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(sender)) {
        return fromNumber(spin->value());
    }
    // QCheckBox must come before QAbstractButton because it is one, and its checkState gives 1 for
    // partly checked.
    if (const auto* checkBox = qobject_cast<const QCheckBox*>(sender)) {
        return fromNumber(checkBox->checkState());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(sender)) {
        return fromNumber(button->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    // Any other sender reads as all zeros, which counts as off.
    return {};
}
