#pragma once
// brellum-sim's picture of a dipole, read back: two opposite spheres at rest on the y axis, +1
// at y = -20 and -1 at y = +20, with the interaction off so that they stay. The home view looks
// along x with y up: in a 400 x 400 picture the positive sphere stands below the centre, the
// negative one as far above it.
#include "../support/process_run.h"
#include "scene.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

inline std::string dipoleScene(float radius) {
    Simulation sim;
    sim.numberAdjust(2);
    const float momentum[3] = {0, 0, 0};
    const float below[3] = {0, -20, 0}, above[3] = {0, 20, 0};
    sim.sphereArray[0] = QVSphere(below, momentum, 1);
    sim.sphereArray[1] = QVSphere(above, momentum, -1);
    sim.fieldAdjust(0);
    sim.radiusAdjust(radius);
    return sceneText(sim, std::nullopt);
}

// brellum-sim's options that it refuses, with what its one line of refusal mentions.
struct RefusedOptions {
    const char* args;
    const char* mentions;
};

// Each run with pictures asked for: refused with exit status 2 in one line naming the fault.
template <std::size_t N> void expectRefused(const RefusedOptions (&cases)[N]) {
    const QTemporaryDir dir;
    const std::string pictures = " --png " + dir.filePath("p").toStdString();
    for (const RefusedOptions& c : cases) {
        const ProcessResult r =
            runCommand(std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH + " " + c.args + pictures);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    }
}

class DipolePictureTest : public ::testing::Test {
  protected:
    // Spheres of `radius`; every picture is drawn with `options` besides its own.
    explicit DipolePictureTest(float radius = 1, std::string options = {})
        : radius_(radius), options_(std::move(options)) {}
    void SetUp() override { std::ofstream(path("dipole.json")) << dipoleScene(radius_); }
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    // The picture of the scene's next frame, 400 x 400, drawn with `options`.
    QImage picture(const std::string& options) {
        QDir(dir_.filePath("pictures")).removeRecursively();
        const ProcessResult r =
            runCommand(std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH + " --load " +
                       path("dipole.json") + " --frames 1 --size 400x400 --png " +
                       path("pictures") + " " + options_ + " " + options);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const QDir pictures(dir_.filePath("pictures"));
        const QStringList files = pictures.entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1);
        return files.isEmpty() ? QImage()
                               : QImage(pictures.filePath(files.first()))
                                     .convertToFormat(QImage::Format_RGB888);
    }

  private:
    QTemporaryDir dir_;
    float radius_;
    std::string options_;
};
