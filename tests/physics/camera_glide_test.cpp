/*
 * Checks cameraPoseForFrame, which blends a home view with a chase view behind a moving thing
 * according to a step counter it updates in place. The counter runs from 0 (chase) to 200 (home):
 * chasing counts it down, not chasing counts it up, and it stops at each end. At a count of 100
 * the blend is half and half, so the eye is (100, 0, 0) * 0.5 + (-15, 20, 30) * 0.5 = (42.5, 10,
 * 15). ViewDirectionGuard turns a pose into look-at values and keeps the last usable direction for
 * poses that give none.
 */
#include "camera_glide.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Vec = std::array<float, 3>;
Vec eyeOf(const CameraPose& p) {
    return {p.eye[0], p.eye[1], p.eye[2]};
}
Vec centerOf(const CameraPose& p) {
    return {p.center[0], p.center[1], p.center[2]};
}

// The chase eye sits at thing minus 50 times momentum: 10 - 25 = -15 in x.
constexpr float thing[3] = {10, 20, 30};
constexpr float momentum[3] = {0.5f, 0, 0};

TEST(Camera, HomeViewLeavesTheCounterAlone) {
    float steps = 200;
    const CameraPose pose = cameraPoseForFrame(false, steps, thing, momentum);
    EXPECT_EQ(eyeOf(pose), (Vec{100, 0, 0}));
    EXPECT_EQ(centerOf(pose), (Vec{0, 0, 0}));
    EXPECT_EQ(steps, 200.0f);
}

TEST(Camera, GlideHalfwayAndChaseView) {
    // The counter is stepped before the pose is computed, so the pose uses 100.
    float steps = 101; // the call takes it to 100
    const CameraPose glide = cameraPoseForFrame(true, steps, thing, momentum);
    EXPECT_EQ(steps, 100.0f);
    EXPECT_EQ(eyeOf(glide), (Vec{42.5f, 10, 15}));
    EXPECT_EQ(centerOf(glide), (Vec{5, 10, 15}));

    steps = 0;
    const CameraPose chase = cameraPoseForFrame(true, steps, thing, momentum);
    EXPECT_EQ(eyeOf(chase), (Vec{-15, 20, 30}));
    EXPECT_EQ(centerOf(chase), (Vec{10, 20, 30}));
    EXPECT_EQ(steps, 0.0f);
}

// Runs `calls` frames and records the counter after each.
std::vector<float> counters(bool chase, float& steps, int calls) {
    std::vector<float> seen;
    for (int call = 0; call < calls; ++call) {
        cameraPoseForFrame(chase, steps, thing, momentum);
        seen.push_back(steps);
    }
    return seen;
}

// From 200 the counter reads 199 down to 1 over 199 frames, then 0 and stays there.
TEST(Camera, ChaseOnGlides199FramesThenChases) {
    float steps = 200;
    const std::vector<float> seen = counters(true, steps, 202);
    for (int call = 0; call < 199; ++call) {
        EXPECT_EQ(seen[call], 199.0f - call);
    }
    EXPECT_EQ(seen[199], 0.0f);
    EXPECT_EQ(seen[201], 0.0f);
    float chasing = 0;
    EXPECT_EQ(eyeOf(cameraPoseForFrame(true, chasing, thing, momentum)), (Vec{-15, 20, 30}));
}

// From 0 it rises by one each frame to 200; the pose at 200 is home only within 1e-5, the next
// call gives it exactly.
TEST(Camera, ChaseOffGlides200FramesBackThenHome) {
    float steps = 0;
    CameraPose last{};
    for (int call = 1; call <= 200; ++call) {
        last = cameraPoseForFrame(false, steps, thing, momentum);
        EXPECT_EQ(steps, static_cast<float>(call));
    }
    // The last glide view is the home view to within float rounding.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(last.eye[i], cameraHome[i], 1e-5);
        EXPECT_NEAR(last.center[i], centerHome[i], 1e-5);
    }
    const CameraPose home = cameraPoseForFrame(false, steps, thing, momentum);
    EXPECT_EQ(eyeOf(home), (Vec{100, 0, 0}));
    EXPECT_EQ(steps, 200.0f);
}

// Turning back continues from the current count instead of restarting the glide.
TEST(Camera, TurningBackMidGlideHasNoJump) {
    float steps = 120;
    cameraPoseForFrame(false, steps, thing, momentum);
    EXPECT_EQ(steps, 121.0f);
}

// With zero momentum the eye lands on the thing itself, the degenerate case the guard handles.
TEST(Camera, ChasedSphereAtRestPutsTheEyeOnItsCentre) {
    float steps = 0;
    const float still[3] = {0, 0, 0};
    const CameraPose pose = cameraPoseForFrame(true, steps, thing, still);
    EXPECT_EQ(eyeOf(pose), centerOf(pose));
}

TEST(ViewDirection, UsableDirectionsPassUnchanged) {
    ViewDirectionGuard guard;
    const CameraPose pose{{-15, 20, 30}, {10, 20, 30}};
    const auto look = guard.lookAt(pose);
    EXPECT_EQ(look.eye[0], -15.0);
    EXPECT_EQ(look.center[0], 10.0);
    EXPECT_EQ(look.center[1], 20.0);
    EXPECT_EQ(look.up[0], 0.0);
    EXPECT_EQ(look.up[1], 1.0);
    EXPECT_EQ(look.up[2], 0.0);
}

// The stored direction keeps its length: eye (1, 2, 3) plus (0, 0, 4) gives the centre (1, 2, 7).
// The first degenerate pose does not replace it, so the second gets the same.
TEST(ViewDirection, DegeneratePosesKeepTheLastUsableDirection) {
    ViewDirectionGuard guard;
    guard.lookAt({{0, 0, 0}, {0, 0, 4}}); // looking along +z
    const CameraPose degenerate[] = {
        {{1, 2, 3}, {1, 2, 3}}, // eye on the look-at point
        {{1, 2, 3}, {1, 9, 3}}, // looking straight up, along the up vector
    };
    for (const CameraPose& pose : degenerate) {
        const auto look = guard.lookAt(pose);
        EXPECT_EQ(look.eye[0], 1.0);
        EXPECT_EQ(look.eye[1], 2.0);
        EXPECT_EQ(look.eye[2], 3.0);
        EXPECT_EQ(look.center[0], 1.0);
        EXPECT_EQ(look.center[1], 2.0);
        EXPECT_EQ(look.center[2], 7.0);
    }
}

} // namespace
