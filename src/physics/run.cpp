/*
 * Carries out a frame of a run and keeps the pick, trails and scene in step with edits to the
 * simulation. runFrame calls the phases in a fixed order (unseen steps, positionCamera,
 * background, interaction, trails, fillScene and the field layers, then moveSpheres), calling the
 * drawer between them only when one is given. The edit methods forward to Simulation and, only
 * when it accepts, shift or drop the pick and trails by index. Snapshots, putBack and restore
 * replace the state wholesale while keeping this run's kernel and threads.
 */
#include "run.h"

#include "work_beside.h"

#include <algorithm>

void Run::runFrame(FrameDrawer* drawer) {
    // A frame of several steps runs all but the last unseen; the last is drawn as a one-step
    // frame is, its camera reading the followed sphere just before it.
    sim.advance(sim.stepsPerFrame - 1);
    positionCamera();
    if (drawer != nullptr) {
        scene_.complete = false;
        scene_.view = view_;
        scene_.farPlane = orbit.farPlane();
        drawer->drawBackground(scene_);
    }
    calculateInteractiveForces();
    if (trailsOn_) {
        trails_.record(sim.sphereArray, sim.boxWidth);
    }
    if (drawer != nullptr) {
        // Filled after the interaction and before moveSpheres, so spheres are drawn where they
        // stood for it.
        fillScene();
        // The slice's grid and the field lines are worked out on another thread while the
        // spheres are drawn: software GL draws on this one and leaves the other core idle.
        std::future<void> layers = startFieldLayers();
        drawer->drawSpheres(scene_);
        if (layers.valid()) {
            // Waiting here keeps the helper finished before drawLayers reads its results and
            // before moveSpheres changes the simulation it reads boxWidth from.
            layers.get();
        }
        drawer->drawLayers(scene_);
    }
    moveSpheres();
    if (drawer != nullptr) {
        scene_.complete = true;
        drawer->frameDone();
    }
}

void Run::positionCamera() {
    const QVSphere& followed = sim.followedSphere();
    const float thing[3] = {followed.x(), followed.y(), followed.z()};
    const float momentum[3] = {followed.px(), followed.py(), followed.pz()};
    const CameraPose pose =
        cameraPoseForFrame(sim.chaseSphere, sim.stepsToGo, thing, momentum, orbit.homeView());
    view_ = viewDirection_.lookAt(pose);
}

void Run::fillScene() {
    scene_.spheres.assign(sim.sphereArray.begin(), sim.sphereArray.end());
    // Copies three floats per sphere, so scene_.arrowHead must hold at least as many rows as there
    // are spheres.
    std::copy(&sim.arrowHead[0][0], &sim.arrowHead[0][0] + 3 * sim.sphereArray.size(),
              &scene_.arrowHead[0][0]);
    scene_.sphereRadius = sim.sphereRadius;
    scene_.colorMapping = sim.colorMapping;
    scene_.selected = selected_;
    scene_.trails = trailsOn_ ? &trails_ : nullptr;
    fillSphereColours(scene_.spheres, sim.push, colouring_, scene_.colours);
}

std::future<void> Run::startFieldLayers() {
    if (!slice_.drawsAnything() && fieldLines_ == 0) {
        // With nothing to show, the layers are cleared on this thread and an empty future is
        // returned, which runFrame checks with valid().
        fillFieldLayers(); // clears them, at no cost
        return {};
    }
    return startBeside([this] { fillFieldLayers(); });
}

void Run::fillLayers() {
    fillFieldLayers();
    fillSphereColours(scene_.spheres, sim.push, colouring_, scene_.colours);
}

void Run::fillFieldLayers() {
    fillSliceFrame(scene_.spheres, slice_, scene_.slice);
    if (fieldLines_ > 0 && scene_.selected >= 0) {
        scene_.fieldLines = traceFieldLines(scene_.spheres, scene_.selected, fieldLines_,
                                            {scene_.sphereRadius, sim.boxWidth, 3 * sim.boxWidth});
    } else {
        // With no pick or no lines asked for, the old lines are cleared so none from an earlier
        // frame is drawn.
        scene_.fieldLines.clear();
    }
}

