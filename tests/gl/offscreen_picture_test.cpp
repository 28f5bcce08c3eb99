// brellum-sim's offscreen pictures against the window's: the same scene, the same size, the
// same frame, drawn once in the window and once by brellum-sim without a display.
#include "../support/process_run.h"
#include "arena_fixture.h"
#include "scene.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

// The back buffer as an image, top row first.
QImage windowPicture(int width, int height) {
    const std::vector<unsigned char> rgba = backBufferRgba();
    return QImage(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888)
        .mirrored()
        .convertToFormat(QImage::Format_RGB888);
}

// Pixels that differ between two pictures of one size, and the largest difference.
struct Difference {
    int pixels = 0;
    int largest = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.pixels += most > 0;
            d.largest = std::max(d.largest, most);
        }
    }
    return d;
}

struct SceneCase {
    const char* name;
    int spheres;
    bool textured;
    float radius;
    bool chase;
    std::optional<SceneView> view;
};

TEST(OffscreenPicture, SameAsTheWindowsPictureOfTheSameScene) {
    const SceneCase cases[] = {
        {"fresh start, plain", 100, false, 1, false, std::nullopt},
        {"300 planets", 300, true, 2.5f, false, std::nullopt},
        {"chase mid-glide, turned view", 150, false, 1.5f, true, SceneView{35, -20, 140}},
        {"textured chase", 60, true, 4, true, SceneView{-60, 30, 80}},
    };
    const QTemporaryDir dir;
    for (const SceneCase& c : cases) {
        Simulation scene;
        scene.numberAdjust(c.spheres);
        scene.radiusAdjust(c.radius);
        scene.toggleColorMapping(c.textured);
        scene.advance(40);
        scene.toggleCameraFollow(c.chase);
        const std::string path = dir.filePath("scene.json").toStdString();
        std::ofstream(path) << sceneText(scene, c.view);

        // A new window each time: the plain spheres take the tint of whichever planet the
        // window bound last, and brellum-sim starts as a new window does.
        const auto arena = showArena(buildResourceFolder(), 400, 400);
        // The chase glides from the frame that switched it on; one frame in, it is mid-glide.
        arena->restore(scene, orbitOf(c.view));
        arena->renderFrame();
        const QImage shown = windowPicture(400, 400);

        const QString pictures = dir.filePath(QStringLiteral("pictures"));
        const ProcessResult r =
            runCommand("env -u DISPLAY " + std::string(BRELLUM_SIM_PATH) + " --load " + path +
                       " --frames 1 --size 400x400 --png " + pictures.toStdString());
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.name;
        const QImage drawn(QDir(pictures).filePath(QStringLiteral("frame-000041.png")));
        ASSERT_FALSE(drawn.isNull()) << c.name;
        ASSERT_EQ(drawn.size(), shown.size()) << c.name;
        // Mesa's software rasteriser gives textured fragments in a window and in a pbuffer a
        // shade that may differ in the last bit (at most 1 in 255, in a few percent of the
        // pixels; nothing else moves). Anything more is a different picture: a different
        // tint, camera, glide or sphere differs by far more than that.
        const Difference d = difference(drawn, shown);
        EXPECT_LE(d.largest, 1) << c.name << ": " << d.pixels << " pixels differ";
        EXPECT_LT(d.pixels, 400 * 400 / 10) << c.name;
        QDir(pictures).removeRecursively();
    }
}

} // namespace
