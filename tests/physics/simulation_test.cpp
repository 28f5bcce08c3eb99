/*
 * Checks the Simulation on its own: its starting values; how numberAdjust grows, shrinks and
 * clamps the sphere count while redrawing the followed sphere; the chase and colour switches; a
 * reset step that moves each sphere by its own push; and the range of steps per frame. The
 * expected random pick comes from a freshly made CLibraryRandom, so these tests rely on the
 * simulation's own draw yielding the same first value.
 */
#include "simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Plain values with a defaulted ==, so two snapshots compare exactly, field by field.
struct SphereSnapshot {
    float x, y, z, px, py, pz;
    int charge;
    bool operator==(const SphereSnapshot&) const = default;
};

// Reads only the first count spheres; count must not exceed the array size.
std::vector<SphereSnapshot> snapshot(const Simulation& sim, std::size_t count) {
    std::vector<SphereSnapshot> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const QVSphere& s = sim.sphereArray[i];
        rows.push_back({s.x(), s.y(), s.z(), s.px(), s.py(), s.pz(), s.electricCharge()});
    }
    return rows;
}

class SimulationTest : public ::testing::Test {};

TEST_F(SimulationTest, StartingState) {
    const Simulation sim;
    EXPECT_EQ(sim.sphereArray.size(), 100u);
    EXPECT_EQ(sim.numberOfSpheres, 100);
    EXPECT_EQ(sim.sphereToFollow, 0);
    EXPECT_FALSE(sim.chaseSphere);
    EXPECT_FALSE(sim.colorMapping);
    EXPECT_EQ(sim.arrowLengthener, 5.0f);
    EXPECT_EQ(sim.fieldAdjuster, 10.0f);
    EXPECT_EQ(sim.sphereRadius, 1.0f);
    EXPECT_EQ(sim.boxWidth, 100.0f);
    // The glide counter starts at 200, the same value that switching on the chase restores.
    EXPECT_EQ(sim.stepsToGo, 200.0f);
    for (const auto& row : sim.arrowHead) {
        EXPECT_EQ(row[0], 0.0f);
        EXPECT_EQ(row[1], 0.0f);
        EXPECT_EQ(row[2], 0.0f);
    }
    EXPECT_EQ(sim.sphereArray[99].x(), -44.0f);
}

TEST_F(SimulationTest, GrowingAppendsNewSpheresAndKeepsTheOld) {
    Simulation sim;
    sim.sphereToFollow = 42;
    // One step first, so the kept spheres have moved and growing is shown to keep positions that
    // are no longer the starting ones.
    sim.step();
    const auto before = snapshot(sim, 100);
    sim.numberAdjust(150);
    EXPECT_EQ(sim.numberOfSpheres, 150);
    EXPECT_EQ(sim.sphereArray.size(), 150u);
    EXPECT_EQ(snapshot(sim, 100), before);
    // Growing leaves the followed sphere as it was; shrinking, in the next test, redraws it.
    EXPECT_EQ(sim.sphereToFollow, 42);
    // The first added sphere is the 101st of the run.
    EXPECT_EQ(sim.sphereArray[100].x(), 14.0f);
    EXPECT_EQ(sim.sphereArray[100].y(), 17.0f);
    EXPECT_EQ(sim.sphereArray[100].z(), 41.0f);
}

