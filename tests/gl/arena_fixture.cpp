/*
 * Helpers for the GL tests: showing an arena and waiting until GL has caught up with its size,
 * capturing standard error, writing planet images, reading back pixels, trimming a simulation to
 * one sphere, and a fixture that loads the real window. showArena shows the arena, waits for its
 * surface to be exposed, then calls waitForBackBufferToFit, which presents and probes with
 * backBufferFitsView until the back buffer matches the view. CapturedStderr points file descriptor
 * 2 at a temporary file until restore runs; text() and the destructor both restore first.
 */
#include "arena_fixture.h"

#include "picture_readback.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "../support/file_text.h"
#include "../support/wait_until.h"
#include "app_runner.h"
#include "arena_surface.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

QString buildResourceFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("resources"));
}

std::unique_ptr<BrellumArena> showArena(const QString& resourceFolder, int width, int height) {
    auto arena = std::make_unique<BrellumArena>(nullptr, resourceFolder);
    // The view is the arena inside its focus frame.
    const int frame = 2 * BrellumArena::focusFrameWidth;
    // A 400 x 400 view asks for 400 plus twice the frame width on each side.
    arena->resize(width + frame, height + frame);
    arena->show();
    // ADD_FAILURE records the failure but carries on, so the arena is still returned and the test
    // reports its own checks too.
    if (!waitUntil([&arena] { return arena->surface()->isExposed(); })) {
        ADD_FAILURE() << "the arena's view was never shown";
    }
    if (!waitForBackBufferToFit(*arena)) {
        ADD_FAILURE() << "the view's back buffer never took the view's size";
    }
    return arena;
}

bool backBufferFitsView(BrellumArena& arena) {
    ArenaSurface* surface = arena.surface();
    surface->makeCurrent();
    // Sizes are in device pixels: a 400-wide surface at a ratio of 1.5 gives 600.
    const int width = qRound(surface->width() * surface->devicePixelRatio());
    const int height = qRound(surface->height() * surface->devicePixelRatio());
    // The clear colour is saved and put back, so the magenta probe clear does not become the
    // arena's clear colour for later frames.
    GLfloat clearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glReadBuffer(GL_BACK);
    // A read outside the buffer leaves the bytes it was given as they were.
    const auto cleared = [](int x, int y) {
        unsigned char rgba[4] = {7, 7, 7, 7};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0] == 255 && rgba[1] == 0 && rgba[2] == 255;
    };
    // The buffer fits when its last pixel inside is magenta and the pixels just past the right and
    // top edges are not; for 400 x 400, (399, 399) must be cleared while (400, 399) and (399, 400)
    // keep their 7s.
    return cleared(width - 1, height - 1) && !cleared(width, height - 1) &&
           !cleared(width - 1, height);
}

bool waitForBackBufferToFit(BrellumArena& arena) {
    // A swap has GL look up the window's size.
    return waitUntil([&arena] {
        // Presenting before each probe gives the window system a chance to resize the buffers.
        arena.surface()->present();
        return backBufferFitsView(arena);
    });
}

CapturedStderr::CapturedStderr() {
    // mkstemp overwrites the X's in place, so the path is read from the array only after the call.
    char name[] = "/tmp/brellum-stderr-XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    // Flushing first sends anything already buffered to the old standard error rather than into
    // the file.
    std::fflush(stderr);
    savedFd_ = dup(2);
    // Descriptor 2 now holds the file open, so the descriptor from mkstemp can be closed.
    dup2(fd, 2);
    close(fd);
}

void CapturedStderr::restore() {
    // restored_ lets both text() and the destructor call this, while savedFd_ is put back and
    // closed only once.
    if (!restored_) {
        std::fflush(stderr);
        dup2(savedFd_, 2);
        close(savedFd_);
        restored_ = true;
    }
}

CapturedStderr::~CapturedStderr() {
    restore();
    unlink(path_.c_str());
}

std::string CapturedStderr::text() {
    // Restoring before reading ends the capture, so anything written after text() goes to the real
    // standard error.
    restore();
    return fileText(path_);
}

PlanetFolder::PlanetFolder() = default;

void PlanetFolder::write(const QString& name, const QImage& image, const char* format) {
    image.save(file(name), format, 100);
}

void PlanetFolder::writeBytes(const QString& name, const QByteArray& bytes) {
    QFile out(file(name));
    out.open(QFile::WriteOnly);
    out.write(bytes);
}

QImage solidImage(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

QColor backBufferPixel(int x, int y) {
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2]);
}

std::vector<unsigned char> backBufferRgba() {
    render::FramePixels pixels;
    render::readFramePixels(pixels);
    return std::move(pixels.rgba);
}

void isolateSphere(Simulation& sim, const float position[3], const float momentum[3], int charge) {
    // Sphere 0 is the only one left, and the camera is set to follow it.
    sim.numberAdjust(1);
    QVSphere& sphere = sim.sphereArray[0];
    sphere.setX(position[0], position[1], position[2], momentum[0], momentum[1], momentum[2]);
    sphere.setCharge(static_cast<float>(charge));
    sim.sphereToFollow = 0;
}

void ShownWindow::SetUp() {
    QString error;
    // The window is owned through window_; on failure, error holds the reason printed by the
    // assertion.
    window_.reset(loadBrellumWindow(buildResourceFolder(), error));
    ASSERT_NE(window_, nullptr) << error.toStdString();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), kPatienceMs));
    arena_ = arenaOf(window_.get());
    sim_ = arena_->simulation();
}
