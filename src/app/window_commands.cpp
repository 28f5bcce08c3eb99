/*
 * Wires the main window's actions, buttons and controls to the arena, and keeps the window's
 * readouts current. The constructor finds widgets by object name and connects only those present.
 * It sets the shortcuts, filters Space on every button, creates the view's keyboard handler and
 * the Escape action, and starts a 250 ms status timer. Each tick takes a readout of the rates
 * since the previous tick plus the energies, writes it to the status bar, and refreshes the picked
 * sphere's inspector. Screenshots, About and the shortcut list are the remaining commands. Free
 * helpers format the status line and the inspector text and set the standard keys.
 */
#include "window_commands.h"

#include "BrellumArena.h"
#include "field.h"
#include "kinetic_energy.h"
#include "picture_file.h"
#include "view_keyboard.h"
#include "window_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>

namespace {

// Returns null when the window has no child of that name and type, and every caller checks for
// that.
template <class T> T* find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

QString StatusReadout::text() const {
    // With zero spheres the line says only "stopped", and none of the rates or energies are shown.
    if (spheres == 0) {
        return QCoreApplication::translate("StatusReadout", "stopped");
    }
    // Numbers for people: in the user's locale.
    const QLocale locale;
    // %Ln takes `spheres` in the plural form the installed translation gives for that count. The
    // rates are shown with no decimals, the interaction time with three, and the energies with
    // four significant digits.
    QString line =
        QCoreApplication::translate("StatusReadout",
                                    "%1 frames/s   %2 steps/s   interaction %3 ms/frame   "
                                    "%Ln spheres   energy K %4  U %5  E %6",
                                    nullptr, spheres)
            .arg(locale.toString(framesPerSecond, 'f', 0), locale.toString(stepsPerSecond, 'f', 0),
                 locale.toString(interactionMsPerFrame, 'f', 3),
                 locale.toString(kineticEnergy, 'g', 4), locale.toString(potentialEnergy, 'g', 4),
                 locale.toString(totalEnergy, 'g', 4));
    // The paused mark is appended outside the translated sentence, as a word of its own.
    if (paused) {
        line += QStringLiteral("   ") + QCoreApplication::translate("StatusReadout", "paused");
    }
    return line;
}

WindowCommands::WindowCommands(QWidget* window, BrellumArena* arena)
    : QObject(window), window_(window), arena_(arena) {
    pauseAction_ = find<QAction>(window, "actionPause");
    stepAction_ = find<QAction>(window, "actionStep");
    pauseButton_ = find<QPushButton>(window, "pauseButton");
    stepButton_ = find<QPushButton>(window, "stepButton");
    // Plain-key shortcuts (Space, P, '.', H) act wherever the focus is in the window, except
    // that Space presses a focused button or ticks a focused check box, as everywhere on the
    // desktop; P pauses wherever the focus is.
    for (QAction* action : window->findChildren<QAction*>()) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    if (pauseAction_ != nullptr) {
        // Space and P both pause. These are set before useStandardKeys, which touches only the
        // actions it names.
        pauseAction_->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_P)});
    }
    useStandardKeys(window);
    // Every button in the window, check boxes included, gets the Space filter in eventFilter.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        button->installEventFilter(this);
    }
    if (pauseAction_ != nullptr) {
        // triggered carries the action's new check state, which becomes the paused flag directly.
        connect(pauseAction_, &QAction::triggered, arena, &BrellumArena::setPaused);
    }
    if (pauseButton_ != nullptr) {
        // Toggled, not clicked: a screen reader's Toggle action toggles the button without a click.
        connect(pauseButton_, &QPushButton::toggled, arena, &BrellumArena::setPaused);
    }
    if (stepAction_ != nullptr) {
        connect(stepAction_, &QAction::triggered, arena, &BrellumArena::stepFrame);
    }
    if (stepButton_ != nullptr) {
        connect(stepButton_, &QPushButton::clicked, arena, &BrellumArena::stepFrame);
    }
    connect(arena, &BrellumArena::pausedChanged, this, &WindowCommands::showPaused);
    if (QAction* home = find<QAction>(window, "actionHomeView")) {
        connect(home, &QAction::triggered, arena, &BrellumArena::resetHomeView);
    }
    if (QAction* save = find<QAction>(window, "actionSaveScreenshot")) {
        connect(save, &QAction::triggered, this, &WindowCommands::saveScreenshotAs);
    }
    if (QAction* shortcuts = find<QAction>(window, "actionShortcuts")) {
        connect(shortcuts, &QAction::triggered, this, &WindowCommands::showShortcuts);
    }
    inspector_ = find<QLabel>(window, "inspectorLabel");
    chaseSelectedButton_ = find<QPushButton>(window, "chaseSelectedButton");
    connect(arena, &BrellumArena::selectionChanged, this, &WindowCommands::showSelection);
    if (chaseSelectedButton_ != nullptr) {
        // Choosing a sphere to chase also ticks the chase camera box, so the box shows what the
        // camera does.
        connect(chaseSelectedButton_, &QPushButton::clicked, this, [this] {
            arena_->chaseSelected();
            if (auto* chase = find<QCheckBox>(window_, "chaseCameraCheckBox")) {
                const QSignalBlocker quiet(chase); // the chase is on; no random pick
                chase->setChecked(true);
            }
        });
    }
    // Enter in the view clicks the button, so it does exactly what the button does, and nothing
    // while the button is disabled. The handler belongs to the arena, which is passed as its Qt
    // parent.
    new ViewKeyboard(arena, [this] {
        if (chaseSelectedButton_ != nullptr) {
            chaseSelectedButton_->click();
        }
    });
    // Escape is a window shortcut, not a key of the view filter, so it lets the picked sphere go
    // wherever the focus is.
    auto* letGo = new QAction(tr("Let the Picked Sphere Go"), window);
    letGo->setShortcut(Qt::Key_Escape);
    letGo->setShortcutContext(Qt::WindowShortcut);
    window->addAction(letGo);
    connect(letGo, &QAction::triggered, arena, &BrellumArena::clearSelection);
    if (auto* trails = find<QCheckBox>(window, "trailsCheckBox")) {
        connect(trails, &QCheckBox::toggled, arena, &BrellumArena::setTrails);
    }
    if (auto* length = find<QSpinBox>(window, "trailLengthSpin")) {
        // The arena takes the spin box's starting value here, since valueChanged reports only
        // later changes.
        arena->setTrailLength(length->value());
        connect(length, &QSpinBox::valueChanged, arena, &BrellumArena::setTrailLength);
    }
    if (auto* pace = find<QComboBox>(window, "stepsPerFrameCombo")) {
        connect(pace, &QComboBox::currentTextChanged, arena,
                [arena](const QString& steps) { arena->setStepsPerFrame(steps.toInt()); });
    }
    if (QAction* about = find<QAction>(window, "actionAbout")) {
        connect(about, &QAction::triggered, this, &WindowCommands::showAbout);
    }
    if (QAction* quit = find<QAction>(window, "actionQuit")) {
        connect(quit, &QAction::triggered, window, &QWidget::close);
    }
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        status_ = new QLabel(mainWindow);
        status_->setObjectName(QStringLiteral("statusReadout"));
        // Stretch 1 gives the readout the status bar's free width; the recording label is added as
        // a permanent widget.
        mainWindow->statusBar()->addWidget(status_, 1);
    }
    statusTimer_ = new QTimer(this);
    connect(statusTimer_, &QTimer::timeout, this, &WindowCommands::refreshStatus);
    // Each tick reads rates over the time since the previous tick, about 250 ms.
    statusTimer_->start(250);
    sinceReading_.start();
    // These marks make the first readout's rates count from construction.
    atReading_ = arena->frameTiming();
}

