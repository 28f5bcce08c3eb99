#pragma once
// Keeps a run safe from a crash, a kill or a desktop that goes down. Once the user has changed
// the run (a control, a pick, the camera, a scene opened), its scene is written every few
// seconds to an autosave in the user's state folder; the file is replaced whole each time, on a
// thread of its own so that no frame waits for the disk. A normal quit removes it. At the next
// start, an autosave whose program is gone is offered back, once.
//
// Every running Brellum has its own autosave, named after its process and held by a lock file:
// a second window never offers to restore the run of a first one that is still running.
#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>

class BrellumArena;
class SceneCommands;
class QWidget;

class CrashRecovery : public QObject {
    Q_OBJECT

  public:
    static constexpr int autosaveIntervalMs = 5000;

    // The state folder: $XDG_STATE_HOME/brellum, by default ~/.local/state/brellum.
    static QString defaultFolder();

    CrashRecovery(QWidget* window, BrellumArena* arena, SceneCommands* scenes,
                  const QString& folder = defaultFolder());
    // A normal end: waits for a write in progress, then removes this run's autosave.
    ~CrashRecovery() override;

    QString autosavePath() const { return autosavePath_; }
    // Whether the user has changed the run, so that it is worth keeping.
    bool hasChanges() const { return changed_; }

    // Writes the autosave now when the run has changes and no write is under way; the write
    // finishes on another thread (waitForWrites()).
    void saveNow();
    void waitForWrites();

    // An autosave left by a Brellum that did not quit normally (the newest), or empty.
    QString leftover() const;

    enum class Answer { restore, discard };
    using Question = std::function<Answer(const QDateTime& savedAt)>;
    // Asks once, about the newest leftover, whether to restore it; the leftover is removed
    // whatever the answer (a restored run becomes this run and is autosaved as such). One that
    // cannot be read is set aside as "*.unreadable", never asked about again. True if restored.
    bool offerRestore(const Question& ask);
    // The question as a message box over the window.
    Answer askUser(const QDateTime& savedAt) const;

  private:
    void noteChange();
    bool holdAutosave();

    QWidget* window_;
    BrellumArena* arena_;
    SceneCommands* scenes_;
    QString folder_;
    QString autosavePath_;
    std::unique_ptr<QLockFile> lock_;
    QTimer timer_;
    QThreadPool writer_;
    bool changed_ = false;
};
