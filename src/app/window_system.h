#pragma once
// The window system the program opens its window on, chosen before Qt starts: Qt aborts with
// a page of advice when it cannot reach the one it tries, so the program looks first and says
// plainly what is missing.
#include <QByteArray>

#include <functional>

// What the environment names, and how to find out whether a display answers.
struct DisplayEnvironment {
    QByteArray qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice of Qt platform(s)
    QByteArray x11Display;      // DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    bool waylandSocket = false; // WAYLAND_SOCKET: a connection handed over by the parent
    // Each returns why the display named cannot be reached, or an empty string when it answers.
    std::function<QByteArray(const QByteArray& display)> xProblem;
    std::function<QByteArray(const QByteArray& display)> waylandProblem;
};

struct WindowSystemChoice {
    // The Qt platform to set in QT_QPA_PLATFORM; empty to leave the environment as it is (the
    // user named one, or nothing can be reached).
    QByteArray platform;
    // Why no window can be opened (one line); empty when one can.
    QByteArray refusal;
};

// A platform named in QT_QPA_PLATFORM is honoured: the program refuses only when X or Wayland
// is named and does not answer (a list "a;b" is refused only if none answers; Wayland without
// WAYLAND_DISPLAY is looked for as "wayland-0"; platforms other than X and Wayland are Qt's to
// open). Otherwise an X display that answers comes first, as before, then the Wayland display
// that WAYLAND_DISPLAY names; with neither the refusal names both.
WindowSystemChoice chooseWindowSystem(const DisplayEnvironment& environment);

// The process's own environment, with probes that really connect.
DisplayEnvironment processDisplayEnvironment();

// Why the X display cannot be opened, or empty.
QByteArray xDisplayProblem(const QByteArray& display);
// Why the Wayland compositor's socket (WAYLAND_DISPLAY, a name in XDG_RUNTIME_DIR or a whole
// path) takes no connection, or empty.
QByteArray waylandDisplayProblem(const QByteArray& display);

// Chooses, and points Qt at the choice. False, with `why`, when no window can be opened.
bool prepareWindowSystem(QByteArray& why);