void useStandardKeys(QWidget* window) {
    // The keys that every desktop program answers: the desktop's own, not ours. The scene is
    // this program's document, so Save is the scene's; a screenshot has Ctrl+Alt+S.
    const struct {
        const char* action;
        QKeySequence::StandardKey key;
    } standard[] = {
        {"actionOpenScene", QKeySequence::Open},
        {"actionSaveScene", QKeySequence::Save},
        {"actionQuit", QKeySequence::Quit},
        {"actionShortcuts", QKeySequence::HelpContents},
    };
    for (const auto& [name, key] : standard) {
        if (auto* action = find<QAction>(window, name)) {
            action->setShortcuts(key);
        }
    }
    if (auto* screenshot = find<QAction>(window, "actionSaveScreenshot")) {
        screenshot->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    }
}

StatusReadout WindowCommands::takeReadout() {
    StatusReadout readout;
    const Simulation* sim = arena_->simulation();
    // The elapsed nanoseconds since the last reading are converted to seconds, the denominator of
    // both rates.
    const double seconds = sinceReading_.nsecsElapsed() * 1e-9;
    const FrameTiming& now = arena_->frameTiming();
    // Counters are differenced against the last reading. For example, 30 frames in 0.25 s give 120
    // frames/s.
    const unsigned long long frames = now.frames - atReading_.frames;
    if (sim != nullptr) {
        readout.framesPerSecond = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
        readout.stepsPerSecond =
            seconds > 0 ? static_cast<double>(now.steps - atReading_.steps) / seconds : 0;
        // The interaction time per frame is converted to milliseconds. For example, 0.006 of
        // interaction over 30 frames gives 0.2 ms per frame.
        readout.interactionMsPerFrame = frames > 0 ? (now.interaction - atReading_.interaction) *
                                                         1000.0 / static_cast<double>(frames)
                                                   : 0;
        readout.spheres = sim->numberOfSpheres;
        const RunEnergies energies = energiesOf(sim->sphereArray, sim->fieldAdjuster);
        // Only the potential is taken from energiesOf; the kinetic part comes from kineticEnergy,
        // and the total is their sum.
        readout.kineticEnergy = kineticEnergy(sim->sphereArray);
        readout.potentialEnergy = energies.potential;
        readout.totalEnergy = readout.kineticEnergy + energies.potential;
        readout.paused = arena_->isPaused();
    }
    // The marks are reset even with no simulation, so the next readout does not span the stopped
    // time.
    sinceReading_.restart();
    atReading_ = now;
    return readout;
}

