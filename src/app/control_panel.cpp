/*
 * Holds the window to the controlBindings contract and keeps slider readouts and controls in step
 * with the simulation. checkControls reads the .ui file's connection elements as XML. It then
 * matches each binding by object name, by class and by a "sender arena slot" string, and reports
 * only the first mismatch. bindReadouts links every slider that names a readout label to that
 * label. showSimulationValues pushes simulation values into the controls with their signals
 * blocked, so the arena's actions do not run and nothing in the simulation changes.
 */
#include "control_panel.h"

#include "control_value.h"
#include "simulation.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QSet>
#include <QSignalBlocker>
#include <QWidget>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// "sender receiver slot" for every connection the .ui declares.
QSet<QString> declaredConnections(const QString& uiPath) {
    QSet<QString> connections;
    QFile file(uiPath);
    // A missing or unreadable file gives an empty set, so checkControls then reports the first
    // binding as not connected.
    if (!file.open(QFile::ReadOnly)) {
        return connections;
    }
    QXmlStreamReader xml(&file);
    QString sender, receiver, slot;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("connection")) {
                // The fields are cleared at each connection, so a connection lacking one of them
                // does not inherit the previous connection's value.
                sender.clear();
                receiver.clear();
                slot.clear();
            } else if (name == QLatin1String("sender")) {
                sender = xml.readElementText();
            } else if (name == QLatin1String("receiver")) {
                receiver = xml.readElementText();
            } else if (name == QLatin1String("slot")) {
                slot = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("connection")) {
            // The key's layout, with single spaces, must match the string built in checkControls.
            connections.insert(sender + ' ' + receiver + ' ' + slot);
        }
    }
    return connections;
}

void showValue(QLabel* label, const QAbstractSlider* slider) {
    label->setText(sliderText(slider));
}

QLabel* readoutOf(QWidget* window, const QAbstractSlider* slider) {
    // A slider with no "readout" property, or with a name that no child label has, gets null and
    // no readout.
    const QString readoutName = slider->property("readout").toString();
    return readoutName.isEmpty() ? nullptr : window->findChild<QLabel*>(readoutName);
}

} // namespace

QString checkControls(QWidget* window, const QString& uiPath) {
    const QSet<QString> connections = declaredConnections(uiPath);
    // Bindings are checked in table order, so the first control that fails is the one named.
    for (const ControlBinding& binding : controlBindings) {
        const QString name = QString::fromLatin1(binding.objectName);
        QObject* control = window->findChild<QObject*>(name);
        if (control == nullptr) {
            return QCoreApplication::translate("Brellum", "the window has no control named '%1'")
                .arg(name);
        }
        // inherits() also accepts subclasses, so a QCheckBox satisfies "QAbstractButton".
        if (!control->inherits(binding.className)) {
            return QCoreApplication::translate("Brellum", "the control '%1' is not a %2")
                .arg(name, binding.className);
        }
        // The receiver has to be named "arena" in the .ui; a connection to any other receiver does
        // not count.
        const QString wiring = name + QStringLiteral(" arena ") + binding.slot;
        if (!connections.contains(wiring)) {
            return QCoreApplication::translate(
                       "Brellum", "the control '%1' is not connected to the arena's %2")
                .arg(name, binding.slot);
        }
    }
    return {};
}

void bindReadouts(QWidget* window) {
    for (QAbstractSlider* slider : window->findChildren<QAbstractSlider*>()) {
        QLabel* label = readoutOf(window, slider);
        if (label == nullptr) {
            continue;
        }
        // The label is filled right away, so it is correct before the slider first changes.
        showValue(label, slider);
        // The label is the context object, so the connection is dropped when the label is
        // destroyed.
        QObject::connect(slider, &QAbstractSlider::valueChanged, label,
                         [label, slider] { showValue(label, slider); });
    }
}

void showSimulationValues(QWidget* window, const Simulation& sim) {
    const std::pair<const char*, double> sliders[] = {
        {"arrowLengthSlider", sim.arrowLengthener},
        {"fieldStrengthSlider", sim.fieldAdjuster},
        {"radiusSlider", sim.sphereRadius},
        {"sphereCountSlider", sim.numberOfSpheres},
    };
    for (const auto& [name, value] : sliders) {
        auto* slider = window->findChild<QAbstractSlider*>(QString::fromLatin1(name));
        if (slider == nullptr) {
            continue;
        }
        // The scale falls back to 1 when the property is missing, non-numeric or zero. For
        // example, a value of 0.35 with valueScale 100 gives setValue(35).
        bool scaled = false;
        const double scale = slider->property("valueScale").toDouble(&scaled);
        // Blocking valueChanged also silences the readout connection made by bindReadouts, which
        // is why the label is refreshed by hand below.
        const QSignalBlocker quiet(slider);
        slider->setValue(
            static_cast<int>(std::lround(value * (scaled && scale != 0 ? scale : 1.0))));
        if (QLabel* label = readoutOf(window, slider)) {
            showValue(label, slider);
        }
    }
    if (auto* pace = window->findChild<QComboBox*>(QStringLiteral("stepsPerFrameCombo"))) {
        const QSignalBlocker quiet(pace);
        // The combo box is set by matching item text, so a pace that none of its items show leaves
        // it as it was.
        pace->setCurrentText(QString::number(sim.stepsPerFrame));
    }
    const std::pair<const char*, bool> switches[] = {
        {"chaseCameraCheckBox", sim.chaseSphere},
        {"planetTexturesCheckBox", sim.colorMapping},
    };
    for (const auto& [name, on] : switches) {
        if (auto* box = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        }
    }
}