void Run::numberAdjust(int requested) {
    sim.numberAdjust(requested);
    trails_.forgetFrom(static_cast<std::size_t>(sim.numberOfSpheres));
    if (selected_ >= sim.numberOfSpheres) {
        selected_ = -1;
    }
}

bool Run::insertSphere(int index, const QVSphere& sphere) {
    if (!sim.insertSphere(index, sphere)) {
        return false;
    }
    trails_.insertAt(static_cast<std::size_t>(index));
    // Inserting at 3 with sphere 3 picked moves the pick to 4, since the picked sphere now sits
    // one place later.
    if (selected_ >= index) {
        ++selected_;
    }
    return true;
}

bool Run::addSphere(const float position[3], int charge) {
    // Appended: no pick or trail moves, and the new sphere's trail starts with its first point.
    return sim.addSphere(position, charge);
}

bool Run::deleteSphere(int index) {
    if (!sim.deleteSphere(index)) {
        return false;
    }
    trails_.eraseAt(static_cast<std::size_t>(index));
    if (selected_ == index) {
        selected_ = -1;
    } else if (selected_ > index) {
        --selected_;
    }
    return true;
}

bool Run::moveSphere(int index, const float position[3]) {
    if (!sim.moveSphere(index, position)) {
        return false;
    }
    trails_.breakAt(static_cast<std::size_t>(index));
    return true;
}

bool Run::select(int sphereNumber) {
    const int picked = sphereNumber >= 0 && sphereNumber < sim.numberOfSpheres ? sphereNumber : -1;
    const bool changed = picked != selected_;
    selected_ = picked;
    return changed;
}

void Run::setTrails(bool on) {
    trailsOn_ = on;
    trails_.clear();
}

Run::Snapshot Run::snapshot() const {
    return {sim, orbit, viewDirection_, view_, trails_, trailsOn_, selected_};
}

Run::Snapshot Run::snapshotWithoutTrailPoints() const {
    Trails lengthOnly;
    lengthOnly.setLength(trails_.length());
    return {sim, orbit, viewDirection_, view_, lengthOnly, trailsOn_, selected_};
}

void Run::putBack(const Snapshot& state) {
    // The kernel and thread count are saved and put back so the snapshot's own values never
    // replace them.
    const InteractionFunction kernel = sim.kernel;
    const auto threads = sim.threads;
    sim = state.sim;
    sim.kernel = kernel;
    sim.threads = threads;
    orbit = state.orbit;
    viewDirection_ = state.viewDirection;
    view_ = state.view;
    trails_ = state.trails;
    trailsOn_ = state.trailsOn;
    selected_ = state.selected;
}

void Run::setFieldLines(int count) {
    fieldLines_ = std::clamp(count, 0, fieldLinesLimit);
}

bool Run::setColourBy(ColourBy by, const ColourRange& range) {
    if (range.mode == ColourRange::Mode::fixed && !isUsableRange(range.low, range.high)) {
        return false;
    }
    colouring_ = SphereColouring{};
    colouring_.by = by;
    colouring_.range = range;
    return true;
}

void Run::setFieldSlice(const FieldSlice& slice) {
    slice_ = slice;
    slice_.offset = sliceOffsetWithinBox(slice.offset);
}

void Run::restore(const Simulation& state, const CameraOrbit& orbitAfter) {
    const InteractionFunction kernel = sim.kernel;
    const auto threads = sim.threads;
    sim = state;
    sim.kernel = kernel;
    sim.threads = threads;
    orbit = orbitAfter;
    viewDirection_ = ViewDirectionGuard{};
    view_ = viewDirection_.lookAt(orbit.homeView());
    selected_ = -1;
    trails_.clear();
    // Only the colour extent starts over; the chosen colouring itself is kept.
    colouring_.seenAny = false;
}
