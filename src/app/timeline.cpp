/*
 * Keeps the timeline bar in step with the arena's run history, and turns the user's moves on the
 * bar into seeks and steps. The constructor looks up each widget by its object name and wires only
 * the ones it finds. refresh reads the history's current frame, its last frame and the paused
 * state, and pushes them into the slider, the label and the buttons. It runs on history and pause
 * changes and on a 100 ms timer. It blocks the slider's signals while it writes, so only the
 * user's own moves reach seekTo.
 */
#include "timeline.h"

#include "BrellumArena.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>

// Clamps from above only: 3,000,000,000 becomes INT_MAX, while 120 stays 120.
int frameAsInt(long long frame) {
    return static_cast<int>(std::min<long long>(frame, INT_MAX));
}

Timeline::Timeline(QWidget* window, BrellumArena* arena) : QObject(window), arena_(arena) {
    slider_ = window->findChild<QSlider*>(QStringLiteral("timelineSlider"));
    label_ = window->findChild<QLabel*>(QStringLiteral("timelineLabel"));
    backButton_ = window->findChild<QToolButton*>(QStringLiteral("stepBackButton"));
    forwardButton_ = window->findChild<QToolButton*>(QStringLiteral("stepForwardButton"));
    stepBack_ = window->findChild<QAction*>(QStringLiteral("actionStepBack"));
    if (slider_ != nullptr) {
        // A page step (a click in the trough, or Page Up and Page Down) moves 100 frames.
        slider_->setPageStep(100);
        connect(slider_, &QSlider::valueChanged, this, &Timeline::seekTo);
    }
    if (backButton_ != nullptr) {
        connect(backButton_, &QToolButton::clicked, arena, &BrellumArena::stepBack);
    }
    if (forwardButton_ != nullptr) {
        connect(forwardButton_, &QToolButton::clicked, arena, &BrellumArena::stepFrame);
    }
    if (stepBack_ != nullptr) {
        connect(stepBack_, &QAction::triggered, arena, &BrellumArena::stepBack);
    }
    connect(arena, &BrellumArena::historyChanged, this, &Timeline::refresh);
    connect(arena, &BrellumArena::pausedChanged, this, &Timeline::refresh);
    // While frames run, ten times a second is often enough for the eye and costs nothing.
    timer_ = new QTimer(this);
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &Timeline::refresh);
    timer_->start();
    refresh();
}

QString Timeline::frameText(long long frame, long long lastFrame) {
    const QLocale locale;
    return tr("Frame %1 of %2").arg(locale.toString(frame), locale.toString(lastFrame));
}

void Timeline::refresh() {
    const RunHistory* history = arena_->history();
    const long long frame = history != nullptr ? history->frame() : 0;
    const long long last = history != nullptr ? history->lastFrame() : 0;
    const bool paused = arena_->isPaused();
    if (slider_ != nullptr) {
        // The slider only shows here; a move of the user's seeks.
        const QSignalBlocker quiet(slider_);
        // With no frames yet last is 0, so the range is 0 to 0. From the first frame on it is 1 to
        // last, for example 1 to 4000.
        slider_->setRange(std::min(1, frameAsInt(last)), frameAsInt(last));
        slider_->setValue(frameAsInt(frame));
        slider_->setEnabled(last >= 1);
    }
    if (label_ != nullptr) {
        label_->setText(frameText(frame, last));
    }
    if (backButton_ != nullptr) {
        // Stepping back needs a frame before this one, so at frame 1, or with no history, both
        // back controls are off.
        backButton_->setEnabled(frame > 1);
    }
    if (stepBack_ != nullptr) {
        stepBack_->setEnabled(frame > 1);
    }
    if (forwardButton_ != nullptr) {
        // Stepping forward is offered only while the run is paused.
        forwardButton_->setEnabled(paused);
    }
}

void Timeline::seekTo(int frame) {
    arena_->seekFrame(frame);
}
