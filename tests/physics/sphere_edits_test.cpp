// Edits of single spheres: each changes exactly its sphere from the next frame on, refuses what
// names no sphere or no sphere state, and keeps the pick, the chase and the trails with their
// spheres; a deleted sphere put back where it was continues the run bit for bit.
#include "run.h"

#include "../support/same_state.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Every float of a sphere as its bits, so that -0 and +0 differ.
std::vector<std::uint32_t> bitsOf(const std::vector<QVSphere>& spheres) {
    // Seven words per sphere: position, momentum and the charge converted to float. Copying with
    // memcpy compares raw bits, so a sign-flipped zero counts as a difference.
    std::vector<std::uint32_t> bits;
    for (const QVSphere& s : spheres) {
        for (const float v : {s.x(), s.y(), s.z(), s.px(), s.py(), s.pz(),
                              static_cast<float>(s.electricCharge())}) {
            std::uint32_t word;
            std::memcpy(&word, &v, sizeof word);
            bits.push_back(word);
        }
    }
    return bits;
}

QVSphere sphereAt(float x, float y, float z, float px, float py, float pz, int charge) {
    const float position[3] = {x, y, z};
    const float momentum[3] = {px, py, pz};
    return QVSphere(position, momentum, static_cast<float>(charge));
}

// Twelve spheres under way, with pushes and arrows of a frame, a chase and a pick.
::Run runUnderWay() {
    ::Run run;
    // Twelve spheres with trails on, run for five frames so that the momenta, pushes, arrows and
    // trail points all hold non-zero values before an edit.
    run.numberAdjust(12);
    run.setTrails(true);
    for (int frame = 0; frame < 5; ++frame) {
        run.runFrame();
    }
    return run;
}

// A sphere with its row of the last frame's pushes, which moves with it.
struct Row {
    QVSphere sphere;
    // The push row is copied with its sphere, so an insert or delete can be checked to shift the
    // pushes along with the spheres.
    std::array<float, 3> push;
};

std::vector<Row> rowsOf(const Simulation& sim) {
    std::vector<Row> rows;
    // Loops over numberOfSpheres rather than the array size; the test checks the array size
    // separately.
    for (int i = 0; i < sim.numberOfSpheres; ++i) {
        rows.push_back({sim.sphereArray[i], {sim.push[i][0], sim.push[i][1], sim.push[i][2]}});
    }
    return rows;
}

void expectSameRows(const std::vector<Row>& actual, const std::vector<Row>& expected,
                    const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // The sphere is compared bit for bit, but the push with ==, under which -0 and +0 are
        // equal.
        EXPECT_EQ(bitsOf({actual[i].sphere}), bitsOf({expected[i].sphere})) << what << " " << i;
        EXPECT_EQ(actual[i].push, expected[i].push) << what << " push " << i;
    }
}

