// The window system chosen before Qt starts: no display needed.
#include "window_system.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Displays named "good" answer; any other does not.
QByteArray fakeProblem(const QByteArray& display) {
    // Stands in for both display checks so no real server is contacted; ":97" gives "cannot reach
    // :97".
    return display == "good" ? QByteArray() : "cannot reach " + display;
}

// The table shows X preferred when both displays answer, Wayland used when X fails, and a found
// Wayland socket enough on its own. A platform named in QT_QPA_PLATFORM leaves the platform empty
// and only refuses when none of its entries can work; "wayland" without WAYLAND_DISPLAY is checked
// as "wayland-0".
TEST(WindowSystem, ChoosesXThenWaylandAndHonoursTheNamedPlatform) {
    struct Case {
        const char* qpa;
        const char* x;
        const char* wayland;
        bool socket;
        const char* platform; // set for Qt; "" leaves the environment alone
        // Each must be in the refusal; none for a start.
        std::vector<const char*> refusal;
    };
    const Case cases[] = {
        {"", "", "", false, "", {"DISPLAY is not set", "WAYLAND_DISPLAY is not set"}},
        {"", "good", "", false, "xcb", {}},
        {"", "good", "good", false, "xcb", {}},
        {"", "", "good", false, "wayland", {}},
        {"", ":97", "good", false, "wayland", {}},
        {"", ":97", "", false, "", {"cannot reach :97", "WAYLAND_DISPLAY is not set"}},
        {"", ":97", "wl-9", false, "", {"cannot reach :97", "cannot reach wl-9"}},
        {"", "", "", true, "wayland", {}},
        {"wayland", "good", "", false, "", {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY is not set"}},
        {"wayland", "", "", false, "", {"WAYLAND_DISPLAY is not set", "cannot reach wayland-0"}},
        {"wayland", "", "", true, "", {}},
        {"wayland-egl", "", "good", false, "", {}},
        {"xcb", "", "good", false, "", {"QT_QPA_PLATFORM", "DISPLAY is not set"}},
        {"xcb:nograb", "good", "", false, "", {}},
        {"offscreen", "", "", false, "", {}},
        {"wayland;xcb", "good", "wl-9", false, "", {}},
        {"wayland;xcb", "", "wl-9", false, "", {"cannot reach wl-9", "DISPLAY is not set"}},
    };
    for (const Case& c : cases) {
        DisplayEnvironment environment;
        environment.qpaPlatform = c.qpa;
        environment.x11Display = c.x;
        environment.waylandDisplay = c.wayland;
        environment.waylandSocket = c.socket;
        environment.xProblem = fakeProblem;
        environment.waylandProblem = fakeProblem;
        const WindowSystemChoice choice = chooseWindowSystem(environment);
        // Names the environment in each failure message, since one loop runs every case.
        const std::string where = std::string("QT_QPA_PLATFORM=") + c.qpa + " DISPLAY=" + c.x +
                                  " WAYLAND_DISPLAY=" + c.wayland;
        EXPECT_EQ(choice.platform.toStdString(), c.platform) << where;
        EXPECT_EQ(choice.refusal.isEmpty(), c.refusal.empty())
            << where << ": " << choice.refusal.toStdString();
        // The refusal must fit on a single line.
        EXPECT_EQ(choice.refusal.count('\n'), 0) << where;
        for (const char* part : c.refusal) {
            EXPECT_TRUE(choice.refusal.contains(part))
                << where << ": " << choice.refusal.toStdString();
        }
    }
}

// A real listening socket is made so the check connects to something. A bare name is found under
// XDG_RUNTIME_DIR and a full path is used as given, with or without that variable.
TEST(WindowSystem, FindsTheWaylandSocketAsTheClientLibraryDoes) {
    QTemporaryDir folder;
    const QByteArray path = folder.filePath(QStringLiteral("wl-test")).toLocal8Bit();
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(fd, 4), 0);

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    EXPECT_EQ(waylandDisplayProblem("wl-test"), QByteArray());
    EXPECT_EQ(waylandDisplayProblem(path), QByteArray());
    EXPECT_TRUE(waylandDisplayProblem("wl-none").contains("cannot connect"));
    // A file that is not a socket answers nothing either.
    EXPECT_FALSE(waylandDisplayProblem(folder.path().toLocal8Bit()).isEmpty());
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(waylandDisplayProblem("wl-test").contains("XDG_RUNTIME_DIR is not set"));
    EXPECT_EQ(waylandDisplayProblem(path), QByteArray());
    qputenv("XDG_RUNTIME_DIR", runtime);
    close(fd);
}

} // namespace