void WindowCommands::refreshStatus() {
    if (status_ != nullptr) {
        status_->setText(takeReadout().text());
    }
    // The inspector is refreshed on every tick, so a moving sphere's position and momentum stay
    // current.
    showSelection();
}

QString inspectorText(const Simulation& sim, int index) {
    // index must lie in the sphere array, which is not checked here; showSelection passes only a
    // picked index of 0 or more.
    const QVSphere& s = sim.sphereArray[static_cast<std::size_t>(index)];
    const auto triple = [](double a, double b, double c) {
        // A comma separates the coordinates in English; where it is the decimal mark, a
        // semicolon does.
        const QLocale locale;
        // In a locale with a decimal comma, a triple reads (1,5; 2; 3); in English it reads (1.5,
        // 2, 3).
        const QString separator = locale.decimalPoint() == QLatin1String(",")
                                      ? QStringLiteral("; ")
                                      : QStringLiteral(", ");
        return QStringLiteral("(%1%4%2%4%3)")
            .arg(locale.toString(a, 'g', 6), locale.toString(b, 'g', 6), locale.toString(c, 'g', 6),
                 separator);
    };
    const float* push = sim.push[index];
    // A positive charge gets the locale's plus sign, as in +2, while zero and negative charges
    // print as they are.
    return QObject::tr("Sphere %1, charge %2\nposition %3\nmomentum %4\npush %5")
        .arg(index)
        .arg(s.electricCharge() > 0
                 ? QLocale().positiveSign() + QLocale().toString(s.electricCharge())
                 : QLocale().toString(s.electricCharge()))
        .arg(triple(s.x(), s.y(), s.z()), triple(s.px(), s.py(), s.pz()),
             triple(push[0], push[1], push[2]));
}

void WindowCommands::showSelection() {
    const Simulation* sim = arena_->simulation();
    const int picked = arena_->selectedSphere();
    if (chaseSelectedButton_ != nullptr) {
        chaseSelectedButton_->setEnabled(sim != nullptr && picked >= 0);
    }
    if (inspector_ != nullptr) {
        inspector_->setText(sim != nullptr && picked >= 0
                                ? inspectorText(*sim, picked)
                                : tr("Click a sphere in the view to pick it."));
    }
}

void WindowCommands::showPaused(bool paused) {
    if (pauseAction_ != nullptr) {
        pauseAction_->setChecked(paused);
    }
    if (pauseButton_ != nullptr) {
        pauseButton_->setChecked(paused);
        pauseButton_->setText(paused ? tr("Resume") : tr("Pause"));
    }
    if (stepAction_ != nullptr) {
        stepAction_->setEnabled(paused);
    }
    if (stepButton_ != nullptr) {
        stepButton_->setEnabled(paused);
    }
    // The status is refreshed at once so "paused" appears without waiting for the timer. This also
    // restarts the rate window.
    refreshStatus();
}