TEST(SphereEdits, EachEditChangesExactlyItsSphere) {
    const float where[3] = {-12.5f, 0x1.8p-3f, 49.75f};
    // The -0 component only passes the bit comparison if setSphereMomentum stores that zero's sign
    // unchanged.
    const float momentum[3] = {0.25f, -0.0f, -3};
    // Expected rows for new spheres carry a zero push. addSphere places the sphere at rest with
    // the given charge, and a charge of 0 makes a tracer.
    const Row given{sphereAt(1, 2, -50, -0.5f, 0, 7, -5), {0, 0, 0}};
    const Row placed{sphereAt(where[0], where[1], where[2], 0, 0, 0, 5), {0, 0, 0}};
    const Row tracer{sphereAt(where[0], where[1], where[2], 0, 0, 0, 0), {0, 0, 0}};
    using Rows = std::vector<Row>;
    struct Case {
        std::string what;
        std::function<bool(::Run&)> edit;
        std::function<void(Rows&)> expected;
    };
    // Inserting at 12, equal to the count, appends, while deleting at 11 removes the last sphere.
    const std::vector<Case> cases = {
        {"add", [&](::Run& r) { return r.addSphere(where, 5); },
         [&](Rows& s) { s.push_back(placed); }},
        {"add a neutral tracer", [&](::Run& r) { return r.addSphere(where, 0); },
         [&](Rows& s) { s.push_back(tracer); }},
        {"insert first", [&](::Run& r) { return r.insertSphere(0, given.sphere); },
         [&](Rows& s) { s.insert(s.begin(), given); }},
        {"insert inside", [&](::Run& r) { return r.insertSphere(7, given.sphere); },
         [&](Rows& s) { s.insert(s.begin() + 7, given); }},
        {"insert last", [&](::Run& r) { return r.insertSphere(12, given.sphere); },
         [&](Rows& s) { s.push_back(given); }},
        {"delete first", [](::Run& r) { return r.deleteSphere(0); },
         [](Rows& s) { s.erase(s.begin()); }},
        {"delete inside", [](::Run& r) { return r.deleteSphere(6); },
         [](Rows& s) { s.erase(s.begin() + 6); }},
        {"delete last", [](::Run& r) { return r.deleteSphere(11); }, [](Rows& s) { s.pop_back(); }},
        {"move keeps the momentum", [&](::Run& r) { return r.moveSphere(4, where); },
         [&](Rows& s) {
             QVSphere& m = s[4].sphere;
             // A move changes only the position; the momentum is written back as it was.
             m.setX(where[0], where[1], where[2], m.px(), m.py(), m.pz());
         }},
        {"charge +3", [](::Run& r) { return r.setSphereCharge(2, 3); },
         [](Rows& s) { s[2].sphere.setCharge(3); }},
        {"charge -5", [](::Run& r) { return r.setSphereCharge(11, -5); },
         [](Rows& s) { s[11].sphere.setCharge(-5); }},
        {"charge 0", [](::Run& r) { return r.setSphereCharge(0, 0); },
         [](Rows& s) { s[0].sphere.setCharge(0); }},
        {"momentum", [&](::Run& r) { return r.setSphereMomentum(9, momentum); },
         [&](Rows& s) {
             QVSphere& m = s[9].sphere;
             m.setX(m.x(), m.y(), m.z(), momentum[0], momentum[1], momentum[2]);
         }},
    };
    // Each case starts from a fresh run and builds its expected rows by applying the same change
    // to the rows read before the edit.
    for (const Case& c : cases) {
        ::Run run = runUnderWay();
        const ::Run untouched = run;
        Rows expected = rowsOf(run.sim);
        c.expected(expected);
        ASSERT_TRUE(c.edit(run)) << c.what;
        expectSameRows(rowsOf(run.sim), expected, c.what);
        EXPECT_EQ(run.sim.sphereArray.size(), expected.size()) << c.what;
        // Nothing else moves: no random draw, no frame, no tuning value.
        EXPECT_EQ(run.sim.frame, untouched.sim.frame);
        // The random sources compare equal before and after, so the edit draws no random numbers.
        EXPECT_EQ(run.sim.positionSource, untouched.sim.positionSource);
        EXPECT_EQ(run.sim.chargeSource, untouched.sim.chargeSource);
        EXPECT_EQ(run.sim.chaseSource, untouched.sim.chaseSource);
    }
}

