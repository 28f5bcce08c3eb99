#pragma once
// The window's commands for whole runs: File > Save Run writes how the run started and
// everything done in it (a run file, which brellum-sim --load replays bit for bit, at any size),
// (File > Open opens one too: SceneCommands), and File > Export
// Trajectory writes a stretch of the run's frames as extended XYZ for ASE and OVITO.
#include "run_file.h"

#include <QObject>
#include <QString>

class BrellumArena;
class SceneCommands;
class QWidget;

class RunFileCommands : public QObject {
    Q_OBJECT

  public:
    RunFileCommands(QWidget* window, BrellumArena* arena, SceneCommands* scenes);

    // Each returns why it could not be done, in one sentence, or an empty string.
    QString saveRun(const QString& path);
    // Frames `first` to `last` of the history, every `every`-th, as extended XYZ.
    QString exportTrajectory(const QString& path, long long first, long long last, long long every);

  public slots:
    void saveRunFromDialog();
    void exportTrajectoryFromDialog();

  private:
    QWidget* window_;
    BrellumArena* arena_;
    SceneCommands* scenes_;
};
