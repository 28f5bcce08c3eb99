/*
 * Applies a logged or live user action to a run by visiting the variant with one overload per
 * alternative, each forwarding to the Run or Simulation call the window makes. The returned flag
 * says whether the action took effect.
 */
#include "run_action.h"

#include <cmath>

namespace {

using namespace run_actions;

// One overload per action; each is the call the window makes. The tuning values and the orbit
// take no NaN or infinity (the simulation ignores them), so none is logged or written.
struct Applier {
    Run& run;

    bool operator()(const ArrowLength& a) const {
        // The comma operator makes the call first, even for a non-finite value, then reports the
        // action as refused when the value is not finite.
        return run.sim.arrowLength(a.value), std::isfinite(a.value);
    }
    bool operator()(const Strength& a) const {
        return run.sim.fieldAdjust(a.value), std::isfinite(a.value);
    }
    bool operator()(const Radius& a) const {
        return run.sim.radiusAdjust(a.value), std::isfinite(a.value);
    }
    // These return true whatever the call does.
    bool operator()(const SphereCount& a) const { return run.numberAdjust(a.requested), true; }
    bool operator()(const Chase& a) const { return run.sim.toggleCameraFollow(a.state), true; }
    bool operator()(const PlanetTextures& a) const {
        return run.sim.toggleColorMapping(a.state), true;
    }
    bool operator()(const StopAll&) const { return run.sim.resetMomenta(), true; }
    bool operator()(const StepsPerFrame& a) const {
        return run.sim.setStepsPerFrame(a.steps), true;
    }
    bool operator()(const TrailsOn& a) const { return run.setTrails(a.on), true; }
    bool operator()(const TrailLength& a) const { return run.setTrailLength(a.positions), true; }
    bool operator()(const Pick& a) const { return run.select(a.sphere), true; }
    bool operator()(const ChaseSphere& a) const {
        return run.sim.chaseSphereNumber(a.sphere), true;
    }
    bool operator()(const InsertSphere& a) const { return run.insertSphere(a.index, a.sphere); }
    bool operator()(const AddSphere& a) const { return run.addSphere(a.position.data(), a.charge); }
    bool operator()(const DeleteSphere& a) const { return run.deleteSphere(a.index); }
    bool operator()(const MoveSphere& a) const {
        return run.moveSphere(a.index, a.position.data());
    }
    bool operator()(const SphereCharge& a) const { return run.setSphereCharge(a.index, a.charge); }
    bool operator()(const SphereMomentum& a) const {
        return run.setSphereMomentum(a.index, a.momentum.data());
    }
    bool operator()(const Orbit& a) const {
        // Checked before setView, so a non-finite orbit leaves the view untouched and returns
        // false.
        if (!std::isfinite(a.yawDegrees) || !std::isfinite(a.pitchDegrees) ||
            !std::isfinite(a.distance)) {
            return false;
        }
        run.orbit.setView(a.yawDegrees, a.pitchDegrees, a.distance);
        return true;
    }
};

} // namespace

bool apply(const RunAction& action, Run& run) {
    // std::visit picks the overload by the action's alternative; Applier holds a reference to the
    // run only for this call.
    return std::visit(Applier{run}, action);
}

run_actions::Orbit orbitAction(const CameraOrbit& orbit) {
    // Reads the orbit's current yaw, pitch and distance, so applying the result reproduces this
    // view.
    return {orbit.yawDegrees(), orbit.pitchDegrees(), orbit.distance()};
}
