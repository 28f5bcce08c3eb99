#pragma once
// The timeline under the view: the frame the view shows, on a slider over the run so far since
// its start, Restart or Open. Moving the slider pauses and shows that frame exactly as it ran;
// the buttons and the ',' and '.' keys step one frame back and forward. Playing or acting from
// an earlier frame starts a new branch, which Undo takes back.
#include <QObject>
#include <QString>

class BrellumArena;
class QAction;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class QWidget;

// A frame number as Qt's sliders and spin boxes count, in ints: more than two billion frames
// (seven weeks at 500 frames a second) are shown as that many.
int frameAsInt(long long frame);

class Timeline : public QObject {
    Q_OBJECT

  public:
    // Wires the window's timeline bar (from the .ui) to its arena.
    Timeline(QWidget* window, BrellumArena* arena);

    // What the timeline's label says: "Frame 120 of 4,000", numbers in the user's locale.
    static QString frameText(long long frame, long long lastFrame);

    // Shows where the history stands now; a timer calls it while frames run.
    void refresh();

  private:
    void seekTo(int frame);

    BrellumArena* arena_;
    QSlider* slider_ = nullptr;
    QLabel* label_ = nullptr;
    QToolButton* backButton_ = nullptr;
    QToolButton* forwardButton_ = nullptr;
    QAction* stepBack_ = nullptr;
    QTimer* timer_ = nullptr;
};
