/*
 * Checks Trails, which keeps for each sphere index a bounded history of positions, one per call to
 * record, with a flag marking where a trail is broken. The tests feed it spheres at rest along the
 * x axis and read the history back oldest first through count and point. setLength, forgetFrom and
 * clear change what is kept between records.
 */
#include "trails.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Spheres at rest on the x axis, one per value; only their positions matter to the trails.
std::vector<QVSphere> spheresAt(std::initializer_list<float> xs) {
    std::vector<QVSphere> spheres;
    for (const float x : xs) {
        const float position[3] = {x, 0, 0};
        const float still[3] = {0, 0, 0};
        spheres.emplace_back(position, still, 1);
    }
    return spheres;
}

// Each recorded x of one sphere, oldest first.
std::vector<float> xsOf(const Trails& trails, std::size_t sphere) {
    std::vector<float> xs;
    for (std::size_t k = 0; k < trails.count(sphere); ++k) {
        xs.push_back(trails.point(sphere, k).position[0]);
    }
    return xs;
}

TEST(Trails, KeepTheNewestPositionsOldestFirst) {
    Trails trails;
    trails.setLength(10);
    for (int frame = 0; frame < 25; ++frame) {
        trails.record(spheresAt({static_cast<float>(frame), -static_cast<float>(frame)}), 100);
    }
    // 25 records with a length of 10 keep frames 15 to 24; sphere 1's newest point, at index 9, is
    // -24.
    EXPECT_EQ(xsOf(trails, 0), (std::vector<float>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(trails.point(1, 9).position[0], -24.0f);
    trails.setLength(12); // longer: nothing lost
    EXPECT_EQ(trails.count(0), 10u);
    // Lengths outside minLength to maxLength are clamped, and 0 and 5000 probe both ends.
    trails.setLength(0); // clamped to 10 again
    EXPECT_EQ(trails.length(), Trails::minLength);
    trails.setLength(5000);
    EXPECT_EQ(trails.length(), Trails::maxLength);
    trails.setLength(10);
    EXPECT_EQ(xsOf(trails, 0).front(), 15.0f) << "shortening keeps the newest";
}

TEST(Trails, AWallBounceContinuesButAThrowAcrossTheBoxBreaks) {
    Trails trails;
    // Onto the wall and back: one continuous trail. Then thrown from wall to wall in one step.
    for (const float x : {48.0f, 50.0f, 49.0f, -50.0f, -49.0f}) {
        trails.record(spheresAt({x}), 100);
    }
    ASSERT_EQ(trails.count(0), 5u);
    // The first point starts a trail. The steps of 2 and 1 (48 to 50 to 49) continue it, but 49 to
    // -50, a jump of 99 across a side of 100, breaks it.
    const bool expectedBreaks[] = {true, false, false, true, false};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(trails.point(0, k).breakBefore, expectedBreaks[k]) << "point " << k;
    }
}

TEST(Trails, RemovedSpheresAreForgottenAndNewOnesStartAfresh) {
    Trails trails;
    trails.record(spheresAt({1, 2, 3}), 100);
    trails.record(spheresAt({1, 2, 3}), 100);
    // Recording fewer spheres drops the trail of each index no longer present.
    trails.record(spheresAt({1, 2}), 100); // the third sphere went
    EXPECT_EQ(trails.count(2), 0u);
    // forgetFrom(1) drops the trails from index 1 upward. Sphere 0 keeps its three points and
    // gains a fourth, while index 1 restarts with a single point marked as a break.
    trails.forgetFrom(1); // the second went and a new one took its place
    trails.record(spheresAt({1, 40}), 100);
    EXPECT_EQ(trails.count(0), 4u);
    EXPECT_EQ(trails.count(1), 1u);
    EXPECT_TRUE(trails.point(1, 0).breakBefore);
    trails.clear();
    EXPECT_EQ(trails.count(0), 0u);
}

} // namespace
