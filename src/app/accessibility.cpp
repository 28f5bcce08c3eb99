#include "accessibility.h"

#include "BrellumArena.h"
#include "control_value.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QVariant>

#include <cmath>

namespace {

// A slider whose value is shown scaled ("valueScale"): the scaled value, its range and step,
// and the readout's text.
class ScaledSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ScaledSliderAccessible(QAbstractSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {
        addControllingSignal(QStringLiteral("valueChanged(int)"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return sliderText(slider());
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == increaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        } else if (action == decreaseAction()) {
            slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QVariant currentValue() const override { return sliderValue(slider()); }
    void setCurrentValue(const QVariant& value) override {
        slider()->setValue(static_cast<int>(std::lround(value.toDouble() * scale())));
    }
    QVariant maximumValue() const override { return slider()->maximum() / scale(); }
    QVariant minimumValue() const override { return slider()->minimum() / scale(); }
    QVariant minimumStepSize() const override { return slider()->singleStep() / scale(); }

  private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(object()); }
    double scale() const { return sliderScale(slider()); }
};

// The view: one picture with a name, a description of how to use it by keyboard, and no
// children (its GL window and the window's container are details of the drawing).
class ViewAccessible : public QAccessibleWidget {
  public:
    explicit ViewAccessible(BrellumArena* arena) : QAccessibleWidget(arena, QAccessible::Canvas) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* brellumAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("BrellumArena")) {
        return new ViewAccessible(static_cast<BrellumArena*>(object));
    }
    // Every slider, whether its scale is known yet or not: the interface is made the first time
    // anything asks, which can be while the window's loader is still setting the properties.
    if (className == QLatin1String("QSlider")) {
        return new ScaledSliderAccessible(static_cast<QAbstractSlider*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(brellumAccessible);
        installed = true;
    }
}
