// The field, potential and energies as readouts: closed forms, the potential's gradient, the
// energies by hand, and a run whose total energy holds between close encounters.
#include "field.h"
#include "run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

QVSphere sphereAt(float x, float y, float z, float charge, float px = 0, float py = 0,
                  float pz = 0) {
    const float position[3] = {x, y, z};
    const float momentum[3] = {px, py, pz};
    return QVSphere(position, momentum, charge);
}

TEST(Field, ClosedFormsOfOneChargeAndOfTwoOppositeOnes) {
    // One charge of 2 at the origin, seen from 5 away: |F| = 2/5 along the way out, V = -2 ln 5.
    const std::vector<QVSphere> one = {sphereAt(0, 0, 0, 2)};
    const double p[3] = {3, 4, 0};
    const FieldAtPoint single = fieldAt(one, p);
    EXPECT_DOUBLE_EQ(single.field[0], 2 * 3 / 25.0);
    EXPECT_DOUBLE_EQ(single.field[1], 2 * 4 / 25.0);
    EXPECT_DOUBLE_EQ(single.field[2], 0);
    EXPECT_DOUBLE_EQ(single.potential, -2 * std::log(5.0));
    // +1 at x = -3, -1 at x = +3: on their midline the field points from + to -, of size
    // 2d / (d^2 + y^2), and the potential is 0.
    const std::vector<QVSphere> dipole = {sphereAt(-3, 0, 0, 1), sphereAt(3, 0, 0, -1)};
    for (const double y : {0.0, 4.0, -20.0}) {
        const double m[3] = {0, y, 0};
        const FieldAtPoint mid = fieldAt(dipole, m);
        EXPECT_NEAR(mid.field[0], 6 / (9 + y * y), 1e-15) << y;
        EXPECT_NEAR(mid.field[1], 0, 1e-15);
        EXPECT_NEAR(mid.potential, 0, 1e-15);
    }
    // A sphere at the very point adds nothing, as in the interaction.
    const double centre[3] = {0, 0, 0};
    const FieldAtPoint onIt = fieldAt(one, centre);
    EXPECT_EQ(onIt.field[0], 0);
    EXPECT_EQ(onIt.potential, 0);
}

TEST(Field, ThePotentialsGradientIsMinusTheField) {
    Simulation sim;
    sim.numberAdjust(40);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> inside(-45, 45);
    const double h = 1e-5;
    for (int sample = 0; sample < 20; ++sample) {
        const double p[3] = {inside(random), inside(random), inside(random)};
        const FieldAtPoint at = fieldAt(sim.sphereArray, p);
        for (int k = 0; k < 3; ++k) {
            double up[3] = {p[0], p[1], p[2]};
            double down[3] = {p[0], p[1], p[2]};
            up[k] += h;
            down[k] -= h;
            const double slope = (fieldAt(sim.sphereArray, up).potential -
                                  fieldAt(sim.sphereArray, down).potential) /
                                 (2 * h);
            EXPECT_NEAR(-slope, at.field[k], 1e-6 * (1 + std::abs(at.field[k])))
                << "sample " << sample << " axis " << k;
        }
    }
}

TEST(Field, EnergiesOfAFewSpheresByHand) {
    const std::vector<QVSphere> three = {sphereAt(0, 0, 0, 1, 0.5f, 0, 0),
                                         sphereAt(3, 4, 0, -1, 0, 0.25f, 0),
                                         sphereAt(0, 0, 2, 2, 0, 0, -1)};
    const RunEnergies e = energiesOf(three, 10);
    EXPECT_DOUBLE_EQ(e.kinetic, 0.5 * (0.25 + 0.0625 + 1));
    const double pairs =
        1 * -1 * std::log(5.0) + 1 * 2 * std::log(2.0) + -1 * 2 * std::log(std::sqrt(29.0));
    EXPECT_NEAR(e.potential, -(10.0 / 10000.0) * pairs, 1e-15);
    EXPECT_DOUBLE_EQ(e.total, e.kinetic + e.potential);
}

// Two opposite charges far apart in the middle of the box, falling towards each other: until
// they come close, the kick-then-drift frame keeps E = K + U within a small band, while K
// grows many times over.
TEST(Field, TheTotalEnergyHoldsBetweenCloseEncounters) {
    ::Run run;
    Simulation& sim = run.sim;
    sim.numberAdjust(2);
    sim.fieldAdjust(200);
    sim.sphereArray[0] = sphereAt(-20, 0, 0, 1);
    sim.sphereArray[1] = sphereAt(20, 0, 0, -1);
    const RunEnergies start = energiesOf(sim.sphereArray, sim.fieldAdjuster);
    double largestDrift = 0;
    RunEnergies now = start;
    while (sim.sphereArray[1].x() - sim.sphereArray[0].x() > 10) {
        sim.step();
        now = energiesOf(sim.sphereArray, sim.fieldAdjuster);
        largestDrift = std::max(largestDrift, std::abs(now.total - start.total));
    }
    EXPECT_GT(now.kinetic, 0.5 * std::abs(now.potential - start.potential)) << "they fell";
    EXPECT_LT(largestDrift, 0.02 * (now.kinetic - start.kinetic));
}

} // namespace
