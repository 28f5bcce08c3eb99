#pragma once
// What one frame shows, as plain data: the run fills it while the frame runs, and drawing reads
// only this. A repaint or a screenshot draws the last one again, so it needs nothing of the run
// that has moved on since (the spheres have made their step by then).
#include "QVSphere.h"
#include "camera_glide.h"
#include "camera_orbit.h"
#include "field_lines.h"
#include "field_slice.h"
#include "simulation.h"
#include "sphere_colouring.h"
#include "trails.h"

#include <vector>

struct FrameScene {
    // The camera of the frame, as gluLookAt takes it, and the projection's far plane.
    ViewDirectionGuard::LookAt view{};
    double farPlane = CameraOrbit::writtenFarPlane;
    // Every sphere where it is drawn, before the frame's motion, with the arrow of the frame.
    std::vector<QVSphere> spheres;
    float arrowHead[maxSpheres][3] = {};
    float sphereRadius = 1;
    bool colorMapping = false;
    int selected = -1;                 // the picked sphere, marked; -1 for none
    const Trails* trails = nullptr;    // drawn when given; every trail ends where its sphere is
    SliceFrame slice;                  // drawn when its settings draw anything
    std::vector<FieldLine> fieldLines; // of the picked sphere; empty when off
    SphereColours colours;             // the plain look's spheres coloured when shown
    bool complete = false;             // false until a whole frame has been drawn
};

// Draws a frame while the run runs it, reading only the scene. The run calls it at two points
// of the frame's order; a drawer that times the frame can lap its clock at each call.
class FrameDrawer {
  public:
    virtual ~FrameDrawer() = default;
    // After the glide: clear the picture, place the camera, draw the box outline.
    virtual void drawBackground(const FrameScene& scene) = 0;
    // After the interaction: every sphere and its arrow where it stands (and the trails). The
    // run may still be working out the slice and the field lines meanwhile: this reads neither.
    virtual void drawSpheres(const FrameScene& scene) = 0;
    // Then what is seen through the spheres: the field lines, the slice, the colours' legend.
    virtual void drawLayers(const FrameScene&) {}
    // After the motion: the frame is complete.
    virtual void frameDone() {}
};