bool WindowCommands::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride reaches the focused widget before shortcuts are matched, which is why
    // accepting it can claim a key from a shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only bare Space is claimed; P and Space with a modifier still reach their shortcuts.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            // Accepting the override hands the key to the button instead of the shortcut.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowCommands::saveScreenshot(const QString& path) {
    // savePicture returns an empty message on success and a description of the failure otherwise.
    return savePicture(arena_->grabPicture(), path).isEmpty();
}

void WindowCommands::saveScreenshotAs() {
    // The dialog is modal; the frame timer keeps running underneath it.
    saveFromDialog(window_,
                   {tr("Save Screenshot"),
                    QStringLiteral("screenshots"),
                    QStringLiteral("brellum.png"),
                    tr("PNG images (*.png)"),
                    {QStringLiteral("png")}},
                   [this](const QString& path) {
                       // The callback returns an empty string when the file was written, and
                       // otherwise a message naming the path.
                       return saveScreenshot(path)
                                  ? QString()
                                  : tr("The screenshot could not be written to %1.").arg(path);
                   });
}

QString aboutText() {
    // BRELLUM_VERSION must be a string literal, since QStringLiteral takes it as one.
    return QObject::tr("<h3>Brellum %1</h3>"
                       "<p>Up to 300 charged spheres in a box, simulated and drawn in 3D, "
                       "exactly and in real time.</p>"
                       "<p>Planet maps of Uranus and Mars: Courtesy NASA/JPL-Caltech.</p>")
        .arg(QStringLiteral(BRELLUM_VERSION));
}

void WindowCommands::showAbout() {
    QMessageBox::about(window_, tr("About Brellum"), aboutText());
}

QString WindowCommands::shortcutsText() const {
    // Made from the window's own actions, so no shortcut of theirs can be left out; then the
    // controls' Alt keys and the mouse, which no action carries.
    QString rows;
    QStringList seen;
    // Actions without shortcuts are skipped, and identical rows, such as two actions with the same
    // text and keys, appear once.
    for (const QAction* action : window_->findChildren<QAction*>()) {
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts()) {
            keys << key.toString(QKeySequence::NativeText);
        }
        QString what = action->text();
        what.remove(QLatin1Char('&')).remove(QChar(0x2026)); // mnemonics and the ellipsis
        // Both cells are HTML-escaped, so key names or translated texts with < or & cannot break
        // the table.
        const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                                .arg(keys.join(QStringLiteral(", ")).toHtmlEscaped(),
                                     what.trimmed().toHtmlEscaped());
        if (!keys.isEmpty() && !seen.contains(row)) {
            seen << row;
            rows += row;
        }
    }
    // The rows after the actions are fixed text, so a changed Alt key or mouse gesture elsewhere
    // is not reflected here.
    return QStringLiteral("<table cellpadding=3>") + rows +
           tr("<tr><td><b>Alt+A, Alt+S, Alt+R, Alt+N</b></td><td>arrow length, interaction "
              "strength, sphere radius, number of spheres (then the arrow keys)</td></tr>"
              "<tr><td><b>Alt+C, Alt+P</b></td><td>chase camera, planet textures</td></tr>"
              "<tr><td><b>Alt+O</b></td><td>stop all spheres</td></tr>"
              "<tr><td><b>Alt+K</b></td><td>chase the picked sphere</td></tr>"
              "<tr><td><b>Alt+M</b></td><td>steps per frame</td></tr>"
              "<tr><td><b>Alt+T</b></td><td>trails</td></tr>"
              "<tr><td><b>Tab</b></td><td>to the view; there the arrow keys orbit, + and − "
              "zoom, Home brings the home view back, N and Shift+N pick the next and the "
              "previous sphere, Enter chases the picked one</td></tr>"
              "<tr><td><b>Drag, wheel</b></td><td>orbit and zoom the home view</td></tr>"
              "<tr><td><b>Double-click</b></td><td>home view</td></tr>"
              "<tr><td><b>Click</b></td><td>pick a sphere</td></tr>") +
           QStringLiteral("</table>");
}

void WindowCommands::showShortcuts() {
    // The table is shown as rich text, since the text starts with a tag.
    QMessageBox::information(window_, tr("Keyboard Shortcuts"), shortcutsText());
}
