#pragma once
// The window's commands beyond the seven controls: pause and step, save a screenshot, the home
// view, the list of keyboard shortcuts, quit, and the status bar readout. None of them changes
// what the simulation computes.
#include "frame_timing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class BrellumArena;
class Simulation;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// What the status bar shows, worked out from the arena's state between two readings.
struct StatusReadout {
    double framesPerSecond = 0;
    double stepsPerSecond = 0;
    double interactionMsPerFrame = 0;
    int spheres = 0;
    double kineticEnergy = 0;   // K = 1/2 sum |p|^2, box units per frame squared
    double potentialEnergy = 0; // U, the spheres' logarithmic potential energy
    double totalEnergy = 0;     // E = K + U
    bool paused = false;
    QString text() const;
};

// What the inspector says of sphere `index`: charge, position, momentum and push.
QString inspectorText(const Simulation& sim, int index);

// Gives the window's actions the desktop's standard keys where it has them: Open, Save (the
// scene), Quit, Help.
void useStandardKeys(QWidget* window);

// What Help > About Brellum says: the version and the planet images' credit.
QString aboutText();

class WindowCommands : public QObject {
    Q_OBJECT

  public:
    // Wires the actions and buttons of a loaded window to its arena and starts the readout.
    WindowCommands(QWidget* window, BrellumArena* arena);

    // Reads the arena now: figures since the previous reading.
    StatusReadout takeReadout();
    // Writes the view's picture as PNG; false when it cannot be written.
    bool saveScreenshot(const QString& path);
    // What Help > Keyboard Shortcuts lists: every shortcut of the window's actions, the
    // controls' Alt keys and the mouse.
    QString shortcutsText() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  public slots:
    void saveScreenshotAs();
    void showAbout();
    void showShortcuts();

  private:
    void showPaused(bool paused);
    void showSelection();
    void refreshStatus();

    QWidget* window_;
    BrellumArena* arena_;
    QAction* pauseAction_ = nullptr;
    QAction* stepAction_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* inspector_ = nullptr;
    QPushButton* chaseSelectedButton_ = nullptr;
    QTimer* statusTimer_ = nullptr;
    QElapsedTimer sinceReading_;
    FrameTiming atReading_;
};
