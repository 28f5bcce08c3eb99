// The seven actions against a real arena, each with the value its control would send.
#include "arena_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A float control sends the float itself, its truncation to int, and 0 in the last field.
ControlValue floatSent(float v) {
    return {v, static_cast<int>(v), 0};
}
// Counts and switch states send the same number in all three fields.
ControlValue countSent(int n) {
    return {static_cast<float>(n), n, n};
}
ControlValue stateSent(int s) {
    return {static_cast<float>(s), s, s};
}

using ArenaActions = ShownArena;

TEST_F(ArenaActions, FloatActionsStoreFiniteValuesAsSent) {
    // Pairs each float action with the Simulation member it writes, through member pointers, so
    // one loop checks all three actions.
    struct Action {
        void (BrellumArena::*act)(const ControlValue&);
        float Simulation::*field;
        const char* name;
    };
    const Action actions[] = {
        {&BrellumArena::arrowLength, &Simulation::arrowLengthener, "arrow length"},
        {&BrellumArena::fieldAdjust, &Simulation::fieldAdjuster, "strength"},
        {&BrellumArena::radiusAdjust, &Simulation::sphereRadius, "radius"},
    };
    const float inf = std::numeric_limits<float>::infinity();
    for (const Action& a : actions) {
        // Zero, negative and tiny values are stored unchanged; the loop ends on 1e-30, which the
        // non-finite values sent next must leave in place.
        for (const float value : {2.5f, 0.0f, -3.0f, 1e-30f}) {
            (arena_.get()->*a.act)(floatSent(value));
            EXPECT_EQ(sim_->*a.field, value) << a.name;
        }
        // Non-finite values would poison every momentum: the last good value stays.
        for (const float value : {std::nanf(""), inf, -inf}) {
            (arena_.get()->*a.act)(floatSent(value));
            EXPECT_EQ(sim_->*a.field, 1e-30f) << a.name << " took " << value;
        }
    }
}

TEST_F(ArenaActions, CountIsClampedAndNewSpheresTakePartInTheNextFrame) {
    // Counts outside 1 to 300 are clamped, the sphere array is resized to match, and the followed
    // sphere stays a valid index.
    arena_->numberAdjust(countSent(150));
    EXPECT_EQ(sim_->numberOfSpheres, 150);
    const struct { int sent, kept; } clamps[] = {{0, 1}, {-5, 1}, {301, 300}, {100000, 300}};
    for (const auto& c : clamps) {
        arena_->numberAdjust(countSent(c.sent));
        EXPECT_EQ(sim_->numberOfSpheres, c.kept) << c.sent;
        EXPECT_EQ(sim_->sphereArray.size(), static_cast<std::size_t>(c.kept));
        EXPECT_LT(sim_->sphereToFollow, c.kept);
    }
    // After one frame the newest sphere, index 299, has a non-zero arrow head, so the spheres
    // added by the clamp took part in that frame.
    arena_->renderFrame();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const float* newest = sim_->arrowHead[299];
    EXPECT_TRUE(newest[0] != 0 || newest[1] != 0 || newest[2] != 0);
}

TEST_F(ArenaActions, SwitchesTakeAnyNonZeroStateAsOn) {
    arena_->toggleCameraFollow(stateSent(2));
    EXPECT_TRUE(sim_->chaseSphere);
    // Turning the chase on starts a 200-step glide, and one rendered frame brings it down to 199.
    EXPECT_EQ(sim_->stepsToGo, 200.0f);
    const int followed = sim_->sphereToFollow;
    EXPECT_LT(followed, 100);
    arena_->renderFrame();
    EXPECT_EQ(sim_->stepsToGo, 199.0f);
    arena_->toggleCameraFollow(stateSent(0));
    EXPECT_FALSE(sim_->chaseSphere);
    EXPECT_EQ(sim_->sphereToFollow, followed);

    arena_->toggleColorMapping(stateSent(2));
    EXPECT_TRUE(sim_->colorMapping);
    arena_->toggleColorMapping(stateSent(1));
    EXPECT_TRUE(sim_->colorMapping);
    arena_->toggleColorMapping(stateSent(0));
    EXPECT_FALSE(sim_->colorMapping);
}

TEST_F(ArenaActions, StopAllSpheresZeroesEveryMomentum) {
    for (int frame = 0; frame < 10; ++frame) {
        arena_->drawRect();
    }
    arena_->resetMomenta(ControlValue{});
    for (const QVSphere& s : sim_->sphereArray) {
        ASSERT_EQ(s.px(), 0.0f);
        ASSERT_EQ(s.py(), 0.0f);
        ASSERT_EQ(s.pz(), 0.0f);
    }
    // The next frame moves every sphere by that frame's push alone.
    Simulation expected = *sim_;
    // A copy of the simulation, stepped once, is exactly what the arena's next frame must produce.
    expected.step();
    arena_->drawRect();
    for (std::size_t i = 0; i < sim_->sphereArray.size(); ++i) {
        EXPECT_EQ(sim_->sphereArray[i].x(), expected.sphereArray[i].x());
        EXPECT_EQ(sim_->sphereArray[i].px(), expected.sphereArray[i].px());
    }
}

TEST_F(ArenaActions, ActionsAfterCloseDoNothing) {
    arena_->windowWillClose();
    arena_->arrowLength(floatSent(3));
    arena_->fieldAdjust(floatSent(3));
    arena_->radiusAdjust(floatSent(3));
    arena_->numberAdjust(countSent(200));
    arena_->toggleCameraFollow(stateSent(1));
    arena_->toggleColorMapping(stateSent(1));
    arena_->resetMomenta(ControlValue{});
    arena_->drawRect();
    // After close, every action and frame is ignored: no simulation remains and no frame has been
    // counted.
    EXPECT_EQ(arena_->simulation(), nullptr);
    EXPECT_EQ(arena_->framesRun(), 0u);
}

} // namespace
