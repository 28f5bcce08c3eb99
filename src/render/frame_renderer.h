#pragma once
// Draws a run's frames into whatever GL context is current: the window's or an offscreen one.
// It only reads the frame's scene; the run decides everything, in its own order, so the window,
// the recorder and the frame benchmark draw the same frame through this one class.
#include "field_lines_drawing.h"
#include "field_slice_drawing.h"
#include "frame_scene.h"
#include "frame_timing.h"
#include "gl_headers.h"
#include "run.h"
#include "sphere_drawing.h"
#include "texture_upload.h"
#include "trail_drawing.h"
#include "view_perspective.h"

#include <memory>

namespace render {

class FrameRenderer : public FrameDrawer {
  public:
    // Needs its context current while it lives. The planet images are uploaded first (both or
    // neither: null leaves the textured look without textures), then the fixed scene state is
    // set.
    FrameRenderer(const TextureImage* uranus, const TextureImage* mars);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer() override;

    // One frame of `run`, drawn here; each phase's time goes into `timing`. The picture is
    // left in the current draw buffer.
    void runFrame(Run& run, FrameTiming& timing, PhaseClock& clock);
    // The picture of the frame that showed `scene`, drawn again at the current viewport's size:
    // nothing of any run changes.
    void redraw(const FrameScene& scene);

    // The frame's drawing, as the run calls it.
    void drawBackground(const FrameScene& scene) override;
    void drawSpheres(const FrameScene& scene) override;
    void drawLayers(const FrameScene& scene) override;
    void frameDone() override;

    // The parts of the drawing, each usable on its own.
    void positionCamera(const FrameScene& scene);
    void drawSphere(const FrameScene& scene, int sphereNumber);
    void drawFields(const FrameScene& scene, int sphereNumber);

    GLuint textureName(int slot) const { return texture_[slot]; }
    SphereShapes& sphereShapes() { return *sphereShapes_; }

  private:
    // The far plane (moved out while zoomed beyond the home distance) and the viewport's shape.
    void followProjection(double farPlane);
    // The sphere's shape alone, in whatever colour and material are current.
    void drawSphereShape(const FrameScene& scene, int sphereNumber);
    void lap(double FrameTiming::*phase);

    GLuint texture_[2] = {0, 0};
    GLUquadric* quadric_ = nullptr;
    std::unique_ptr<SphereShapes> sphereShapes_;
    TrailDrawing trailDrawing_;
    FieldSliceDrawing sliceDrawing_;
    FieldLinesDrawing linesDrawing_;
    double farPlane_;
    ViewPerspective perspective_;
    // Set while runFrame times a frame.
    FrameTiming* timing_ = nullptr;
    PhaseClock* clock_ = nullptr;
};

} // namespace render
