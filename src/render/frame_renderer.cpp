#include "frame_renderer.h"

#include "arrow_drawing.h"
#include "camera.h"
#include "scene_fixtures.h"
#include "selection_mark.h"
#include "sphere_colours_drawing.h"
#include "trail_drawing.h"

#include <cmath>

namespace render {

namespace {

// True when a ball of `radius` around `centre` lies beyond the near plane of `view`, with room
// to spare: its depth along the viewing direction, less the radius, is over twice the near
// plane's distance.
bool wholeBeyondNearPlane(const ViewDirectionGuard::LookAt& view, const float centre[3],
                          float radius) {
    double forward[3];
    double length = 0;
    for (int k = 0; k < 3; ++k) {
        forward[k] = view.center[k] - view.eye[k];
        length += forward[k] * forward[k];
    }
    length = std::sqrt(length);
    double depth = 0;
    for (int k = 0; k < 3; ++k) {
        depth += (centre[k] - view.eye[k]) * forward[k];
    }
    return length > 0 && depth / length - radius > 2 * nearPlane;
}

} // namespace

FrameRenderer::FrameRenderer(const TextureImage* uranus, const TextureImage* mars)
    : farPlane_(CameraOrbit::writtenFarPlane), perspective_(perspectiveFor(1, 1)) {
    if (uranus != nullptr && mars != nullptr) {
        glGenTextures(2, texture_);
        uploadTexture(texture_[0], *uranus);
        uploadTexture(texture_[1], *mars);
    }
    setFixedSceneState();
    quadric_ = newSphereQuadric();
    sphereShapes_ = std::make_unique<SphereShapes>();
}

FrameRenderer::~FrameRenderer() {
    sphereShapes_.reset();
    if (quadric_ != nullptr) {
        gluDeleteQuadric(quadric_);
    }
    if (texture_[0] != 0) {
        glDeleteTextures(2, texture_);
    }
}

void FrameRenderer::runFrame(Run& run, FrameTiming& timing, PhaseClock& clock) {
    timing_ = &timing;
    clock_ = &clock;
    run.runFrame(this);
    timing.steps += static_cast<unsigned long long>(run.sim.stepsPerFrame);
    timing_ = nullptr;
    clock_ = nullptr;
}

void FrameRenderer::redraw(const FrameScene& scene) {
    drawBackground(scene);
    drawSpheres(scene);
    drawLayers(scene);
}

void FrameRenderer::lap(double FrameTiming::*phase) {
    if (timing_ != nullptr) {
        clock_->lap(timing_->*phase);
    }
}

void FrameRenderer::drawBackground(const FrameScene& scene) {
    lap(&FrameTiming::interaction); // the frame's unseen steps and the glide
    followProjection(scene.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    positionCamera(scene);
    drawOutlineBox();
    lap(&FrameTiming::cameraAndBox);
}

void FrameRenderer::followProjection(double farPlane) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const ViewPerspective perspective = perspectiveFor(viewport[2], viewport[3]);
    if (farPlane != farPlane_ || perspective.aspect != perspective_.aspect ||
        perspective.fieldOfViewDegrees != perspective_.fieldOfViewDegrees) {
        setProjection(farPlane, perspective);
        farPlane_ = farPlane;
        perspective_ = perspective;
    }
}

void FrameRenderer::positionCamera(const FrameScene& scene) {
    lookAt(scene.view);
}

namespace {

bool coloursSpheres(const FrameScene& scene) {
    return scene.colours.shown() && !scene.colorMapping;
}

// Coloured by a property: the plain look's lit material takes each sphere's colour, with no
// texture left bound to tint it; endSphereColours puts the material, the current colour and
// texturing back.
void beginSphereColours() {
    glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_2D);
}

void colourSphere(const FrameScene& scene, int sphereNumber) {
    float rgb[3];
    sphereColour(scene.colours, scene.colours.values[static_cast<std::size_t>(sphereNumber)], rgb);
    // The scene's ambient light is blue (0.5, 0.5, 1): the ambient material has half the blue,
    // so that the map's colours are seen as they are; the diffuse is the colour itself.
    const float ambient[4] = {0.6f * rgb[0], 0.6f * rgb[1], 0.3f * rgb[2], 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glColor3fv(rgb);
}

void endSphereColours() {
    glPopAttrib();
}

// Mesa's software rasteriser starts on a frame's pixels only when the frame is handed over,
// at the swap, so setting up the geometry and filling its pixels take turns. Handing over what
// is drawn every so many spheres (and after the trails) has the rasteriser's threads fill
// those pixels while the next spheres are set up: at 300 spheres, 15 % more frames a second in
// the plain look and 39 % in the textured one. The picture is the same; a GPU's driver just
// starts sooner.
constexpr int spheresBetweenHandOvers = 50;

void handOverAfter(int spheresDrawn) {
    if (spheresDrawn % spheresBetweenHandOvers == 0) {
        glFlush();
    }
}

} // namespace

void FrameRenderer::drawSpheres(const FrameScene& scene) {
    lap(&FrameTiming::interaction);
    if (scene.trails != nullptr) {
        trailDrawing_.draw(*scene.trails);
        glFlush();
    }
    const auto count = static_cast<int>(scene.spheres.size());
    const bool coloured = coloursSpheres(scene);
    if (coloured) {
        // Every sphere first under one change of state (switching it for each sphere doubled
        // the spheres' time under software GL), then the arrows and the mark as ever.
        beginSphereColours();
        for (int i = 0; i < count; ++i) {
            const QVSphere& sphere = scene.spheres[static_cast<std::size_t>(i)];
            glPushMatrix();
            glTranslatef(sphere.x(), sphere.y(), sphere.z());
            colourSphere(scene, i);
            drawSphereShape(scene, i);
            glPopMatrix();
            handOverAfter(i + 1);
        }
        endSphereColours();
    }
    for (int i = 0; i < count; ++i) {
        const QVSphere& sphere = scene.spheres[static_cast<std::size_t>(i)];
        glPushMatrix();
        glTranslatef(sphere.x(), sphere.y(), sphere.z());
        if (!coloured) {
            drawSphereShape(scene, i);
        }
        drawFields(scene, i);
        if (i == scene.selected) {
            drawSelectionMark(scene.sphereRadius);
        }
        glPopMatrix();
        handOverAfter(i + 1);
    }
}

void FrameRenderer::drawLayers(const FrameScene& scene) {
    linesDrawing_.draw(scene.fieldLines, scene.view.eye);
    // Translucent, so after every opaque sphere and line.
    sliceDrawing_.draw(scene.slice);
    if (coloursSpheres(scene)) {
        drawColourLegend(scene.colours);
    }
    lap(&FrameTiming::drawing);
}

void FrameRenderer::frameDone() {
    lap(&FrameTiming::motion);
}

void FrameRenderer::drawSphere(const FrameScene& scene, int sphereNumber) {
    if (coloursSpheres(scene)) {
        beginSphereColours();
        colourSphere(scene, sphereNumber);
        drawSphereShape(scene, sphereNumber);
        endSphereColours();
    } else {
        drawSphereShape(scene, sphereNumber);
    }
}

void FrameRenderer::drawSphereShape(const FrameScene& scene, int sphereNumber) {
    const QVSphere& sphere = scene.spheres[static_cast<std::size_t>(sphereNumber)];
    const float centre[3] = {sphere.x(), sphere.y(), sphere.z()};
    sphereShapes_->draw({scene.colorMapping, quadric_, texture_}, sphere.electricCharge(),
                        scene.sphereRadius,
                        wholeBeyondNearPlane(scene.view, centre, std::fabs(scene.sphereRadius)));
}

void FrameRenderer::drawFields(const FrameScene& scene, int sphereNumber) {
    drawArrow(arrowGeometry(scene.arrowHead[sphereNumber]));
}

} // namespace render
