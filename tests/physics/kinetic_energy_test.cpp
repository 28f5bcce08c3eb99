/*
 * Checks that kineticEnergy returns half the sum of the squared momenta of a list of spheres. Each
 * case builds its spheres at the origin with movingAt and compares for exact equality, so every
 * expected value is an exact double.
 */
#include "kinetic_energy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QVSphere movingAt(float px, float py, float pz) {
    const float position[3] = {0, 0, 0};
    const float momentum[3] = {px, py, pz};
    return QVSphere(position, momentum, 1);
}

// Worked values: (3,4,0) gives (9 + 16) / 2 = 12.5, and each sign-case sphere gives 1 + 4 + 4 = 9,
// so the pair gives 18 / 2 = 9.
TEST(KineticEnergy, HalfTheSumOfTheSquaredMomenta) {
    struct Case {
        const char* name;
        std::vector<QVSphere> spheres;
        double energy;
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"at rest", {movingAt(0, 0, 0), movingAt(0, 0, 0)}, 0},
        {"one", {movingAt(3, 4, 0)}, 12.5},
        {"signs do not matter", {movingAt(-1, 2, -2), movingAt(1, -2, 2)}, 9},
        // At the momentum limit the float square would overflow; the double sum does not.
        {"at the limit", {movingAt(momentumLimit, -momentumLimit, momentumLimit)}, 1.5e12},
        {"tiny", {movingAt(1e-20f, 0, 0)}, 0.5 * double{1e-20f} * double{1e-20f}},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ with no tolerance, so the sum must land on these exact doubles.
        EXPECT_EQ(kineticEnergy(c.spheres), c.energy) << c.name;
    }
}

} // namespace
