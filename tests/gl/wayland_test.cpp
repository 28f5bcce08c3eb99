// The real program on a Wayland compositor of its own (headless Weston), without X: the
// picture is taken by the compositor itself, so it holds what really reached the screen.
#include "../support/lit_pixels.h"
#include "../support/wait_until.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const char* const kSocket = "brellum-test-wayland";

// A headless Weston with its own socket in its own runtime folder, ended with the test.
class PrivateWeston {
  public:
    // Empty when it runs; otherwise why it could not start.
    QString start() {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty()) {
            return QStringLiteral("weston is not installed (scripts/install-deps installs it)");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // Weston's own desktop: its wallpaper and panel hold no large black area. --debug lets
        // the screenshooter in; the pixman renderer needs no GPU.
        process_.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                QStringLiteral("--socket=") + kSocket,
                                QStringLiteral("--use-pixman"), QStringLiteral("--debug"),
                                QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                                QStringLiteral("--width=1024"), QStringLiteral("--height=768")});
        if (!process_.waitForStarted(kPatienceMs)) {
            return QStringLiteral("weston cannot start here: ") + process_.errorString();
        }
        const QString socket = runtime_.filePath(kSocket);
        waitUntil(
            [&] { return process_.state() != QProcess::Running || QFileInfo::exists(socket); });
        if (process_.state() != QProcess::Running || !QFileInfo::exists(socket)) {
            return QStringLiteral("weston cannot start here: ") +
                   QString::fromLocal8Bit(process_.readAll()).trimmed();
        }
        return {};
    }

    ~PrivateWeston() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000)) {
                process_.kill();
                process_.waitForFinished();
            }
        }
    }

    // The environment of a client of this compositor, with no X display to fall back on.
    QProcessEnvironment clientEnvironment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        return environment;
    }

    // The whole output as the compositor shows it; null if the screenshooter fails.
    QImage screenshot() {
        QDir folder(shots_.path());
        for (const QString& old : folder.entryList(QDir::Files)) {
            folder.remove(old);
        }
        QProcess shooter;
        shooter.setProcessEnvironment(clientEnvironment());
        shooter.setWorkingDirectory(shots_.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        if (!shooter.waitForFinished(kPatienceMs) || shooter.exitCode() != 0) {
            return {};
        }
        const QStringList shots = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first()));
    }

  private:
    QTemporaryDir runtime_;
    QTemporaryDir shots_;
    QProcess process_;
};

// The view: the rows and columns that are mostly black (the text of the controls is black
// too, but thin). Empty if there is no such area: the view blank, or its picture blended with
// the window's grey.
QRect blackArea(const QImage& image) {
    std::vector<int> rows(static_cast<std::size_t>(image.height()));
    std::vector<int> columns(static_cast<std::size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < 24) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    const auto span = [](const std::vector<int>& counts, int least) {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
            if (counts[static_cast<std::size_t>(i)] >= least) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair{first, last};
    };
    const auto [top, bottom] = span(rows, image.width() / 4);
    const auto [left, right] = span(columns, image.height() / 4);
    if (top < 0 || left < 0) {
        return {};
    }
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    int black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            black += c.red() + c.green() + c.blue() < 24;
        }
    }
    return black * 2 > area.width() * area.height() ? area : QRect();
}

TEST(Wayland, StartsWithoutXAndTheCompositorShowsTheMovingPicture) {
    PrivateWeston weston;
    if (const QString why = weston.start(); !why.isEmpty()) {
        GTEST_SKIP() << why.toStdString();
    }
    QProcess brellum;
    brellum.setProcessEnvironment(weston.clientEnvironment());
    brellum.start(BRELLUM_PATH, {});
    ASSERT_TRUE(brellum.waitForStarted(kPatienceMs));

    // The view is mostly black, with the spheres lit in it, and its picture changes from one
    // screenshot to the next: frames keep reaching the compositor.
    QImage first, shown;
    QRect view;
    int lit = 0;
    const bool moving = waitUntil([&] {
        if (brellum.state() != QProcess::Running) {
            return true;
        }
        shown = weston.screenshot();
        view = shown.isNull() ? QRect() : blackArea(shown);
        lit = view.isEmpty() ? 0 : litPixels(shown, view, 60);
        if (lit < 500 || lit > view.width() * view.height() / 4) {
            first = QImage();
            return false;
        }
        if (first.isNull()) {
            first = shown;
            return false;
        }
        return first.copy(view) != shown.copy(view);
    });
    if (!shown.isNull()) {
        QDir().mkpath(SCREENSHOT_DIR);
        shown.save(QString(SCREENSHOT_DIR) + "/wayland.png");
    }
    EXPECT_EQ(brellum.state(), QProcess::Running) << brellum.readAllStandardError().toStdString();
    EXPECT_FALSE(view.isEmpty()) << "no black view on the compositor's output";
    EXPECT_GT(view.width(), 300);
    EXPECT_GT(lit, 500) << "too little drawn";
    EXPECT_TRUE(moving) << "the picture does not move";
    // The view is opaque in the compositor's output too, or a screenshot would show it faded.
    int translucent = 0;
    for (int y = view.top(); y <= view.bottom(); ++y) {
        for (int x = view.left(); x <= view.right(); ++x) {
            translucent += shown.pixelColor(x, y).alpha() < 255;
        }
    }
    EXPECT_EQ(translucent, 0);

    brellum.terminate();
    if (!brellum.waitForFinished(kPatienceMs)) {
        brellum.kill();
        brellum.waitForFinished();
    }
    EXPECT_EQ(brellum.readAllStandardOutput(), QByteArray());
}

} // namespace
