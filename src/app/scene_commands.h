#pragma once
// The window's scene commands: open a saved scene or run (from a dialog, the recent list, a
// file dropped on the window, or the command line), save the running scene, and restart from
// the fresh start. Opening or restarting moves the controls to the new values without sending
// their actions, and a scene that cannot be used leaves the running one untouched.
#include <QObject>
#include <QString>
#include <QStringList>

class BrellumArena;
struct RunRecording;
struct Scene;
class QDockWidget;
class QLabel;
class QMenu;
class QWidget;

class SceneCommands : public QObject {
    Q_OBJECT

  public:
    SceneCommands(QWidget* window, BrellumArena* arena);

    // Each returns why it could not be done, in one sentence, or an empty string.
    QString openScene(const QString& path);
    QString saveScene(const QString& path);
    void restart();
    // Puts `scene` in place of the running one, the controls moved to its values.
    void adoptScene(const Scene& scene);
    // Puts a saved run in place of the running one, at its first frame, its timeline filled.
    void adoptRun(const RunRecording& recording);

    // The scene's own title and notes: shown in the "About This Scene" dock when it opens, and
    // written again when it is saved. Empty after a restart.
    const QString& sceneTitle() const { return title_; }
    const QString& sceneNotes() const { return notes_; }

    // Most recent first; at most maxRecentScenes.
    QStringList recentScenes() const;
    static constexpr int maxRecentScenes = 8;

  public slots:
    void openSceneFromDialog();
    void saveSceneFromDialog();
    // Opens a scene and says so in a message box when it cannot.
    void openSceneOrSayWhy(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void remember(const QString& path);
    void fillRecentMenu();
    void fillExamplesMenu();
    void showSceneNotes(const QString& title, const QString& notes);
    void showSceneName(const QString& path);

    QWidget* window_;
    BrellumArena* arena_;
    QMenu* recentMenu_ = nullptr;
    QMenu* examplesMenu_ = nullptr;
    QDockWidget* notesDock_ = nullptr;
    QLabel* notesLabel_ = nullptr;
    QString title_;
    QString notes_;
};
