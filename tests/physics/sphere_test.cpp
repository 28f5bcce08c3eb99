/*
 * Checks QVSphere's random placement and charge drawing, its one-frame motion with reflection at
 * the box walls, and its momentum updates. The placement and charge tests share one RandomSource
 * for positions and one CLibraryRandom for charges across a loop, so each sphere depends on every
 * draw made before it. The motion and momentum tests build a sphere at the origin, set its state
 * with setX and step it with animateOneFrame(100).
 */
#include "QVSphere.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

constexpr float origin[3] = {0, 0, 0};

// Groups the three coordinates so that one EXPECT_EQ compares them; the defaulted == compares x, y
// and z, and the << below lets a failure print the triple.
struct Position {
    float x, y, z;
    bool operator==(const Position&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Position& p) {
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

TEST(SpherePlacement, SpheresOfAFreshRunLandOnTheKnownPoints) {
    RandomSource positions;
    CLibraryRandom charges;
    // Indices must rise, because next only moves forward: a sphere is compared only when k reaches
    // the next listed index.
    const std::pair<int, Position> expected[] = {
        {0, {10, 7, -44}},  {1, {40, 20, 26}},   {2, {-23, -31, -17}},
        {5, {-23, 27, 39}}, {99, {-44, 34, 26}}, {100, {14, 17, 41}},
    };
    std::size_t next = 0;
    // Every sphere from 0 to 100 is built, not only the listed ones, because each construction
    // consumes draws and the listed positions assume that every earlier sphere took its own.
    for (int k = 0; k <= 100; ++k) {
        const QVSphere sphere(2, 100.0f, 1.0f, false, positions, charges);
        if (next < std::size(expected) && expected[next].first == k) {
            EXPECT_EQ((Position{sphere.x(), sphere.y(), sphere.z()}), expected[next].second)
                << "sphere " << k;
            ++next;
        }
        // A fresh sphere starts at rest wherever it is placed.
        EXPECT_EQ(sphere.px(), 0.0f);
        EXPECT_EQ(sphere.py(), 0.0f);
        EXPECT_EQ(sphere.pz(), 0.0f);
    }
}

TEST(SpherePlacement, CoordinatesAreWholeNumbersFromMinus50To49) {
    RandomSource positions;
    CLibraryRandom charges;
    // With a side of 100, every coordinate must be whole and lie from -50, which is -side/2, up to
    // 49.
    for (int k = 0; k < 2000; ++k) {
        const QVSphere sphere(2, 100.0f, 1.0f, false, positions, charges);
        for (const float c : {sphere.x(), sphere.y(), sphere.z()}) {
            ASSERT_GE(c, -50.0f);
            ASSERT_LE(c, 49.0f);
            // Truncating to int and back leaves c unchanged only for whole numbers: 3.0 stays 3.0,
            // but 3.5 would become 3.0.
            ASSERT_EQ(c, static_cast<float>(static_cast<int>(c)));
        }
    }
}

TEST(SphereCharge, WithoutNeutralChargesNeverZero) {
    RandomSource positions;
    CLibraryRandom charges;
    std::set<int> seen;
    for (int k = 0; k < 2000; ++k) {
        seen.insert(QVSphere(2, 100.0f, 1.0f, false, positions, charges).electricCharge());
    }
    // With range 2 and no neutral charges, the set must hold exactly the four non-zero values, and
    // each must appear within 2000 draws.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 1, 2}));
}

TEST(SphereCharge, WithNeutralChargesAllFiveValuesOccur) {
    RandomSource positions;
    CLibraryRandom charges;
    std::set<int> seen;
    for (int k = 0; k < 2000; ++k) {
        seen.insert(QVSphere(2, 100.0f, 1.0f, true, positions, charges).electricCharge());
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(SphereCharge, RangesThatCouldOnlyGiveZeroStillEnd) {
    RandomSource positions;
    CLibraryRandom charges;
    // A range of 0 without neutral charges would redraw forever; it gives a charge of +-1.
    const int charge = QVSphere(0, 100.0f, 1.0f, false, positions, charges).electricCharge();
    EXPECT_TRUE(charge == 1 || charge == -1) << charge;
    // A side below one unit still places the sphere (at -side/2).
    const QVSphere tiny(2, 0.5f, 1.0f, false, positions, charges);
    EXPECT_EQ(tiny.x(), -0.25f);
}

TEST(SphereCharge, AccessorTruncatesTowardZero) {
    // Pairs of stored charge and expected integer: 1.7 gives 1 and -1.7 gives -1, so the accessor
    // truncates instead of flooring, which would give -2.
    const std::pair<float, int> cases[] = {{-1.0f, -1}, {1.7f, 1}, {-1.7f, -1}, {2.0f, 2}};
    QVSphere sphere(origin, origin, 1.0f);
    for (const auto& [field, expected] : cases) {
        sphere.setCharge(field);
        EXPECT_EQ(sphere.electricCharge(), expected) << field;
    }
}

// One row of the parameterised motion test, holding the start and expected end of position and
// momentum, each as x, y, z.
struct MotionCase {
    const char* name;
    float position[3];
    float momentum[3];
    float positionAfter[3];
    float momentumAfter[3];
};

class SphereMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(SphereMotion, OneStepWithReflection) {
    const MotionCase& c = GetParam();
    QVSphere sphere(origin, origin, 1.0f);
    sphere.setX(c.position[0], c.position[1], c.position[2], c.momentum[0], c.momentum[1],
                c.momentum[2]);
    // With the argument 100, the walls the cases probe stand at -50 and +50.
    sphere.animateOneFrame(100);
    EXPECT_EQ(sphere.x(), c.positionAfter[0]);
    EXPECT_EQ(sphere.y(), c.positionAfter[1]);
    EXPECT_EQ(sphere.z(), c.positionAfter[2]);
    EXPECT_EQ(sphere.px(), c.momentumAfter[0]);
    EXPECT_EQ(sphere.py(), c.momentumAfter[1]);
    EXPECT_EQ(sphere.pz(), c.momentumAfter[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SphereMotion,
    ::testing::Values(
        // Landing exactly on the wall is still inside: the momentum stays.
        MotionCase{"ReachesWall", {49, 0, 0}, {1, 0, 0}, {50, 0, 0}, {1, 0, 0}},
        MotionCase{"LeavesWallIsPutBack", {50, 0, 0}, {1, 0, 0}, {50, 0, 0}, {-1, 0, 0}},
        MotionCase{"ComesBackIn", {50, 0, 0}, {-1, 0, 0}, {49, 0, 0}, {-1, 0, 0}},
        MotionCase{"OvershootIsNotMirrored", {-49.5f, 0, 0}, {-2, 0, 0}, {-50, 0, 0}, {2, 0, 0}},
        MotionCase{"ThreeWallsAtOnce", {49, 49, 49}, {2, 2, 2}, {50, 50, 50}, {-2, -2, -2}},
        MotionCase{"AtRestStaysPut", {3, -4, 5}, {0, 0, 0}, {3, -4, 5}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SphereMomentum, AddForceAndReset) {
    QVSphere sphere(origin, origin, 1.0f);
    sphere.setX(1, 2, 3, 1, 1, 1);
    // Forces add straight onto the momenta: 1 + 0.5 = 1.5, 1 - 0.25 = 0.75 and 1 + 0 = 1.
    sphere.addForceX(0.5f, -0.25f, 0);
    EXPECT_EQ(sphere.px(), 1.5f);
    EXPECT_EQ(sphere.py(), 0.75f);
    EXPECT_EQ(sphere.pz(), 1.0f);
    sphere.resetMomenta();
    // After the reset, a step must leave the position where setX put it.
    sphere.animateOneFrame(100);
    EXPECT_EQ(sphere.px(), 0.0f);
    EXPECT_EQ(sphere.py(), 0.0f);
    EXPECT_EQ(sphere.pz(), 0.0f);
    EXPECT_EQ(sphere.x(), 1.0f);
    EXPECT_EQ(sphere.y(), 2.0f);
    EXPECT_EQ(sphere.z(), 3.0f);
}

TEST(SphereMomentum, StaysWithinTheLimitSoItNeverBecomesInfiniteOrNaN) {
    const float inf = std::numeric_limits<float>::infinity();
    QVSphere sphere(origin, origin, 1.0f);
    sphere.setX(0, 0, 0, 0, 0, 0);
    // Infinite forces are clamped to plus or minus momentumLimit, and 3e38 already reaches the
    // limit on z.
    sphere.addForceX(inf, -inf, 3e38f);
    EXPECT_EQ(sphere.px(), momentumLimit);
    EXPECT_EQ(sphere.py(), -momentumLimit);
    EXPECT_EQ(sphere.pz(), momentumLimit);
    // The opposite infinities turn each limit into its negative rather than NaN, and adding 3e38
    // again on z, which would overflow a float, stays at the limit.
    sphere.addForceX(-inf, inf, 3e38f); // would be inf - inf
    EXPECT_EQ(sphere.px(), -momentumLimit);
    EXPECT_EQ(sphere.py(), momentumLimit);
    EXPECT_EQ(sphere.pz(), momentumLimit);
    // A step at -momentumLimit carries x far past the wall; it ends on -50 with px reversed, so
    // the position stays finite.
    sphere.animateOneFrame(100);
    EXPECT_EQ(sphere.x(), -50.0f);
    EXPECT_EQ(sphere.px(), momentumLimit);
}

} // namespace
