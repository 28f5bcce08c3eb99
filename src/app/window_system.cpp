/*
 * Decides, before Qt starts, which display the window can open on, and puts into one line why none
 * can. chooseWindowSystem looks only at the DisplayEnvironment it is given and calls its two probe
 * functions, so the choice depends on nothing else. processDisplayEnvironment fills those fields
 * from the process's environment with xDisplayProblem and waylandDisplayProblem, which really
 * connect; prepareWindowSystem joins the two and writes the chosen platform into QT_QPA_PLATFORM.
 */
#include "window_system.h"

#include <QList>
#include <QtGlobal>

#include <X11/Xlib.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Wraps the text in single quotes: abc becomes 'abc'.
QByteArray quoted(const QByteArray& text) {
    return '\'' + text + '\'';
}

QByteArray xProblemIn(const DisplayEnvironment& environment) {
    if (environment.x11Display.isEmpty()) {
        return "DISPLAY is not set";
    }
    return environment.xProblem(environment.x11Display);
}

QByteArray waylandProblemIn(const DisplayEnvironment& environment) {
    // A connection handed over by the parent cannot be tried without using it up.
    if (environment.waylandSocket) {
        return {};
    }
    if (environment.waylandDisplay.isEmpty()) {
        return "WAYLAND_DISPLAY is not set";
    }
    return environment.waylandProblem(environment.waylandDisplay);
}

// Why one entry of QT_QPA_PLATFORM ("name" or "name:options") cannot be opened, or empty.
QByteArray platformProblem(const QByteArray& entry, const DisplayEnvironment& environment) {
    // Options after the colon are dropped: "wayland-egl:opts" gives "wayland-egl", which the
    // prefix test below treats as Wayland.
    const QByteArray name = entry.split(':').first().trimmed();
    if (name == "xcb") {
        return xProblemIn(environment);
    }
    if (name.startsWith("wayland")) {
        // Only when neither WAYLAND_DISPLAY nor WAYLAND_SOCKET is set is the default socket name
        // probed.
        if (environment.waylandDisplay.isEmpty() && !environment.waylandSocket) {
            // Named by the user, Wayland is looked for where its client library looks.
            const QByteArray problem = environment.waylandProblem("wayland-0");
            // The prefix goes only on a problem; an empty result still means the display answered.
            return problem.isEmpty() ? problem : "WAYLAND_DISPLAY is not set and " + problem;
        }
        return waylandProblemIn(environment);
    }
    // Any other platform name is not probed and counts as openable.
    return {};
}

} // namespace

WindowSystemChoice chooseWindowSystem(const DisplayEnvironment& environment) {
    WindowSystemChoice choice;
    // With the user's own value, the first openable entry ends the search with platform left
    // empty, so QT_QPA_PLATFORM is not touched.
    if (!environment.qpaPlatform.trimmed().isEmpty()) {
        QList<QByteArray> problems;
        // For "xcb;wayland" with no DISPLAY but a working compositor, the first entry records a
        // problem and the second accepts; empty entries such as in "xcb;;" are skipped.
        for (const QByteArray& entry : environment.qpaPlatform.split(';')) {
            if (entry.trimmed().isEmpty()) {
                continue;
            }
            const QByteArray problem = platformProblem(entry, environment);
            if (problem.isEmpty()) {
                return choice;
            }
            problems << problem;
        }
        // The refusal quotes the whole variable and joins each entry's problem with "; ".
        choice.refusal = "QT_QPA_PLATFORM is " + quoted(environment.qpaPlatform) +
                         ", but no display: " + problems.join("; ");
        return choice;
    }
    // X is tried first; Wayland is probed only when X fails.
    const QByteArray xProblem = xProblemIn(environment);
    if (xProblem.isEmpty()) {
        // GL goes through X's own GLX there, as it always has.
        choice.platform = "xcb";
        return choice;
    }
    const QByteArray waylandProblem = waylandProblemIn(environment);
    if (waylandProblem.isEmpty()) {
        choice.platform = "wayland";
        return choice;
    }
    choice.refusal =
        "no display: neither X11 (" + xProblem + ") nor Wayland (" + waylandProblem + ")";
    return choice;
}

// A real connection is opened and closed at once; only whether it opened matters.
QByteArray xDisplayProblem(const QByteArray& display) {
    Display* connection = XOpenDisplay(display.constData());
    if (connection == nullptr) {
        return "cannot open the X display " + quoted(display);
    }
    XCloseDisplay(connection);
    return {};
}

QByteArray waylandDisplayProblem(const QByteArray& display) {
    // As the Wayland client library finds the socket: a whole path, or a name in the runtime
    // folder.
    QByteArray path = display;
    // An absolute path is used as given; otherwise the name is joined to XDG_RUNTIME_DIR, e.g.
    // wayland-0 in /run/user/1000 gives /run/user/1000/wayland-0.
    if (!display.startsWith('/')) {
        const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
        if (folder.isEmpty()) {
            return "WAYLAND_DISPLAY is " + quoted(display) + " but XDG_RUNTIME_DIR is not set";
        }
        path = folder + '/' + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave at least one byte for the terminating zero, which the zero-initialised
    // address already holds, so memcpy copies no terminator.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return "the Wayland socket path " + quoted(path) + " is too long";
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return QByteArray("cannot make a socket: ") + std::strerror(errno);
    }
    int result = 0;
    // connect is repeated while a signal interrupts it.
    do {
        result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    // errno is saved before close, which could overwrite it.
    const int error = errno;
    close(fd);
    if (result != 0) {
        return "cannot connect to the Wayland display " + quoted(path) + ": " +
               std::strerror(error);
    }
    return {};
}

DisplayEnvironment processDisplayEnvironment() {
    DisplayEnvironment environment;
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.x11Display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    // Only whether WAYLAND_SOCKET is set and non-empty matters, not its value.
    environment.waylandSocket = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
    environment.xProblem = xDisplayProblem;
    environment.waylandProblem = waylandDisplayProblem;
    return environment;
}

bool prepareWindowSystem(QByteArray& why) {
    const WindowSystemChoice choice = chooseWindowSystem(processDisplayEnvironment());
    if (!choice.refusal.isEmpty()) {
        why = choice.refusal;
        return false;
    }
    // No refusal and an empty platform means the user's own QT_QPA_PLATFORM stands.
    if (!choice.platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", choice.platform);
    }
    return true;
}
