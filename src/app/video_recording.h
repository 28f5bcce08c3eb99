#pragma once
// File > Record Video…: records the view into an MP4 (or WebP) file while the simulation runs.
// Every frame the arena draws becomes one frame of the video, so the video shows the
// simulation's own pace; pictures are encoded on a thread of their own, and when the encoder
// falls behind the next frame waits for it rather than a picture being dropped. Recording only
// reads the picture: the simulation computes the same with or without it.
#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class BrellumArena;
class QWidget;
class PictureSink;

class VideoRecording : public QObject {
    Q_OBJECT

  public:
    VideoRecording(QWidget* window, BrellumArena* arena);
    // A recording still running is finished, so that its file plays.
    ~VideoRecording() override;

    // Starts recording the view into `path` (.mp4 or .webp) at the view's size, rounded down
    // to even numbers. Returns why it cannot, in one sentence, or an empty string.
    QString start(const QString& path);
    // Stops and finishes the file. Returns why it could not be finished (the unfinished file
    // is then removed, and any earlier file at the path stays), or an empty string.
    QString stop();
    bool isRecording() const { return sink_ != nullptr; }
    // "● REC 0:12": the length of the video so far, shown in the status bar while recording.
    QString statusText() const;

  public slots:
    // The menu action: asks for a file and starts, or stops; a failure is shown in a message.
    void startOrStopFromMenu();

  private:
    void recordFrame();
    void stopAfterFailure(const QString& why);
    void showState();
    void tell(const QString& title, const QString& text);

    QWidget* window_;
    BrellumArena* arena_;
    // Both go before this object when the window is destroyed.
    QPointer<QAction> action_;
    QPointer<QLabel> label_;
    std::unique_ptr<PictureSink> sink_;
    QString path_;
};