TEST(SphereEdits, WhatNamesNoSphereOrNoSphereStateIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float inside[3] = {0, 0, 0};
    const float outside[3] = {0, 50.5f, 0};
    const float notANumber[3] = {nan, 0, 0};
    const float tooFast[3] = {0, 0, -2e6f};
    const float endless[3] = {inf, 0, 0};
    struct Case {
        const char* what;
        std::function<bool(::Run&)> edit;
    };
    // The limits these cases probe: charge ±6 and INT_MIN are refused while ±5 is accepted in the
    // first test; a coordinate of 50.5 is outside the box; momentum of 2e6 is refused. Index 12
    // (the count) is valid only for insert; 13 is not.
    const Case cases[] = {
        {"add outside the box", [&](::Run& r) { return r.addSphere(outside, 1); }},
        {"add at no point", [&](::Run& r) { return r.addSphere(notANumber, 1); }},
        {"add charge 6", [&](::Run& r) { return r.addSphere(inside, 6); }},
        {"add the lowest int", [&](::Run& r) { return r.addSphere(inside, INT_MIN); }},
        {"insert before the list",
         [](::Run& r) { return r.insertSphere(-1, r.sim.sphereArray[0]); }},
        {"insert past the end", [](::Run& r) { return r.insertSphere(13, r.sim.sphereArray[0]); }},
        {"insert too fast",
         [](::Run& r) { return r.insertSphere(0, sphereAt(0, 0, 0, 0, 2e6f, 0, 1)); }},
        {"insert charge -6",
         [](::Run& r) { return r.insertSphere(0, sphereAt(0, 0, 0, 0, 0, 0, -6)); }},
        {"delete -1", [](::Run& r) { return r.deleteSphere(-1); }},
        {"delete past the end", [](::Run& r) { return r.deleteSphere(12); }},
        {"move past the end", [&](::Run& r) { return r.moveSphere(12, inside); }},
        {"move outside the box", [&](::Run& r) { return r.moveSphere(0, outside); }},
        {"move to no point", [&](::Run& r) { return r.moveSphere(0, notANumber); }},
        {"charge -1 sphere", [](::Run& r) { return r.setSphereCharge(-1, 1); }},
        {"charge 6", [](::Run& r) { return r.setSphereCharge(0, 6); }},
        {"charge -6", [](::Run& r) { return r.setSphereCharge(0, -6); }},
        {"momentum beyond the limit", [&](::Run& r) { return r.setSphereMomentum(0, tooFast); }},
        {"momentum endless", [&](::Run& r) { return r.setSphereMomentum(0, endless); }},
        {"momentum of no sphere", [&](::Run& r) { return r.setSphereMomentum(12, inside); }},
    };
    for (const Case& c : cases) {
        ::Run run = runUnderWay();
        run.select(4);
        // A refused edit must leave the whole simulation exactly as it was, checked bit for bit,
        // and keep sphere 4 picked.
        const Simulation before = run.sim;
        EXPECT_FALSE(c.edit(run)) << c.what;
        expectSameState(run.sim, before);
        EXPECT_EQ(bitsOf(run.sim.sphereArray), bitsOf(before.sphereArray)) << c.what;
        EXPECT_EQ(run.selected(), 4) << c.what;
    }

    ::Run one;
    one.numberAdjust(1);
    // Deleting is refused when only one sphere is left.
    EXPECT_FALSE(one.deleteSphere(0)) << "the last sphere stays";
    EXPECT_EQ(one.sim.numberOfSpheres, 1);
    ::Run full;
    full.numberAdjust(maxSpheres);
    // At maxSpheres, both adding and inserting are refused and the array keeps its size.
    EXPECT_FALSE(full.addSphere(inside, 1)) << "no more than " << maxSpheres;
    EXPECT_FALSE(full.insertSphere(0, full.sim.sphereArray[0]));
    EXPECT_EQ(full.sim.sphereArray.size(), static_cast<std::size_t>(maxSpheres));
}

