// The real program, started as a user starts it.
#include "../support/process_run.h"
#include "scene.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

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

// Asks the top-level window of process `pid` whose title starts with `title` to close, as a window
// manager's close button does.
bool requestClose(const char* title, long pid) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    bool sent = false;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !sent; ++i) {
        if (windowTitle(display, children[i]).rfind(title, 0) == 0 &&
            windowPid(display, children[i]) == pid) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] =
                static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            sent = XSendEvent(display, children[i], False, NoEventMask, &event) != 0;
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

int litPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() + c.green() + c.blue() > 40;
        }
    }
    return count;
}

TEST(Program, RunsShowsTheBoxAndSpheresAndPrintsNothing) {
    QProcess brellum;
    brellum.start(BRELLUM_PATH, {});
    ASSERT_TRUE(brellum.waitForStarted(5000));
    QTest::qWait(2000);
    EXPECT_EQ(brellum.state(), QProcess::Running);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QDir().mkpath(SCREENSHOT_DIR);
    screen.save(QString(SCREENSHOT_DIR) + "/program.png");
    // The window opens at the top left of a display without a window manager; its view is
    // mostly black, with the outline and about a hundred spheres.
    const QRect view(0, 0, 700, 700);
    const int lit = litPixels(screen, view);
    EXPECT_GT(lit, 1000) << "too little drawn";
    EXPECT_LT(lit, view.width() * view.height() / 4) << "background not black";

    brellum.terminate();
    brellum.waitForFinished(5000);
    EXPECT_EQ(brellum.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(brellum.readAllStandardError(), QByteArray());
}

TEST(Program, ClosingTheWindowEndsTheProgramCleanly) {
    // Under the sanitizers, a leak or a memory error found at exit fails this test too.
    QProcess brellum;
    brellum.start(BRELLUM_PATH, {});
    ASSERT_TRUE(brellum.waitForStarted(5000));
    QTest::qWait(1500);
    ASSERT_EQ(brellum.state(), QProcess::Running);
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
    ASSERT_TRUE(brellum.waitForStarted(5000));
    QTest::qWait(1500);
    ASSERT_EQ(brellum.state(), QProcess::Running) << brellum.readAllStandardError().toStdString();
    // The window is named after the scene.
    EXPECT_TRUE(requestClose("gathering.json", static_cast<long>(brellum.processId())));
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

TEST(Program, WithoutADisplayItSaysSoAndExits) {
    for (const char* display : {"", ":97"}) {
        const ProcessResult r = runCommand(std::string("DISPLAY=") + display + " " + BRELLUM_PATH);
        EXPECT_EQ(r.exitCode, 1) << display;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("brellum: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("display"), std::string::npos) << r.err;
        EXPECT_EQ(countLines(r.err), 1u) << r.err;
    }
}

TEST(Program, HelpVersionAndBadArgumentsNeedNoDisplay) {
    struct Case {
        const char* args;
        int exitCode;
        const char* out; // found in standard output
        const char* err; // found in the one line on standard error
    };
    const Case cases[] = {
        {"--help", 0, "Usage: brellum [options] [scene]", nullptr},
        {"--version", 0, "brellum " BRELLUM_VERSION, nullptr},
        {"--bogus", 2, nullptr, "bogus"},
        {"one two", 2, nullptr, "one"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = runCommand(std::string("DISPLAY= ") + BRELLUM_PATH + " " + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        if (c.out != nullptr) {
            EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << ": " << r.out;
            EXPECT_EQ(r.err, "") << c.args;
        } else {
            EXPECT_EQ(r.out, "") << c.args;
            EXPECT_EQ(countLines(r.err), 1u) << c.args << ": " << r.err;
            EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
        }
    }
}

} // namespace
