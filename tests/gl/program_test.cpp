// The real program, started as a user starts it.
#include "../support/lit_pixels.h"
#include "../support/process_run.h"
#include "../support/wait_until.h"
#include "scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The process that owns an X window, as the toolkit records it.
long windowPid(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data != nullptr && items == 1) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

// A window's title as the toolkit sets it (_NET_WM_NAME, UTF-8); XFetchName would miss any
// title that is not plain Latin-1.
std::string windowTitle(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 256,
                           False, XInternAtom(display, "UTF8_STRING", False), &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), items);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return title;
}

// The top-level window of process `pid` whose title starts with `title`, or 0.
Window findWindow(Display* display, const char* title, long pid) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && found == 0; ++i) {
        if (windowTitle(display, children[i]).rfind(title, 0) == 0 &&
            windowPid(display, children[i]) == pid) {
            found = children[i];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Asks the top-level window of process `pid` whose title starts with `title` to close, as a window
// manager's close button does. False if there is no such window.
bool requestClose(const char* title, long pid) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool sent = false;
    if (const Window window = findWindow(display, title, pid); window != 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    }
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

// The top-level window of process `pid` whose title starts with `title`, looked up afresh; 0 while
// there is none.
Window windowOf(const char* title, long pid) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    const Window window = findWindow(display, title, pid);
    XCloseDisplay(display);
    return window;
}

// What that window shows; a null image while there is no such window.
QImage pictureOf(const char* title, long pid) {
    const Window window = windowOf(title, pid);
    return window == 0 ? QImage() : QGuiApplication::primaryScreen()->grabWindow(window).toImage();
}

// Waits until `brellum` shows its window and the window's picture has changed twice: frames are
// being drawn. False if the program ends first or the deadline passes.
bool waitForFramesOnScreen(QProcess& brellum, const char* title) {
    const long pid = static_cast<long>(brellum.processId());
    QImage last;
    int changes = 0;
    waitUntil([&] {
        if (brellum.state() != QProcess::Running) {
            return true;
        }
        const QImage now = pictureOf(title, pid);
        changes += !now.isNull() && !last.isNull() && now != last;
        last = now;
        return changes >= 2;
    });
    return changes >= 2 && brellum.state() == QProcess::Running;
}

TEST(Program, RunsShowsTheBoxAndSpheresAndPrintsNothing) {
    QProcess brellum;
    brellum.start(BRELLUM_PATH, {});
    ASSERT_TRUE(brellum.waitForStarted(kPatienceMs));
    // The window opens at the top left of a display without a window manager; its view is
    // mostly black, with the outline and about a hundred spheres.
    const QRect view(0, 0, 700, 700);
    const auto screen = [&view] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, view.x(), view.y(), view.width(), view.height())
            .toImage();
    };
    const auto drawn = [&view](const QImage& shown) {
        const int lit = litPixels(shown, view, 40);
        return lit > 1000 && lit < view.width() * view.height() / 4;
    };
    const long pid = static_cast<long>(brellum.processId());
    EXPECT_TRUE(waitUntil([&] {
        return brellum.state() != QProcess::Running ||
               (windowOf("Brellum", pid) != 0 && drawn(screen()));
    }));
    EXPECT_EQ(brellum.state(), QProcess::Running);

    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(SCREENSHOT_DIR);
    shown.save(QString(SCREENSHOT_DIR) + "/program.png");
    const int lit = litPixels(shown, view, 40);
    EXPECT_GT(lit, 1000) << "too little drawn";
    EXPECT_LT(lit, view.width() * view.height() / 4) << "background not black";

    brellum.terminate();
    brellum.waitForFinished(kPatienceMs);
    EXPECT_EQ(brellum.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(brellum.readAllStandardError(), QByteArray());
}

