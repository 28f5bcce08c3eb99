#pragma once
// Everything a user can do to a run, as a value: what the controls send, the sphere edits, the
// pick and the view's orbit. A run's history logs these with the frame they took effect at, and
// a saved run replays them, so applying an action must be exactly what the window does when the
// user acts. Opening a scene and Restart are not actions: they begin a new history.
#include "QVSphere.h"
#include "run.h"

#include <array>
#include <variant>

namespace run_actions {

// The seven controls, with the value each sends.
struct ArrowLength {
    float value;
    bool operator==(const ArrowLength&) const = default;
};
struct Strength {
    float value;
    bool operator==(const Strength&) const = default;
};
struct Radius {
    float value;
    bool operator==(const Radius&) const = default;
};
struct SphereCount {
    int requested;
    bool operator==(const SphereCount&) const = default;
};
struct Chase {
    int state; // the check box's state: any but 0 starts a chase
    bool operator==(const Chase&) const = default;
};
struct PlanetTextures {
    int state;
    bool operator==(const PlanetTextures&) const = default;
};
struct StopAll {
    bool operator==(const StopAll&) const = default;
};
struct StepsPerFrame {
    int steps;
    bool operator==(const StepsPerFrame&) const = default;
};

// The trails, the pick and the chase of the picked sphere.
struct TrailsOn {
    bool on;
    bool operator==(const TrailsOn&) const = default;
};
struct TrailLength {
    int positions;
    bool operator==(const TrailLength&) const = default;
};
struct Pick {
    int sphere; // -1 lets go
    bool operator==(const Pick&) const = default;
};
struct ChaseSphere {
    int sphere;
    bool operator==(const ChaseSphere&) const = default;
};

// The edits of single spheres.
struct InsertSphere {
    int index;
    QVSphere sphere;
    bool operator==(const InsertSphere&) const = default;
};
struct AddSphere {
    std::array<float, 3> position;
    int charge;
    bool operator==(const AddSphere&) const = default;
};
struct DeleteSphere {
    int index;
    bool operator==(const DeleteSphere&) const = default;
};
struct MoveSphere {
    int index;
    std::array<float, 3> position;
    bool operator==(const MoveSphere&) const = default;
};
struct SphereCharge {
    int index;
    int charge;
    bool operator==(const SphereCharge&) const = default;
};
struct SphereMomentum {
    int index;
    std::array<float, 3> momentum;
    bool operator==(const SphereMomentum&) const = default;
};

// The orbit and zoom as they stand after a drag, a wheel turn or Home View: the camera reads
// them in every frame, so a replay must see them change at the same frames.
struct Orbit {
    double yawDegrees;
    double pitchDegrees;
    double distance;
    bool operator==(const Orbit&) const = default;
};

} // namespace run_actions

using RunAction =
    std::variant<run_actions::ArrowLength, run_actions::Strength, run_actions::Radius,
                 run_actions::SphereCount, run_actions::Chase, run_actions::PlanetTextures,
                 run_actions::StopAll, run_actions::StepsPerFrame, run_actions::TrailsOn,
                 run_actions::TrailLength, run_actions::Pick, run_actions::ChaseSphere,
                 run_actions::InsertSphere, run_actions::AddSphere, run_actions::DeleteSphere,
                 run_actions::MoveSphere, run_actions::SphereCharge, run_actions::SphereMomentum,
                 run_actions::Orbit>;

// Does to `run` what the window does for the action. False when the run refused it (an edit
// naming no sphere, a position outside the box, a value that is not a finite number), which
// changed nothing.
bool apply(const RunAction& action, Run& run);

// The orbit action that puts a view where `orbit` stands.
run_actions::Orbit orbitAction(const CameraOrbit& orbit);
