/*
 * Records the arena's view into a video file, one picture per drawn frame, through a PictureSink.
 * The sink exists only while a recording runs, and whether it is null is the whole recording
 * state. start sizes and opens it, each frameRendered signal from the arena feeds it one picture,
 * and stop or a failed picture ends it. Each change then goes through showState, which sets the
 * menu action's check and text and the red status-bar label. Messages go through tell, which does
 * not block, so the simulation keeps drawing while one is up.
 */
#include "video_recording.h"

#include "BrellumArena.h"
#include "arena_surface.h"
#include "picture_sink.h"
#include "window_layout.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>

VideoRecording::VideoRecording(QWidget* window, BrellumArena* arena)
    : QObject(window), window_(window), arena_(arena) {
    action_ = window->findChild<QAction*>(QStringLiteral("actionRecordVideo"));
    if (action_ != nullptr) {
        connect(action_, &QAction::triggered, this, &VideoRecording::startOrStopFromMenu);
    }
    // Only a main window has a status bar, so elsewhere label_ stays null; each use of it checks
    // for that.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        label_ = new QLabel(mainWindow);
        label_->setObjectName(QStringLiteral("recordingLabel"));
        label_->setStyleSheet(QStringLiteral("color: #d01010; font-weight: bold"));
        mainWindow->statusBar()->addPermanentWidget(label_);
        label_->hide();
    }
    connect(arena, &BrellumArena::frameRendered, this, &VideoRecording::recordFrame);
}

VideoRecording::~VideoRecording() {
    if (sink_ != nullptr) {
        stop();
    }
}

QString VideoRecording::start(const QString& path) {
    if (sink_ != nullptr) {
        return tr("A video is being recorded already.");
    }
    if (arena_->simulation() == nullptr) {
        return tr("The window is closed.");
    }
    // The size the view is drawn at, in device pixels; H.264 wants even sides.
    const QWindow* view = arena_->surface();
    const qreal ratio = view->devicePixelRatio();
    // Device pixels are truncated, rounded down to even by clearing the lowest bit, and kept at
    // least 2. For example, 401 pixels at ratio 1.5 is 601.5, which becomes 601 and then 600.
    const int width = std::max(2, static_cast<int>(view->width() * ratio) & ~1);
    const int height = std::max(2, static_cast<int>(view->height() * ratio) & ~1);
    std::string error;
    // On failure open returns null and leaves the reason in `error`, and no recording state is
    // changed.
    sink_ = PictureSink::open({{}, path.toStdString(), {width, height, 60, true}}, error);
    if (sink_ == nullptr) {
        return tr("Cannot record %1").arg(QString::fromStdString(error));
    }
    path_ = path;
    showState();
    return {};
}

QString VideoRecording::stop() {
    if (sink_ == nullptr) {
        return {};
    }
    std::string error;
    const bool finished = sink_->finish(error);
    // The sink is dropped whether or not finish succeeded, so a failed finish still ends the
    // recording.
    sink_.reset();
    showState();
    return finished ? QString()
                    : tr("The video could not be finished: %1").arg(QString::fromStdString(error));
}

void VideoRecording::recordFrame() {
    if (sink_ == nullptr) {
        return;
    }
    // The frame is in the back buffer and the view's context is current.
    std::string error;
    // The simulation's current frame number goes to the sink with the picture. A failure ends the
    // recording at once instead of retrying on the next frame.
    if (!sink_->takeFrame(arena_->simulation()->frame, error)) {
        stopAfterFailure(QString::fromStdString(error));
        return;
    }
    if (label_ != nullptr) {
        label_->setText(statusText());
    }
}

void VideoRecording::stopAfterFailure(const QString& why) {
    sink_.reset(); // the unfinished file goes with it
    showState();
    tell(tr("Record Video"), tr("Recording stopped: %1. The simulation goes on.").arg(why));
}

QString VideoRecording::statusText() const {
    if (sink_ == nullptr) {
        return {};
    }
    // Whole seconds of video are the pictures taken divided by the frame rate. For example, 754
    // pictures at 60 per second give 12 s, shown as 0:12, with the seconds padded to two digits.
    const long long seconds = sink_->videoPictures() / sink_->videoSettings()->framesPerSecond;
    return tr("● REC %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void VideoRecording::showState() {
    if (action_ != nullptr) {
        action_->setChecked(sink_ != nullptr);
        action_->setText(sink_ != nullptr ? tr("Stop &Video Recording") : tr("Record &Video…"));
    }
    if (label_ != nullptr) {
        label_->setText(statusText());
        label_->setToolTip(path_);
        label_->setVisible(sink_ != nullptr);
    }
}

void VideoRecording::startOrStopFromMenu() {
    if (sink_ != nullptr) {
        const QString failure = stop();
        if (!failure.isEmpty()) {
            tell(tr("Record Video"), failure);
        }
        return;
    }
    const QString path =
        askSavePath(window_, {tr("Record Video"),
                              QStringLiteral("videos"),
                              QStringLiteral("brellum.mp4"),
                              tr("MP4 videos (*.mp4);;Animated WebP pictures (*.webp)"),
                              {QStringLiteral("mp4"), QStringLiteral("webp")}});
    // An empty path means the dialog was cancelled. showState puts the action's check mark back,
    // since triggering a checkable action toggles it.
    if (path.isEmpty()) {
        showState();
        return;
    }
    const QString failure = start(path);
    if (!failure.isEmpty()) {
        tell(tr("Record Video"), failure);
    }
}

void VideoRecording::tell(const QString& title, const QString& text) {
    // Not modal to the program: the frames go on while the message is up.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    box->setObjectName(QStringLiteral("recordingMessage"));
    // The box deletes itself when closed, so repeated failures do not pile up hidden boxes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
