/*
 * Carries out opening, saving and restarting scenes, and keeps the recent list, the examples menu
 * and the notes dock in step. Actions and menus already in the window are found by object name and
 * wired to slots, and both menus are refilled each time they are about to show. Every way of
 * opening (the dialog, a recent or example entry, a drop on the window or the view) goes through
 * openSceneOrSayWhy and openScene. openScene reads a scene or run file and hands it to adoptScene
 * or adoptRun. A successful open or save records the path in the settings and shows the file name
 * in the window title.
 */
#include "scene_commands.h"

#include "BrellumArena.h"
#include "arena_surface.h"
#include "control_panel.h"
#include "example_scenes.h"
#include "run_file.h"
#include "saved_file.h"
#include "scene.h"
#include "window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QUndoStack>
#include <QUrl>

namespace {

// Settings key for the recent list, held as absolute paths with the newest first.
const char* const recentKey = "scenes/recent";

// The first local file among dragged URLs, or an empty string.
QString droppedFile(const QMimeData* data) {
    // Null data, or no local URL, gives an empty string, which callers take as nothing to open.
    // Remote URLs are skipped.
    if (data != nullptr) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                return url.toLocalFile();
            }
        }
    }
    return {};
}

} // namespace

SceneCommands::SceneCommands(QWidget* window, BrellumArena* arena)
    : QObject(window), window_(window), arena_(arena) {
    // Actions not found by name are left unconnected, with no error.
    const auto connectAction = [&](const char* name, auto slot) {
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(name))) {
            connect(action, &QAction::triggered, this, slot);
        }
    };
    connectAction("actionOpenScene", &SceneCommands::openSceneFromDialog);
    connectAction("actionSaveScene", &SceneCommands::saveSceneFromDialog);
    connectAction("actionRestart", &SceneCommands::restart);
    recentMenu_ = window->findChild<QMenu*>(QStringLiteral("recentScenesMenu"));
    if (recentMenu_ != nullptr) {
        // Filled each time the menu opens, so it shows the settings as they stand at that moment.
        connect(recentMenu_, &QMenu::aboutToShow, this, &SceneCommands::fillRecentMenu);
    }
    examplesMenu_ = window->findChild<QMenu*>(QStringLiteral("examplesMenu"));
    if (examplesMenu_ != nullptr) {
        connect(examplesMenu_, &QMenu::aboutToShow, this, &SceneCommands::fillExamplesMenu);
    }
    // Only a QMainWindow gets the notes dock. Otherwise notesDock_ stays null and showSceneNotes
    // only records the title and notes.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        notesDock_ = new QDockWidget(tr("About This Scene"), mainWindow);
        notesDock_->setObjectName(QStringLiteral("sceneNotesDock"));
        notesLabel_ = new QLabel(notesDock_);
        notesLabel_->setObjectName(QStringLiteral("sceneNotesLabel"));
        notesLabel_->setWordWrap(true);
        notesLabel_->setTextFormat(Qt::RichText);
        notesLabel_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        notesLabel_->setMargin(8);
        notesLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        notesDock_->setWidget(notesLabel_);
        mainWindow->addDockWidget(Qt::BottomDockWidgetArea, notesDock_);
        notesDock_->hide();
    }
    // A scene file dropped anywhere on the window, the view included, is opened.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    // The view has its own route, the fileDropped signal, because this filter only sees events
    // sent to the window itself.
    connect(arena->surface(), &ArenaSurface::fileDropped, this, &SceneCommands::openSceneOrSayWhy);
}

QString SceneCommands::openScene(const QString& path) {
    if (arena_->simulation() == nullptr) {
        return tr("The window is closed.");
    }
    // A run file opens too: its start, with everything done in it on the timeline.
    std::string error;
    // Chooses whether the failure message speaks of a run or of a scene.
    bool refusedAsRun = false;
    const std::optional<SavedFile> saved =
        readRunOrSceneFile(path.toStdString(), error, refusedAsRun);
    if (!saved) {
        return (refusedAsRun ? tr("Cannot open the run %1") : tr("Cannot open the scene %1"))
            .arg(QString::fromStdString(error));
    }
    if (saved->run) {
        adoptRun(*saved->run);
    } else {
        adoptScene(*saved->scene);
    }
    // Recorded and shown only after the file was adopted, so a failed open changes neither the
    // recent list nor the window title.
    remember(path);
    showSceneName(path);
    return {};
}

void SceneCommands::adoptScene(const Scene& scene) {
    arena_->restore(scene.simulation, orbitOf(scene.view));
    showSimulationValues(window_, scene.simulation);
    showSceneNotes(QString::fromStdString(scene.title), QString::fromStdString(scene.notes));
}

void SceneCommands::adoptRun(const RunRecording& recording) {
    arena_->openRun(recording);
    showSceneNotes(QString::fromStdString(recording.start.title),
                   QString::fromStdString(recording.start.notes));
}

