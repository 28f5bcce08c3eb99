#pragma once
// Two runs in exactly the same state, everything the next frame and its picture depend on.
#include "same_state.h"

#include "run.h"

#include <cstring>

// Two runs in exactly the same state: the simulation with its last arrows and pushes, the view
// and its remembered direction, the trails point for point, the pick and the orbit.
inline void expectSameRun(const Run& a, const Run& b) {
    expectSameState(a.sim, b.sim);
    EXPECT_EQ(a.sim.stepsPerFrame, b.sim.stepsPerFrame);
    EXPECT_EQ(a.sim.boxWidth, b.sim.boxWidth);
    EXPECT_EQ(std::memcmp(a.sim.arrowHead, b.sim.arrowHead, sizeof a.sim.arrowHead), 0);
    EXPECT_EQ(std::memcmp(a.sim.push, b.sim.push, sizeof a.sim.push), 0);
    EXPECT_EQ(a.orbit.yawDegrees(), b.orbit.yawDegrees());
    EXPECT_EQ(a.orbit.pitchDegrees(), b.orbit.pitchDegrees());
    EXPECT_EQ(a.orbit.distance(), b.orbit.distance());
    const Run::Snapshot sa = a.snapshot();
    const Run::Snapshot sb = b.snapshot();
    EXPECT_EQ(std::memcmp(&sa.viewDirection, &sb.viewDirection, sizeof sa.viewDirection), 0);
    EXPECT_EQ(std::memcmp(&a.view(), &b.view(), sizeof a.view()), 0);
    EXPECT_EQ(a.selected(), b.selected());
    EXPECT_EQ(a.trailsOn(), b.trailsOn());
    const Trails& ta = a.trails();
    const Trails& tb = b.trails();
    EXPECT_EQ(ta.length(), tb.length());
    ASSERT_EQ(ta.spheres(), tb.spheres());
    for (std::size_t s = 0; s < ta.spheres(); ++s) {
        ASSERT_EQ(ta.count(s), tb.count(s)) << "trail of sphere " << s;
        for (std::size_t k = 0; k < ta.count(s); ++k) {
            const TrailPoint& pa = ta.point(s, k);
            const TrailPoint& pb = tb.point(s, k);
            EXPECT_EQ(std::memcmp(pa.position, pb.position, sizeof pa.position), 0);
            EXPECT_EQ(pa.breakBefore, pb.breakBefore) << "sphere " << s << " point " << k;
        }
    }
}