TEST(SphereEdits, ThePickTheChaseAndTheTrailsStayWithTheirSpheres) {
    ::Run run = runUnderWay();
    run.sim.chaseSphereNumber(7);
    run.select(5);
    const std::vector<float> trailOf8 = [&] {
        std::vector<float> xs;
        for (std::size_t k = 0; k < run.trails().count(8); ++k) {
            xs.push_back(run.trails().point(8, k).position[0]);
        }
        return xs;
    }();
    // Deleting sphere 3 shifts every later index down by one: the pick goes from 5 to 4, the
    // followed sphere from 7 to 6, and sphere 8's trail moves to index 7.
    ASSERT_TRUE(run.deleteSphere(3));
    EXPECT_EQ(run.selected(), 4);
    EXPECT_EQ(run.sim.sphereToFollow, 6);
    EXPECT_EQ(run.trails().spheres(), 11u);
    EXPECT_EQ(run.trails().point(7, 0).position[0], trailOf8[0]) << "sphere 8's trail moved down";
    // Inserting at 0 shifts them back up: the pick becomes 5 and the followed sphere 7. The new
    // sphere starts with an empty trail.
    ASSERT_TRUE(run.insertSphere(0, sphereAt(0, 0, 0, 0, 0, 0, 1)));
    EXPECT_EQ(run.selected(), 5);
    EXPECT_EQ(run.sim.sphereToFollow, 7);
    EXPECT_EQ(run.trails().count(0), 0u) << "a new sphere's trail starts afresh";
    EXPECT_EQ(run.trails().count(8), trailOf8.size());
    // Deleting the picked sphere clears the pick. The followed sphere, now at 6, still exists, so
    // the chase goes on.
    ASSERT_TRUE(run.deleteSphere(5));
    EXPECT_EQ(run.selected(), -1) << "a deleted sphere is no longer picked";
    EXPECT_TRUE(run.sim.chaseSphere);
    // Deleting the followed sphere ends the chase and resets the glide counter to glideFrames. The
    // follow index stays below the count.
    ASSERT_TRUE(run.deleteSphere(6));
    EXPECT_FALSE(run.sim.chaseSphere) << "the followed sphere is gone: the chase ends";
    EXPECT_EQ(run.sim.stepsToGo, glideFrames) << "at home, not gliding from where it was";
    EXPECT_LT(run.sim.sphereToFollow, run.sim.numberOfSpheres);

    // A moved sphere's trail goes on, without a line across the jump.
    const float far[3] = {40, 40, 40};
    const std::size_t before = run.trails().count(2);
    // The two frames after the move add two points; only the first is marked breakBefore, so no
    // line is drawn across the jump.
    ASSERT_TRUE(run.moveSphere(2, far));
    run.runFrame();
    run.runFrame();
    ASSERT_EQ(run.trails().count(2), before + 2);
    EXPECT_TRUE(run.trails().point(2, before).breakBefore);
    EXPECT_FALSE(run.trails().point(2, before + 1).breakBefore);
}

// What undo needs: a sphere read whole and put back at its index leaves the run as it was, and
// it goes on exactly as one never edited.
TEST(SphereEdits, ADeletedSpherePutBackContinuesTheRunBitForBit) {
    ::Run edited = runUnderWay();
    ::Run untouched = runUnderWay();
    for (const int index : {0, 5, 11}) {
        const QVSphere kept = edited.sim.sphereArray[index];
        ASSERT_TRUE(edited.deleteSphere(index));
        // Running one frame shows the deletion takes effect at once. restore then brings back the
        // untouched state before the delete-and-reinsert is checked.
        edited.runFrame(); // the edit takes effect at once...
        EXPECT_EQ(edited.sim.numberOfSpheres, 11);
        edited.restore(untouched.sim, untouched.orbit);
        ASSERT_TRUE(edited.deleteSphere(index));
        // Deleting and then reinserting the same sphere at the same index must reproduce the
        // untouched state exactly, push rows included.
        ASSERT_TRUE(edited.insertSphere(index, kept)); // ...and undoing it leaves no trace
        expectSameState(edited.sim, untouched.sim);
    }
    // After 200 more frames both runs must still match bit for bit, so the round trip leaves
    // nothing that shows up later.
    for (int frame = 0; frame < 200; ++frame) {
        edited.runFrame();
        untouched.runFrame();
    }
    EXPECT_EQ(bitsOf(edited.sim.sphereArray), bitsOf(untouched.sim.sphereArray));
}

// A neutral tracer makes no field and feels none, from the frame after its charge is set.
TEST(SphereEdits, ANeutralTracerMakesAndFeelsNoField) {
    ::Run run = runUnderWay();
    ASSERT_TRUE(run.setSphereCharge(3, 0));
    const QVSphere tracer = run.sim.sphereArray[3];
    ::Run without = run;
    ASSERT_TRUE(without.deleteSphere(3));
    run.calculateInteractiveForces();
    without.calculateInteractiveForces();
    // The tracer's momentum is unchanged by the force pass, so it feels no field.
    EXPECT_EQ(run.sim.sphereArray[3].px(), tracer.px());
    EXPECT_EQ(run.sim.sphereArray[3].py(), tracer.py());
    EXPECT_EQ(run.sim.sphereArray[3].pz(), tracer.pz());
    for (int i = 0; i < 11; ++i) {
        // Skips index 3 in the run that still has the tracer: i = 3 maps to j = 4. Equal pushes on
        // every other sphere show the tracer makes no field.
        const int j = i < 3 ? i : i + 1;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(run.sim.push[j][k], without.sim.push[i][k]) << "sphere " << j;
        }
    }
}

} // namespace
