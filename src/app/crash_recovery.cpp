#include "crash_recovery.h"

#include "BrellumArena.h"
#include "atomic_file.h"
#include "scene.h"
#include "scene_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <string>

namespace {

QString lockPathOf(const QString& autosave) {
    return autosave.chopped(int(sizeof(".json")) - 1) + QStringLiteral(".lock");
}

} // namespace

QString CrashRecovery::defaultFolder() {
    // Qt names the state folder only from 6.7 on; this is the same place.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/brellum");
}

CrashRecovery::CrashRecovery(QWidget* window, BrellumArena* arena, SceneCommands* scenes,
                             const QString& folder)
    : QObject(window), window_(window), arena_(arena), scenes_(scenes), folder_(folder) {
    setObjectName(QStringLiteral("crashRecovery"));
    autosavePath_ =
        QStringLiteral("%1/autosave-%2.json").arg(folder_).arg(QCoreApplication::applicationPid());
    writer_.setMaxThreadCount(1);
    connect(arena, &BrellumArena::runChangedByUser, this, &CrashRecovery::noteChange);
    timer_.setInterval(autosaveIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &CrashRecovery::saveNow);
}

CrashRecovery::~CrashRecovery() {
    timer_.stop();
    writer_.waitForDone();
    QFile::remove(autosavePath_);
}

void CrashRecovery::noteChange() {
    changed_ = true;
    if (!timer_.isActive()) {
        timer_.start();
    }
}

bool CrashRecovery::holdAutosave() {
    // Taken with the first save, so that a run never changed leaves nothing behind.
    if (lock_ == nullptr && QDir().mkpath(folder_)) {
        lock_ = std::make_unique<QLockFile>(lockPathOf(autosavePath_));
        lock_->setStaleLockTime(0); // stale only when its program is gone, however old
        lock_->tryLock(0);
    }
    return lock_ != nullptr && lock_->isLocked();
}

void CrashRecovery::saveNow() {
    const Simulation* sim = arena_->simulation();
    if (!changed_ || sim == nullptr || writer_.activeThreadCount() > 0 || !holdAutosave()) {
        return; // a slow disk skips a save rather than queueing them
    }
    // A copy is all the frame pays: the text is made and written on the writer's thread.
    writer_.start(
        [path = autosavePath_.toStdString(), state = *sim, view = viewOf(arena_->orbit())] {
            std::string error;
            // A failed save leaves the last one whole.
            writeFileAtomically(path, sceneText(state, view), error);
        });
}

void CrashRecovery::waitForWrites() {
    writer_.waitForDone();
}

QString CrashRecovery::leftover() const {
    const QFileInfoList autosaves =
        QDir(folder_).entryInfoList({QStringLiteral("autosave-*.json")}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : autosaves) {
        if (file.absoluteFilePath() == QFileInfo(autosavePath_).absoluteFilePath()) {
            continue;
        }
        QLockFile owner(lockPathOf(file.absoluteFilePath()));
        owner.setStaleLockTime(0);
        if (owner.tryLock(0)) { // its program is gone
            return file.absoluteFilePath();
        }
    }
    return {};
}

bool CrashRecovery::offerRestore(const Question& ask) {
    const QString path = leftover();
    if (path.isEmpty()) {
        return false;
    }
    QLockFile owner(lockPathOf(path));
    owner.setStaleLockTime(0);
    owner.tryLock(0); // held while it is looked at; removed with it
    std::string error;
    const std::optional<Scene> scene = readSceneFile(path.toStdString(), error);
    if (!scene) {
        QFile::rename(path, path + QStringLiteral(".unreadable"));
        return false;
    }
    const bool restore = ask(QFileInfo(path).lastModified()) == Answer::restore;
    if (restore) {
        scenes_->adoptScene(*scene);
        noteChange();
        saveNow();
    }
    QFile::remove(path);
    return restore;
}

CrashRecovery::Answer CrashRecovery::askUser(const QDateTime& savedAt) const {
    QMessageBox box(QMessageBox::Question, tr("Restore Run"),
                    tr("Brellum did not close normally. Restore the run it kept at %1?")
                        .arg(QLocale().toString(savedAt, QLocale::ShortFormat)),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("restoreRunQuestion"));
    QPushButton* restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    return box.clickedButton() == restore ? Answer::restore : Answer::discard;
}
