#pragma once
// One frame of the arena, drawn into whatever GL context is current: the window's or an
// offscreen one. The window and the recorder run the same frame through this class.
#include "camera_glide.h"
#include "camera_orbit.h"
#include "frame_timing.h"
#include "gl_headers.h"
#include "simulation.h"
#include "sphere_drawing.h"
#include "texture_upload.h"
#include "trails.h"

#include <memory>

namespace render {

// What the frame draws beyond the spheres themselves.
struct FrameExtras {
    Trails* trails = nullptr; // recorded and drawn when given
    int selected = -1;        // the picked sphere, marked; -1 for none
};

class FrameRenderer {
  public:
    // Needs its context current while it lives. The planet images are uploaded first (both or
    // neither: null leaves the textured look without textures), then the fixed scene state is
    // set.
    FrameRenderer(const TextureImage* uranus, const TextureImage* mars);
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    // One frame: all but the last of the frame's steps unseen, then clear, camera, box,
    // interaction, every sphere and arrow drawn where it stands, then every sphere moved. The
    // picture is left in the current draw buffer; each phase's time goes into `timing`.
    void run(Simulation& sim, const CameraOrbit& orbit, const FrameExtras& extras,
             FrameTiming& timing, PhaseClock& clock);

    // The phases a frame is made of, each usable on its own.
    void positionCamera(Simulation& sim, const CameraOrbit& orbit); // advances the glide
    void drawSphere(const Simulation& sim, int sphereNumber);
    void drawFields(const Simulation& sim, int sphereNumber);

    // The view the last frame was seen from.
    const ViewDirectionGuard::LookAt& lastView() const { return lastView_; }
    // The remembered viewing direction starts afresh, as in a new window.
    void forgetViewDirection() { viewDirection_ = ViewDirectionGuard{}; }

    GLuint textureName(int slot) const { return texture_[slot]; }
    SphereShapes& sphereShapes() { return *sphereShapes_; }

  private:
    void beginFrame(Simulation& sim, const CameraOrbit& orbit);
    void drawSpheres(const Simulation& sim, const FrameExtras& extras);
    // Zoomed out beyond the home distance, the far plane moves out with the eye.
    void followFarPlane(const CameraOrbit& orbit);

    GLuint texture_[2] = {0, 0};
    GLUquadric* quadric_ = nullptr;
    std::unique_ptr<SphereShapes> sphereShapes_;
    ViewDirectionGuard viewDirection_;
    ViewDirectionGuard::LookAt lastView_{};
    double farPlane_ = CameraOrbit::writtenFarPlane;
};

} // namespace render