void SceneCommands::showSceneNotes(const QString& title, const QString& notes) {
    // Stored before the dock check, so saves keep the title and notes even in a window without the
    // dock.
    title_ = title;
    notes_ = notes;
    if (notesDock_ == nullptr) {
        return;
    }
    if (title.isEmpty() && notes.isEmpty()) {
        notesDock_->hide();
        return;
    }
    // Both parts are HTML-escaped so they show exactly as typed, and newlines become <br>. Notes
    // "a<b\nc" render as a&lt;b, then a line break, then c.
    notesLabel_->setText(
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(title.toHtmlEscaped(),
                 notes.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    notesDock_->show();
}

void SceneCommands::fillExamplesMenu() {
    // Cleared first so that repeated openings do not stack entries. Each action captures its own
    // path by value.
    examplesMenu_->clear();
    const QString folder =
        arena_->resourceFolder() + QLatin1Char('/') + QLatin1String(exampleSceneFolderName);
    for (const ExampleScene& example : exampleScenes(folder.toStdString())) {
        const QString path = QString::fromStdString(example.path);
        QAction* open = examplesMenu_->addAction(QString::fromStdString(example.title));
        open->setToolTip(QString::fromStdString(example.notes));
        connect(open, &QAction::triggered, this, [this, path] { openSceneOrSayWhy(path); });
    }
    // When no examples are found, a disabled entry names the folder that was searched.
    if (examplesMenu_->isEmpty()) {
        examplesMenu_->addAction(tr("No examples were found in %1").arg(folder))->setEnabled(false);
    }
}

QString SceneCommands::saveScene(const QString& path) {
    const Simulation* sim = arena_->simulation();
    if (sim == nullptr) {
        return tr("The window is closed.");
    }
    // Writes title_ and notes_, so a scene opened with notes keeps them when it is saved again. A
    // restart empties both.
    const std::string text =
        sceneText(*sim, viewOf(arena_->orbit()), title_.toStdString(), notes_.toStdString());
    // replaceFile returns an empty string on success and the reason for failure otherwise.
    const QString failure = replaceFile(path, QByteArray::fromStdString(text));
    if (!failure.isEmpty()) {
        return tr("The scene could not be saved to %1: %2. Any file that was there is unchanged.")
            .arg(path, failure);
    }
    remember(path);
    showSceneName(path);
    return {};
}

void SceneCommands::restart() {
    if (arena_->simulation() == nullptr) {
        return;
    }
    // One step for Undo, which brings the run before it back whole.
    QUndoStack* undo = arena_->undoStack();
    if (undo != nullptr) {
        // Everything pushed to the undo stack between beginMacro and endMacro becomes one Undo
        // step.
        undo->beginMacro(tr("Restart"));
    }
    const Simulation fresh;
    arena_->restore(fresh, CameraOrbit{}, tr("Restart"));
    showSimulationValues(window_, fresh);
    // The window's own additions back to their start too: no trails, of 100 positions.
    if (auto* trails = window_->findChild<QCheckBox*>(QStringLiteral("trailsCheckBox"))) {
        trails->setChecked(false);
    }
    if (auto* length = window_->findChild<QSpinBox*>(QStringLiteral("trailLengthSpin"))) {
        length->setValue(100);
    }
    if (undo != nullptr) {
        undo->endMacro();
    }
    // Done after the restore, so the notes dock hides and the file name leaves the window title.
    showSceneNotes({}, {});
    showSceneName({});
}

QStringList SceneCommands::recentScenes() const {
    return brellumSettings().value(QString::fromLatin1(recentKey)).toStringList();
}

void SceneCommands::remember(const QString& path) {
    // Made absolute, so one file reached by two relative paths is a single entry. With [a, b, c]
    // stored, remembering b gives [b, a, c]. A ninth distinct path drops the oldest entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = recentScenes();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > maxRecentScenes) {
        recent.removeLast();
    }
    brellumSettings().setValue(QString::fromLatin1(recentKey), recent);
    // The folder is stored under the "scenes" key, the same key openSceneFromDialog passes to
    // lastFolder.
    rememberFolder(QStringLiteral("scenes"), QFileInfo(absolute).absolutePath());
}

void SceneCommands::fillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = recentScenes();
    for (const QString& path : recent) {
        QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openSceneOrSayWhy(path); });
    }
    if (recent.isEmpty()) {
        recentMenu_->addAction(tr("No recent scenes"))->setEnabled(false);
    }
}

void SceneCommands::showSceneName(const QString& path) {
    // An empty path, as after a restart, leaves only the program name.
    window_->setWindowTitle(path.isEmpty() ? QStringLiteral("Brellum")
                                           : tr("%1 — Brellum").arg(QFileInfo(path).fileName()));
}

void SceneCommands::openSceneOrSayWhy(const QString& path) {
    const QString error = openScene(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, tr("Open Scene"), error);
    }
}

void SceneCommands::openSceneFromDialog() {
    // The dialog is modal; the frame timer keeps running underneath it.
    const QString path = QFileDialog::getOpenFileName(
        window_, tr("Open Scene"), lastFolder(QStringLiteral("scenes")),
        tr("Brellum scenes and runs (*.json);;All files (*)"));
    if (!path.isEmpty()) {
        openSceneOrSayWhy(path);
    }
}

void SceneCommands::saveSceneFromDialog() {
    saveFromDialog(window_,
                   {tr("Save Scene"),
                    QStringLiteral("scenes"),
                    QStringLiteral("scene.json"),
                    tr("Brellum scenes (*.json)"),
                    {QStringLiteral("json")}},
                   [this](const QString& path) { return saveScene(path); });
}

bool SceneCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        // The cast holds for both event types, because QDragEnterEvent derives from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        // Returning false passes drags that hold no local file on to the window unhandled.
        if (path.isEmpty()) {
            return false;
        }
        // Accepting on DragEnter is what lets the Drop arrive. Only the Drop opens the file.
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            openSceneOrSayWhy(path);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