TEST(Program, ClosingTheWindowEndsTheProgramCleanly) {
    // Under the sanitizers, a leak or a memory error found at exit fails this test too.
    QProcess brellum;
    brellum.start(BRELLUM_PATH, {});
    ASSERT_TRUE(brellum.waitForStarted(kPatienceMs));
    ASSERT_TRUE(waitForFramesOnScreen(brellum, "Brellum"))
        << brellum.readAllStandardError().toStdString();
    ASSERT_TRUE(requestClose("Brellum", static_cast<long>(brellum.processId())));
    ASSERT_TRUE(brellum.waitForFinished(20000));
    EXPECT_EQ(brellum.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(brellum.exitCode(), 0);
    EXPECT_EQ(brellum.readAllStandardError(), QByteArray());
    EXPECT_EQ(brellum.readAllStandardOutput(), QByteArray());
}

TEST(Program, OpensASceneNamedOnTheCommandLine) {
    QTemporaryDir folder;
    const QString scene = folder.filePath(QStringLiteral("gathering.json"));
    Simulation sim;
    sim.numberAdjust(42);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(scene.toStdString(), sceneText(sim, std::nullopt), error));
    QProcess brellum;
    brellum.start(BRELLUM_PATH, {scene});
    ASSERT_TRUE(brellum.waitForStarted(kPatienceMs));
    // The window is named after the scene.
    bool closed = false;
    waitUntil([&] {
        return brellum.state() != QProcess::Running ||
               (closed = requestClose("gathering.json", static_cast<long>(brellum.processId())));
    });
    EXPECT_TRUE(closed) << "no window named after the scene; "
                        << brellum.readAllStandardError().toStdString();
    if (!brellum.waitForFinished(20000)) {
        brellum.kill();
        brellum.waitForFinished();
    }

    const ProcessResult bad =
        runCommand(std::string(BRELLUM_PATH) + " " +
                   folder.filePath(QStringLiteral("missing.json")).toStdString());
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(countLines(bad.err), 1u) << bad.err;
    EXPECT_NE(bad.err.find("missing.json"), std::string::npos) << bad.err;
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndExits) {
    struct Case {
        const char* environment;
        std::vector<const char*> named; // each in the one line on standard error
    };
    // No platform named: neither X nor Wayland answers. A platform named is the one looked for,
    // even with an X display at hand.
    const Case cases[] = {
        {"DISPLAY=", {"DISPLAY", "WAYLAND_DISPLAY"}},
        {"DISPLAY=:97", {"':97'", "WAYLAND_DISPLAY"}},
        {"DISPLAY=:97 WAYLAND_DISPLAY=brellum-no-such-socket", {"':97'", "brellum-no-such-socket"}},
        {"QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=brellum-no-such-socket",
         {"QT_QPA_PLATFORM", "brellum-no-such-socket"}},
    };
    for (const Case& c : cases) {
        const ProcessResult r =
            runCommand(std::string("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET ") +
                       c.environment + " " + BRELLUM_PATH);
        EXPECT_EQ(r.exitCode, 1) << c.environment;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("brellum: ", 0), 0u) << r.err;
        EXPECT_EQ(countLines(r.err), 1u) << r.err;
        for (const char* name : c.named) {
            EXPECT_NE(r.err.find(name), std::string::npos) << c.environment << ": " << r.err;
        }
    }
}

TEST(Program, HelpVersionAndBadArgumentsNeedNoDisplay) {
    struct Case {
        const char* locale;
        const char* args;
        int exitCode;
        const char* out; // found in standard output
        const char* err; // found in the one line on standard error
    };
    const Case cases[] = {
        {"C", "--help", 0, "Usage: brellum [options] [scene]", nullptr},
        {"C", "--version", 0, "brellum " BRELLUM_VERSION, nullptr},
        {"C", "--bogus", 2, nullptr, "bogus"},
        {"C", "one two", 2, nullptr, "one"},
        // In the user's language, Qt's words and Brellum's alike.
        {"de_DE.UTF-8", "--help", 0, "Aufruf: brellum [Optionen] [Szene]", nullptr},
        {"de_DE.UTF-8", "--help", 0, "Diese Hilfe anzeigen und beenden.", nullptr},
        {"de_DE.UTF-8", "--version", 0, "brellum " BRELLUM_VERSION, nullptr},
        {"de_DE.UTF-8", "one two", 2, nullptr, "unerwartetes Argument „two“"},
        {"de_DE.UTF-8", "", 1, nullptr, "kann kein Fenster öffnen"},
    };
    for (const Case& c : cases) {
        const std::string line = std::string("env -u WAYLAND_DISPLAY DISPLAY= LC_ALL=") + c.locale +
                                 " " + BRELLUM_PATH + " " + c.args;
        const ProcessResult r = runCommand(line);
        EXPECT_EQ(r.exitCode, c.exitCode) << line;
        if (c.out != nullptr) {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << line << ": " << r.out;
            EXPECT_EQ(r.err, "") << line;
        } else {
            EXPECT_EQ(r.out, "") << line;
            EXPECT_EQ(countLines(r.err), 1u) << line << ": " << r.err;
            EXPECT_NE(r.err.find(c.err), std::string::npos) << line << ": " << r.err;
        }
    }
}

} // namespace
