#pragma once
// Waiting in tests without guessing how long things take: run the event loop until what the test
// waits for has happened, and give up only at a deadline far beyond any ordinary wait, so that a
// loaded machine makes a test slower, never red.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>

// How long a test waits at most for something that takes milliseconds on an idle machine.
inline constexpr std::chrono::milliseconds kPatience{20000};
inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

// Runs the event loop until `done()` holds or `patience` has passed; returns whether it held.
// `done` is asked again after every turn of the event loop and at least every 10 ms, so it may
// also look at things that change outside the loop (files, processes, the X server).
template <class Predicate>
bool waitUntil(Predicate done, std::chrono::milliseconds patience = kPatience) {
    if (done()) {
        return true;
    }
    const QDeadlineTimer deadline(patience);
    QTimer wake; // the loop's turns are never further apart than this
    wake.start(10);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) {
            return true;
        }
    }
    return done();
}

// Runs the event loop until a 1 ms timer of its own has fired `ticks` times. Any other timer due
// as often has then had as many chances to fire, however slow the machine: for checking that
// something does not happen, where a fixed wait proves less the busier the machine is.
inline bool letTimersTick(int ticks) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int fired = 0;
    QObject::connect(&timer, &QTimer::timeout, [&fired] { ++fired; });
    timer.start(1);
    return waitUntil([&fired, ticks] { return fired >= ticks; });
}