TEST_F(SimulationTest, ShrinkingPicksTheFollowedSphereAmongThoseThatStay) {
    struct Case {
        int requested, count;
    };
    // Ten and one are kept as given, while 0 and -5 are raised to 1, so at least one sphere always
    // remains. With a count of 1 the pick rand() % 1 is always 0.
    for (const Case c : {Case{10, 10}, Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        Simulation sim;
        const auto before = snapshot(sim, static_cast<std::size_t>(c.count));
        const int expectedPick = CLibraryRandom().rand() % c.count;
        sim.numberAdjust(c.requested);
        EXPECT_EQ(sim.numberOfSpheres, c.count) << c.requested;
        EXPECT_EQ(sim.sphereArray.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(sim.sphereToFollow, expectedPick);
        EXPECT_EQ(snapshot(sim, static_cast<std::size_t>(c.count)), before);
    }
}

TEST_F(SimulationTest, SameCountStillPicksAnew) {
    Simulation sim;
    sim.sphereToFollow = 77;
    // Asking for the current count still draws a new pick: 77 is replaced by rand() % 100.
    const int expectedPick = CLibraryRandom().rand() % 100;
    sim.numberAdjust(100);
    EXPECT_EQ(sim.sphereArray.size(), 100u);
    EXPECT_EQ(sim.sphereToFollow, expectedPick);
}

TEST_F(SimulationTest, CountIsClampedTo300AndNewSpheresGetArrows) {
    Simulation sim;
    // Counts above 300 are clamped, both on the first request and on the next.
    sim.numberAdjust(301);
    EXPECT_EQ(sim.numberOfSpheres, 300);
    EXPECT_EQ(sim.sphereArray.size(), 300u);
    sim.numberAdjust(400);
    EXPECT_EQ(sim.sphereArray.size(), 300u);
    // Sphere 299 is one of the added spheres; its arrow head is filled in by the force pass, so it
    // is not zero.
    sim.calculateInteractiveForces();
    const float* last = sim.arrowHead[299];
    EXPECT_TRUE(last[0] != 0 || last[1] != 0 || last[2] != 0);
}

TEST_F(SimulationTest, ChaseCameraSwitch) {
    Simulation sim;
    sim.stepsToGo = 37;
    // Switching the chase on restarts the glide at 200 and picks a sphere in 0..99.
    sim.toggleCameraFollow(1);
    EXPECT_TRUE(sim.chaseSphere);
    EXPECT_EQ(sim.stepsToGo, 200.0f);
    EXPECT_GE(sim.sphereToFollow, 0);
    EXPECT_LT(sim.sphereToFollow, 100);
    const int followed = sim.sphereToFollow;
    sim.stepsToGo = 12;
    // Switching it off keeps the followed sphere and leaves the glide counter where it was.
    sim.toggleCameraFollow(0);
    EXPECT_FALSE(sim.chaseSphere);
    EXPECT_EQ(sim.sphereToFollow, followed);
    EXPECT_EQ(sim.stepsToGo, 12.0f);
    // A non-zero argument such as 2 turns colour mapping on; 0 turns it off.
    sim.toggleColorMapping(2);
    EXPECT_TRUE(sim.colorMapping);
    sim.toggleColorMapping(0);
    EXPECT_FALSE(sim.colorMapping);
}

TEST_F(SimulationTest, AfterResetEachSphereMovesByItsPushAlone) {
    Simulation sim;
    for (int frame = 0; frame < 20; ++frame) {
        sim.step();
    }
    sim.resetMomenta();
    for (const QVSphere& s : sim.sphereArray) {
        EXPECT_EQ(s.px(), 0.0f);
        EXPECT_EQ(s.py(), 0.0f);
        EXPECT_EQ(s.pz(), 0.0f);
    }
    const auto atRest = snapshot(sim, 100);
    // From rest, the force pass puts this step's push straight into the momenta, so the pushed
    // snapshot holds each push.
    sim.calculateInteractiveForces();
    const auto pushed = snapshot(sim, 100);
    sim.moveSpheres();
    for (std::size_t i = 0; i < 100; ++i) {
        const QVSphere& s = sim.sphereArray[i];
        const float moved[3] = {s.x(), s.y(), s.z()};
        const float expected[3] = {atRest[i].x + pushed[i].px, atRest[i].y + pushed[i].py,
                                   atRest[i].z + pushed[i].pz};
        for (int k = 0; k < 3; ++k) {
            // Only axes that stay within ±50 are checked, because a wall could move a sphere that
            // would otherwise cross it.
            if (std::fabs(expected[k]) <= 50) { // a wall would put it back
                EXPECT_EQ(moved[k], expected[k]) << "sphere " << i << " axis " << k;
            }
        }
    }
}

TEST_F(SimulationTest, AFrameMovesWithMomentaThatIncludeItsPush) {
    Simulation sim;
    sim.numberAdjust(2);
    // Two +1 charges ten apart on the x axis repel each other, so one step moves them the same
    // distance in opposite directions along x.
    sim.sphereArray[0].setX(0, 0, 0, 0, 0, 0);
    sim.sphereArray[0].setCharge(1);
    sim.sphereArray[1].setX(10, 0, 0, 0, 0, 0);
    sim.sphereArray[1].setCharge(1);
    sim.step();
    EXPECT_FLOAT_EQ(sim.sphereArray[0].x(), -0.0001f);
    EXPECT_FLOAT_EQ(sim.sphereArray[1].x(), 10.0001f);
    EXPECT_FLOAT_EQ(sim.arrowHead[1][0], 0.5f);
}

TEST_F(SimulationTest, StepsPerFrameStayWithinTheirRange) {
    Simulation sim;
    EXPECT_EQ(sim.stepsPerFrame, 1);
    for (const auto& [sent, kept] :
         {std::pair{10, 10}, {50, 50}, {51, 50}, {0, 1}, {-7, 1}, {1 << 30, 50}}) {
        sim.setStepsPerFrame(sent);
        EXPECT_EQ(sim.stepsPerFrame, kept) << sent;
    }
}

} // namespace
