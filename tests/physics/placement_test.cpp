// Placing and dragging spheres: the pick ray meeting a plane, and a point kept inside the box.
#include "placement.h"

#include "camera_orbit.h"
#include "view_perspective.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Placement, ARayMeetsAPlaneOnlyAheadOfTheEyeAndNotAlongIt) {
    const double r = 1 / std::sqrt(2.0);
    struct Case {
        const char* what;
        Ray ray;
        Plane plane;
        bool meets;
        double hit[3];
    };
    const Case cases[] = {
        {"straight on", {{100, 0, 0}, {-1, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}, true, {0, 0, 0}},
        {"the normal either way",
         {{100, 0, 0}, {-1, 0, 0}},
         {{0, 5, 5}, {3, 0, 0}},
         true,
         {0, 0, 0}},
        {"slanting", {{0, 0, 0}, {r, r, 0}}, {{10, -4, 7}, {1, 0, 0}}, true, {10, 10, 0}},
        {"the eye on the plane", {{2, 3, 4}, {0, 0, 1}}, {{0, 0, 4}, {0, 0, 1}}, true, {2, 3, 4}},
        {"along the plane", {{0, 0, 0}, {0, 1, 0}}, {{10, 0, 0}, {1, 0, 0}}, false, {}},
        {"in the plane", {{10, 0, 0}, {0, 1, 0}}, {{10, 0, 0}, {1, 0, 0}}, false, {}},
        {"behind the eye", {{0, 0, 0}, {1, 0, 0}}, {{-5, 0, 0}, {1, 0, 0}}, false, {}},
        {"a plane of no direction", {{0, 0, 0}, {1, 0, 0}}, {{5, 0, 0}, {0, 0, 0}}, false, {}},
    };
    for (const Case& c : cases) {
        const auto hit = rayMeetsPlane(c.ray, c.plane);
        ASSERT_EQ(hit.has_value(), c.meets) << c.what;
        for (int k = 0; k < 3 && c.meets; ++k) {
            EXPECT_NEAR((*hit)[k], c.hit[k], 1e-12) << c.what << " axis " << k;
        }
    }
}

double dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Where a point appears in a view of `width` x `height`, projected as gluLookAt and
// gluPerspective project it (the check runs the other way from the code under test).
void projected(const ViewCamera& camera, const double p[3], double width, double height, double& x,
               double& y) {
    double f[3], s[3], u[3], toPoint[3];
    for (int k = 0; k < 3; ++k) {
        f[k] = camera.center[k] - camera.eye[k];
        toPoint[k] = p[k] - camera.eye[k];
    }
    const double fLength = std::sqrt(dot(f, f));
    for (double& v : f) {
        v /= fLength;
    }
    for (int k = 0; k < 3; ++k) {
        s[k] = f[(k + 1) % 3] * camera.up[(k + 2) % 3] - f[(k + 2) % 3] * camera.up[(k + 1) % 3];
    }
    const double sLength = std::sqrt(dot(s, s));
    for (double& v : s) {
        v /= sLength;
    }
    for (int k = 0; k < 3; ++k) {
        u[k] = s[(k + 1) % 3] * f[(k + 2) % 3] - s[(k + 2) % 3] * f[(k + 1) % 3];
    }
    const double tanHalf = std::tan(camera.fieldOfViewDegrees * M_PI / 360.0);
    const double depth = dot(toPoint, f);
    const double ndcX = dot(toPoint, s) / depth / (tanHalf * camera.aspect);
    const double ndcY = dot(toPoint, u) / depth / tanHalf;
    x = (ndcX + 1) / 2 * width - 0.5;
    y = (1 - ndcY) / 2 * height - 0.5;
}

// The ray through the pixel a point is drawn at meets the plane facing the camera through that
// point at the point itself, from any orbit and in a view of any shape: a dragged sphere stays
// under the mouse, and a sphere placed at the view's centre lands at the box's centre.
TEST(Placement, ThePixelOfAPointLeadsBackToIt) {
    CameraOrbit orbit;
    orbit.orbitBy(35, -20);
    orbit.zoomBy(2);
    const double points[][3] = {{0, 0, 0}, {10, 20, -5}, {-40, 35, 45}};
    for (const CameraPose& pose : {CameraOrbit{}.homeView(), orbit.homeView()}) {
        const ViewDirectionGuard::LookAt view = ViewDirectionGuard{}.lookAt(pose);
        for (const auto& [width, height] : {std::pair{801.0, 801.0}, {1201.0, 601.0}}) {
            const ViewCamera camera = viewCameraOf(view, width, height);
            const ViewPerspective perspective = perspectiveFor(width, height);
            EXPECT_EQ(camera.fieldOfViewDegrees, perspective.fieldOfViewDegrees);
            EXPECT_EQ(camera.aspect, perspective.aspect);
            for (const auto& point : points) {
                double x = 0, y = 0;
                projected(camera, point, width, height, x, y);
                const auto hit = rayMeetsPlane(viewRay(camera, x, y, width, height),
                                               planeFacingCamera(camera, point));
                ASSERT_TRUE(hit.has_value());
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR((*hit)[k], point[k], 1e-9)
                        << width << "x" << height << " point " << point[0] << " axis " << k;
                }
            }
        }
    }
}

TEST(Placement, APointIsKeptWhereASphereOfTheRadiusLiesInsideTheBox) {
    struct Case {
        double point[3];
        float boxWidth;
        float radius;
        float kept[3];
    };
    const Case cases[] = {
        {{10.25, -3, 0.125}, 100, 1, {10.25f, -3, 0.125f}}, // inside: untouched
        {{60, -70, 49.5}, 100, 1, {49, -49, 49}},           // each axis on its own
        {{50, -50, 50.5}, 100, 0, {50, -50, 50}},           // a point sphere reaches the wall
        {{48.5, -48.5, 0}, 100, -2, {48, -48, 0}},          // the radius as drawn: its size
        {{30, -10, 45}, 100, 60, {0, 0, 0}},                // too large to fit: the centre
        {{nan, inf, -inf}, 100, 1, {0, 49, -49}},           // no number: the centre
        {{0.1, 0, 0}, 100, 0, {0.1f, 0, 0}},                // rounded once to float
        {{-20, 30, 40}, 50, 2.5f, {-20, 22.5f, 22.5f}},     // another box
    };
    for (const Case& c : cases) {
        const std::array<float, 3> kept =
            keptInsideBox({c.point[0], c.point[1], c.point[2]}, c.boxWidth, c.radius);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(kept[k], c.kept[k]) << c.point[0] << " " << c.point[1] << " " << c.point[2]
                                          << " radius " << c.radius << " axis " << k;
        }
        // A sphere put there at rest is not sent back by the walls.
        QVSphere sphere(kept.data(), std::array<float, 3>{}.data(), 1);
        sphere.animateOneFrame(c.boxWidth);
        EXPECT_EQ(sphere.x(), kept[0]);
        EXPECT_EQ(sphere.y(), kept[1]);
        EXPECT_EQ(sphere.z(), kept[2]);
    }
}

} // namespace
