#pragma once
// A run: everything that decides what Brellum shows next, and the order of a frame, once.
// The physics (spheres, tuning values, random sources) and the view (orbit and zoom, the
// chase glide, trails, the picked sphere) live here together, free of Qt and GL. The window,
// brellum-sim (with pictures or without), the recorder and the frame benchmark all advance a
// run only through runFrame(), so a run advances the same whether or not it is drawn.
#include "camera_glide.h"
#include "camera_orbit.h"
#include "field_lines.h"
#include "field_slice.h"
#include "frame_scene.h"
#include "simulation.h"
#include "sphere_colouring.h"
#include "trails.h"

#include <future>

class Run {
  public:
    Simulation sim;
    CameraOrbit orbit;

    // One frame, in this order: all but the last of the frame's steps, unseen; the glide of
    // the camera (positionCamera); the background drawn; the interaction; trails extended and
    // every sphere with its arrow drawn where it stands; every sphere moved. Drawn when a
    // drawer is given, which only reads the frame's scene.
    void runFrame(FrameDrawer* drawer = nullptr);

    // The phases of a frame that the window names, each usable on its own.
    // Advances the glide by one frame and sets the frame's camera from the followed sphere.
    void positionCamera();
    void calculateInteractiveForces() { sim.calculateInteractiveForces(); }
    void moveSpheres() { sim.moveSpheres(); }

    // The camera of the latest frame; before the first frame, the home view.
    const ViewDirectionGuard::LookAt& view() const { return view_; }
    // What the last drawn frame showed; `complete` is false before one has been drawn.
    const FrameScene& lastScene() const { return scene_; }

    // The sphere count as the count control sets it; trails of removed spheres are forgotten
    // and a picked sphere that is gone is let go.
    void numberAdjust(int requested);

    // The edits of single spheres (Simulation's, which say what is refused), with the pick and
    // the trails kept to their spheres: a deleted sphere's pick is let go, and picks and
    // trails after an inserted or deleted sphere move with their spheres. A moved sphere's
    // trail goes on from where it is put without a line from where it was.
    bool insertSphere(int index, const QVSphere& sphere);
    bool addSphere(const float position[3], int charge);
    bool deleteSphere(int index);
    bool moveSphere(int index, const float position[3]);
    bool setSphereCharge(int index, int charge) { return sim.setSphereCharge(index, charge); }
    bool setSphereMomentum(int index, const float momentum[3]) {
        return sim.setSphereMomentum(index, momentum);
    }

    // The picked sphere: -1 for none; a number that names no sphere lets go. True when the
    // pick changed.
    bool select(int sphereNumber);
    int selected() const { return selected_; }

    // Trails through every sphere's recent positions, off at the start; switching starts them
    // afresh.
    void setTrails(bool on);
    bool trailsOn() const { return trailsOn_; }
    void setTrailLength(int positions) { trails_.setLength(positions); }
    const Trails& trails() const { return trails_; }

    // The field on a plane through the box, shown in the frames drawn; off at the start. While
    // shown it is worked out in every frame drawn, from the spheres where they are drawn; it
    // changes nothing of the run. The offset is kept within the box.
    void setFieldSlice(const FieldSlice& slice);
    // The last frame's layers (the slice, field lines, colours) worked out again as now set,
    // from the spheres that frame drew: a paused view shows a change without running a frame.
    void refreshLastLayers() { fillLayers(); }
    const FieldSlice& fieldSlice() const { return slice_; }

    // Lines of the picked sphere's field, `count` of them (0: off, the start; at most
    // fieldLinesLimit), traced in every frame drawn from the spheres where they are drawn. A
    // neutral sphere, or no pick, has none. They change nothing of the run.
    void setFieldLines(int count);
    int fieldLines() const { return fieldLines_; }

    // The plain look's spheres coloured by a property (off at the start) over `range`; setting
    // it starts the extent over the run afresh. A fixed range that is not usable
    // (isUsableRange) is refused, changing nothing. Worked out in every frame drawn; it changes
    // nothing of the run.
    bool setColourBy(ColourBy by, const ColourRange& range = {});
    const SphereColouring& colouring() const { return colouring_; }

    // Puts the run into `state` seen through `orbit`, as if it had run to it: the view's
    // remembered direction starts afresh, the pick and the trails are let go, and the colours'
    // extent over the run starts afresh. The
    // interaction kernel and threads stay the run's own.
    void restore(const Simulation& state, const CameraOrbit& orbitAfter);

    // Everything of the run that decides what comes next and what the view shows, to put the
    // run back exactly where it was (an undo while paused, a frame of the history). The layers
    // the user looks through (the slice, field lines, colours) are not in it: going back in
    // time or undoing a change leaves them as they are now.
    struct Snapshot {
        Simulation sim;
        CameraOrbit orbit;
        ViewDirectionGuard viewDirection;
        ViewDirectionGuard::LookAt view;
        Trails trails;
        bool trailsOn;
        int selected;
    };
    Snapshot snapshot() const;
    // As snapshot(), with the trails' points left out and their length kept: what a history
    // keeps of most frames, since the points of 300 trails are megabytes and a replay of the
    // frames before draws them again.
    Snapshot snapshotWithoutTrailPoints() const;
    // Back to `state` bit for bit; the interaction kernel and threads stay the run's own.
    void putBack(const Snapshot& state);

  private:
    // The scene of the frame but its field layers, which startFieldLayers() works out.
    void fillScene();
    std::future<void> startFieldLayers();
    void fillFieldLayers();
    void fillLayers();

    ViewDirectionGuard viewDirection_;
    ViewDirectionGuard::LookAt view_ = ViewDirectionGuard{}.lookAt(writtenHomeView);
    Trails trails_;
    bool trailsOn_ = false;
    int selected_ = -1;
    FieldSlice slice_;
    int fieldLines_ = 0;
    SphereColouring colouring_;
    FrameScene scene_;
};
