#include "picking.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const ViewCamera home{{100, 0, 0}, {0, 0, 0}, {0, 1, 0}, 80, 1};

QVSphere at(float x, float y, float z) {
    const float position[3] = {x, y, z};
    const float still[3] = {0, 0, 0};
    return QVSphere(position, still, 1);
}

// Where a point appears in a view of `width` x `height`, by the same projection gluPerspective
// makes (the check runs the other way from the code under test).
void projected(const ViewCamera& camera, const double p[3], double width, double height, double& x,
               double& y) {
    // Home view only: the eye on +x looking at the origin; screen right is -z, up is +y.
    const double depth = camera.eye[0] - p[0];
    const double tanHalf = std::tan(camera.fieldOfViewDegrees * M_PI / 360.0);
    const double ndcX = (-p[2] / depth) / (tanHalf * camera.aspect);
    const double ndcY = (p[1] / depth) / tanHalf;
    x = (ndcX + 1) / 2 * width - 0.5;
    y = (1 - ndcY) / 2 * height - 0.5;
}

TEST(Picking, TheRayThroughASpheresPixelPicksIt) {
    const std::vector<QVSphere> spheres = {at(0, 0, 0), at(10, 20, -30), at(-40, -35, 45)};
    for (const auto& [width, height] : {std::pair{800.0, 800.0}, {640.0, 400.0}}) {
        for (std::size_t i = 0; i < spheres.size(); ++i) {
            const double p[3] = {spheres[i].x(), spheres[i].y(), spheres[i].z()};
            double x = 0, y = 0;
            projected(home, p, width, height, x, y);
            EXPECT_EQ(pickSphere(viewRay(home, x, y, width, height), spheres, 1),
                      static_cast<int>(i))
                << "sphere " << i << " in " << width << "x" << height;
        }
    }
}

TEST(Picking, EmptySpaceTheNearestAndWhatIsBehindTheEye) {
    const Ray centre = viewRay(home, 399.5, 399.5, 800, 800);
    EXPECT_NEAR(centre.direction[0], -1, 1e-12);
    EXPECT_EQ(pickSphere(centre, {at(0, 30, 0)}, 1), -1) << "nothing on the ray";
    EXPECT_EQ(pickSphere(centre, {at(-20, 0, 0), at(30, 0, 0), at(0, 0, 0)}, 1), 1) << "nearest";
    EXPECT_EQ(pickSphere(centre, {at(50, 0.9f, 0)}, 1), 0) << "within the drawn radius";
    EXPECT_EQ(pickSphere(centre, {at(50, 1.1f, 0)}, 1), -1) << "just outside it";
    EXPECT_EQ(pickSphere(centre, {at(50, 1.1f, 0)}, 2), 0) << "a larger radius reaches it";
    const ViewCamera inside{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 80, 1};
    EXPECT_EQ(pickSphere(viewRay(inside, 399.5, 399.5, 800, 800), {at(5, 0, 0), at(0, 0, 0)}, 1),
              -1)
        << "behind the eye, and the sphere the eye is in";
}

} // namespace
