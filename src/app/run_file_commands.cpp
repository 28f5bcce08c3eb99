/*
 * Builds the File menu's Save Run and Export Trajectory commands and carries them out on the
 * arena's run history. Each command has a plain method that takes a path and returns an empty
 * string or one sentence saying why it failed. Each also has a dialog slot that passes that method
 * to saveFromDialog as its callback. The trajectory slot first asks, in its own modal dialog,
 * which frames to write. Both methods answer with a message, and write nothing, while the arena
 * has no history.
 */
#include "run_file_commands.h"

#include "BrellumArena.h"
#include "scene_commands.h"
#include "timeline.h"
#include "trajectory_export.h"
#include "window_layout.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMenu>
#include <QSpinBox>

#include <algorithm>

// Parented to the window, so it is deleted with it. The scene commands supply the title and notes
// that a saved run carries.
RunFileCommands::RunFileCommands(QWidget* window, BrellumArena* arena, SceneCommands* scenes)
    : QObject(window), window_(window), arena_(arena), scenes_(scenes) {
    auto* saveRun = new QAction(tr("Save R&un…"), window);
    saveRun->setObjectName(QStringLiteral("actionSaveRun"));
    connect(saveRun, &QAction::triggered, this, &RunFileCommands::saveRunFromDialog);
    auto* exportTrajectory = new QAction(tr("Export Tra&jectory…"), window);
    exportTrajectory->setObjectName(QStringLiteral("actionExportTrajectory"));
    connect(exportTrajectory, &QAction::triggered, this,
            &RunFileCommands::exportTrajectoryFromDialog);
    // Without a File menu the actions still exist and work by shortcut. If the Restart action is
    // missing, insertAction gets a null `before` and appends them at the menu's end.
    if (auto* file = window->findChild<QMenu*>(QStringLiteral("fileMenu"))) {
        // After Save Scene: the scene is where the run stands, the run how it got there.
        QAction* restart = window->findChild<QAction*>(QStringLiteral("actionRestart"));
        file->insertAction(restart, saveRun);
        file->insertAction(restart, exportTrajectory);
    }
    // Added to the window as well as the menu, with window context, so their shortcuts fire
    // wherever focus is in the window, not only while the menu is open.
    for (QAction* action : {saveRun, exportTrajectory}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

QString RunFileCommands::saveRun(const QString& path) {
    const RunHistory* history = arena_->history();
    if (history == nullptr) {
        return tr("The window is closed.");
    }
    // The title and notes come from SceneCommands, so a run saved after opening a scene carries
    // what its notes dock showed.
    const RunRecording recording = recordingOf(*history, scenes_->sceneTitle().toStdString(),
                                               scenes_->sceneNotes().toStdString());
    std::string error;
    if (!writeRunFile(path.toStdString(), recording, error)) {
        return tr("The run could not be saved: %1. Any file that was there is unchanged.")
            .arg(QString::fromStdString(error));
    }
    return {};
}

QString RunFileCommands::exportTrajectory(const QString& path, long long first, long long last,
                                          long long every) {
    RunHistory* history = arena_->history();
    if (history == nullptr) {
        return tr("The window is closed.");
    }
    std::string error;
    // The leading :: calls the free function of the same name, not this member.
    if (!::exportTrajectory(*history, path.toStdString(), first, last, every, error)) {
        return tr("The trajectory could not be written: %1. Any file that was there is "
                  "unchanged.")
            .arg(QString::fromStdString(error));
    }
    return {};
}

void RunFileCommands::saveRunFromDialog() {
    // Passes the same "scenes" key that SceneCommands gives to lastFolder and rememberFolder, and
    // a callback whose empty result means the save worked.
    saveFromDialog(window_,
                   {tr("Save Run"),
                    QStringLiteral("scenes"),
                    QStringLiteral("run.json"),
                    tr("Brellum runs (*.json)"),
                    {QStringLiteral("json")}},
                   [this](const QString& path) { return saveRun(path); });
}

void RunFileCommands::exportTrajectoryFromDialog() {
    const RunHistory* history = arena_->history();
    if (history == nullptr) {
        return;
    }
    // Which frames: the whole run so far by default, every frame.
    QDialog ask(window_);
    ask.setWindowTitle(tr("Export Trajectory"));
    auto* form = new QFormLayout(&ask);
    // Both frame boxes span 0 to the history's last frame. With a last frame of 240, the dialog
    // opens at 0 to 240.
    const int last = frameAsInt(history->lastFrame());
    const auto frameBox = [&](int value, const QString& name) {
        auto* box = new QSpinBox(&ask);
        box->setRange(0, last);
        box->setValue(value);
        box->setAccessibleName(name);
        return box;
    };
    QSpinBox* from = frameBox(0, tr("From frame"));
    QSpinBox* to = frameBox(last, tr("To frame"));
    auto* every = new QSpinBox(&ask);
    // Kept at least 1, so a run holding only frame 0 still gets the valid range 1 to 1. Clamped by
    // that range, the step box starts at 1.
    every->setRange(1, std::max(1, last));
    every->setAccessibleName(tr("Every"));
    every->setSuffix(tr(" frames"));
    form->addRow(tr("From frame"), from);
    form->addRow(tr("To frame"), to);
    form->addRow(tr("Every"), every);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    form->addRow(buttons);
    if (ask.exec() != QDialog::Accepted) {
        return;
    }
    // The ends are put in order here, so From 200 and To 50 become frames 50 to 200.
    const long long first = std::min(from->value(), to->value());
    const long long final = std::max(from->value(), to->value());
    const long long step = every->value();
    // The chosen values are captured by value, so the callback does not read the dialog's spin
    // boxes.
    saveFromDialog(window_,
                   {tr("Export Trajectory"),
                    QStringLiteral("trajectories"),
                    QStringLiteral("trajectory.xyz"),
                    tr("Extended XYZ (*.xyz)"),
                    {QStringLiteral("xyz"), QStringLiteral("extxyz")}},
                   [this, first, final, step](const QString& path) {
                       return exportTrajectory(path, first, final, step);
                   });
}
