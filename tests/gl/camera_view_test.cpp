// What the camera shows, read back from GL's own matrices after a real frame.
#include "arena_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Matrix = std::array<GLfloat, 16>; // column-major, as GL hands it out

Matrix currentMatrix(GLenum which) {
    Matrix m{};
    glGetFloatv(which, m.data());
    return m;
}

// The eye of a viewing transform [R | t]: -R^T t.
std::array<float, 3> eyeOf(const Matrix& modelView) {
    std::array<float, 3> eye{};
    for (int j = 0; j < 3; ++j) {
        for (int r = 0; r < 3; ++r) {
            eye[j] -= modelView[j * 4 + r] * modelView[12 + r];
        }
    }
    return eye;
}

TEST_F(ShownArena, TheChaseEyeComesFromTheMomentumBeforeTheFramesPush) {
    // Two like charges one unit apart, at rest: this frame pushes sphere 0 by (-0.001, 0, 0).
    // Read after the push, the locked chase would put the eye 50 momenta behind, at x = 0.05.
    sim_->numberAdjust(2);
    sim_->sphereArray[0] =
        QVSphere(std::array{0.0f, 0.0f, 0.0f}.data(), std::array{0.0f, 0.0f, 0.0f}.data(), 1);
    sim_->sphereArray[1] =
        QVSphere(std::array{1.0f, 0.0f, 0.0f}.data(), std::array{0.0f, 0.0f, 0.0f}.data(), 1);
    sim_->chaseSphere = true;
    sim_->stepsToGo = 0;
    sim_->sphereToFollow = 0;
    arena_->drawRect();
    const std::array<float, 3> eye = eyeOf(currentMatrix(GL_MODELVIEW_MATRIX));
    EXPECT_NEAR(eye[0], 0.0f, 1e-5);
    EXPECT_NEAR(eye[1], 0.0f, 1e-5);
    EXPECT_NEAR(eye[2], 0.0f, 1e-5);
    EXPECT_LT(sim_->sphereArray[0].px(), 0.0f) << "the frame did push the sphere";
}

TEST_F(ShownArena, TheWholeBoxStaysInViewAtTheFarthestZoomFromEveryOrbit) {
    arena_->orbit().zoomBy(-100); // as far out as the zoom goes
    ASSERT_EQ(arena_->orbit().distance(), CameraOrbit::maxDistance);
    for (double pitch : {-CameraOrbit::maxPitch, -45.0, 0.0, 30.0, CameraOrbit::maxPitch}) {
        for (double yaw = 0; yaw < 360; yaw += 30) {
            arena_->orbit().reset();
            arena_->orbit().zoomBy(-100);
            arena_->orbit().orbitBy(yaw, pitch);
            arena_->renderFrame();
            const Matrix projection = currentMatrix(GL_PROJECTION_MATRIX);
            const Matrix modelView = currentMatrix(GL_MODELVIEW_MATRIX);
            for (int corner = 0; corner < 8; ++corner) {
                const double p[4] = {corner & 1 ? 51.0 : -51.0, corner & 2 ? 51.0 : -51.0,
                                     corner & 4 ? 51.0 : -51.0, 1.0};
                double eye[4] = {}, clip[4] = {};
                for (int r = 0; r < 4; ++r) {
                    for (int c = 0; c < 4; ++c) {
                        eye[r] += modelView[c * 4 + r] * p[c];
                    }
                }
                for (int r = 0; r < 4; ++r) {
                    for (int c = 0; c < 4; ++c) {
                        clip[r] += projection[c * 4 + r] * eye[c];
                    }
                }
                for (int k = 0; k < 3; ++k) {
                    EXPECT_LE(std::abs(clip[k]), clip[3]) << "corner " << corner << " axis " << k
                                                          << " yaw " << yaw << " pitch " << pitch;
                }
            }
        }
    }
    // Back at the written distance, the written projection is back too.
    arena_->orbit().reset();
    arena_->renderFrame();
    const Matrix projection = currentMatrix(GL_PROJECTION_MATRIX);
    const double near = 0.1, far = 200.0;
    EXPECT_NEAR(projection[10], -(far + near) / (far - near), 1e-6);
    EXPECT_NEAR(projection[14], -2 * far * near / (far - near), 1e-6);
}

} // namespace
