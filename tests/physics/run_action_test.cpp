// Each action applied to a run does exactly what the window's direct call does.
#include "run_action.h"

#include "../support/same_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace run_actions;

// A run some way in, with a chase, trails and a pick, so that every action has something to
// change.
void busy(::Run& run) {
    // With 40 spheres the indices run 0..39, so DeleteSphere{40} below names no sphere and must be
    // refused.
    run.sim.numberAdjust(40);
    run.sim.toggleCameraFollow(1);
    run.setTrails(true);
    // Sphere 7 is picked here, which gives "delete the picked" and "chase picked" a selection to
    // act on.
    run.select(7);
    for (int frame = 0; frame < 30; ++frame) {
        run.runFrame();
    }
}

// Each case builds two identical busy runs, gives one the action through apply and the other the
// direct call, and compares them at once and again after ten frames. The second comparison catches
// settings such as steps per frame or trails that only show in later frames.
TEST(RunAction, EachActionAppliedIsTheRunsOwnCall) {
    const float inside[3] = {10.5f, -20.25f, 3};
    const float momentum[3] = {0.5f, -0.25f, 1e-3f};
    const QVSphere sphere(inside, momentum, -4);
    struct Case {
        std::string name;
        RunAction action;
        std::function<void(::Run&)> direct;
        // Only the refused cases set this to false. Their direct call does nothing, so a refused
        // action must leave the run exactly as it was.
        bool accepted = true;
    };
    const Case cases[] = {
        {"arrow length", ArrowLength{12.5f}, [](::Run& r) { r.sim.arrowLength(12.5f); }},
        {"strength", Strength{55}, [](::Run& r) { r.sim.fieldAdjust(55); }},
        {"radius", Radius{2.5f}, [](::Run& r) { r.sim.radiusAdjust(2.5f); }},
        {"fewer spheres", SphereCount{5}, [](::Run& r) { r.numberAdjust(5); }},
        {"more spheres", SphereCount{300}, [](::Run& r) { r.numberAdjust(300); }},
        {"chase off", Chase{0}, [](::Run& r) { r.sim.toggleCameraFollow(0); }},
        {"chase anew", Chase{2}, [](::Run& r) { r.sim.toggleCameraFollow(2); }},
        {"textures", PlanetTextures{2}, [](::Run& r) { r.sim.toggleColorMapping(2); }},
        {"stop all", StopAll{}, [](::Run& r) { r.sim.resetMomenta(); }},
        {"steps per frame", StepsPerFrame{5}, [](::Run& r) { r.sim.setStepsPerFrame(5); }},
        {"trails off", TrailsOn{false}, [](::Run& r) { r.setTrails(false); }},
        {"trail length", TrailLength{12}, [](::Run& r) { r.setTrailLength(12); }},
        {"pick", Pick{3}, [](::Run& r) { r.select(3); }},
        {"let go", Pick{-1}, [](::Run& r) { r.select(-1); }},
        {"chase picked", ChaseSphere{7}, [](::Run& r) { r.sim.chaseSphereNumber(7); }},
        {"insert", InsertSphere{2, sphere}, [&](::Run& r) { r.insertSphere(2, sphere); }},
        {"add", AddSphere{{10.5f, -20.25f, 3}, 0}, [&](::Run& r) { r.addSphere(inside, 0); }},
        {"delete the picked", DeleteSphere{7}, [](::Run& r) { r.deleteSphere(7); }},
        {"move", MoveSphere{4, {10.5f, -20.25f, 3}}, [&](::Run& r) { r.moveSphere(4, inside); }},
        {"charge", SphereCharge{4, 5}, [](::Run& r) { r.setSphereCharge(4, 5); }},
        {"momentum", SphereMomentum{9, {0.5f, -0.25f, 1e-3f}},
         [&](::Run& r) { r.setSphereMomentum(9, momentum); }},
        {"orbit", Orbit{-35.5, 20, 60}, [](::Run& r) { r.orbit.setView(-35.5, 20, 60); }},
        {"refused: not a number", Strength{NAN}, [](::Run&) {}, false},
        {"refused: an endless orbit", Orbit{INFINITY, 0, 100}, [](::Run&) {}, false},
        {"refused: no such sphere", DeleteSphere{40}, [](::Run&) {}, false},
        {"refused: outside the box", MoveSphere{1, {0, 51, 0}}, [](::Run&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::Run applied;
        ::Run called;
        busy(applied);
        busy(called);
        // apply's result must say whether the action was taken, as the case expects.
        EXPECT_EQ(apply(c.action, applied), c.accepted);
        c.direct(called);
        expectSameRun(applied, called);
        // Both runs advance the same ten frames, so any difference the action left in their state
        // can grow until the second comparison shows it.
        for (int frame = 0; frame < 10; ++frame) {
            applied.runFrame();
            called.runFrame();
        }
        expectSameRun(applied, called);
    }
}

// Two drags and a zoom leave the orbit in a state that orbitAction must turn into one action.
// Applying that action to a fresh run must reproduce yaw, pitch and distance exactly, not just
// nearly.
TEST(RunAction, AnOrbitActionPutsTheViewWhereADragAndAZoomLeftIt) {
    CameraOrbit dragged;
    dragged.orbitBy(200, -30);
    dragged.orbitBy(-17.25, 12.5);
    dragged.zoomBy(3);
    ::Run run;
    // apply's result is not checked here; the three equalities below carry the test.
    apply(orbitAction(dragged), run);
    EXPECT_EQ(run.orbit.yawDegrees(), dragged.yawDegrees());
    EXPECT_EQ(run.orbit.pitchDegrees(), dragged.pitchDegrees());
    EXPECT_EQ(run.orbit.distance(), dragged.distance());
}

} // namespace
