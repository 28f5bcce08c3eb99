#include "arena_fixture.h"
#include "arena_surface.h"
#include "trail_drawing.h"

#include "../support/wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Where a point seen from the home eye (100, 0, 0) lands in the viewport, in GL window
// coordinates. The perspective has an aspect ratio of 1 and an 80 degree field of view.
struct Projected {
    int x, y;
};
Projected projectFromHome(float y, float z) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double depth = 100.0; // the point lies in the plane x = 0
    const double scale = 1.0 / std::tan(40.0 * M_PI / 180.0) / depth;
    // Looking down -x with +y up, screen right is -z.
    const double ndcX = -z * scale;
    const double ndcY = y * scale;
    return {static_cast<int>(std::lround(viewport[0] + (ndcX + 1) * viewport[2] / 2)),
            static_cast<int>(std::lround(viewport[1] + (ndcY + 1) * viewport[3] / 2))};
}

bool lit(QColor c) {
    return c.red() + c.green() + c.blue() > 30;
}

using Picture = ShownArena;

// Trails as they were drawn before arrays, a GL call per point: the picture to keep.
void drawTrailsPointByPoint(const Trails& trails) {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    for (std::size_t sphere = 0; sphere < trails.spheres(); ++sphere) {
        const std::size_t count = trails.count(sphere);
        float rgb[3];
        render::trailColour(sphere, rgb);
        glBegin(GL_LINE_STRIP);
        for (std::size_t k = 0; k < count; ++k) {
            const TrailPoint& point = trails.point(sphere, k);
            if (point.breakBefore && k > 0) {
                glEnd();
                glBegin(GL_LINE_STRIP);
            }
            const float brightness =
                0.08f + 0.92f * static_cast<float>(k + 1) / static_cast<float>(count);
            glColor3f(rgb[0] * brightness, rgb[1] * brightness, rgb[2] * brightness);
            glVertex3fv(point.position);
        }
        glEnd();
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

TEST_F(Picture, ViewportFollowsTheViewInDevicePixels) {
    arena_->renderFrame();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 400);
    const int frame = 2 * BrellumArena::focusFrameWidth;
    arena_->resize(300 + frame, 200 + frame);
    ASSERT_TRUE(waitUntil([this] { return arena_->surface()->size() == QSize(300, 200); }));
    arena_->renderFrame();
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 300);
    EXPECT_EQ(viewport[3], 200);
}

TEST_F(Picture, BlackBackgroundAndTheFarFaceOfTheOutline) {
    const float nowhere[3] = {-50, -50, 50};
    const float still[3] = {0, 0, 0};
    isolateSphere(*sim_, nowhere, still, 1);
    arena_->renderFrame();
    // The background is black, alpha or not.
    EXPECT_EQ(backBufferPixel(200, 200), QColor(0, 0, 0));
    EXPECT_EQ(backBufferPixel(5, 395), QColor(0, 0, 0));
    // The near face lies outside the view; the far face at x = -51, 151 from the eye, shows
    // as a square of half-width 51/151 of the frustum's half-height.
    const double half = 51.0 / 151.0 / std::tan(40.0 * M_PI / 180.0) * 200.0;
    const int left = static_cast<int>(std::lround(200 - half));
    const int right = static_cast<int>(std::lround(200 + half));
    auto litNear = [](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (lit(backBufferPixel(x + dx, y))) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(litNear(left, 230)) << "left edge near x=" << left;
    EXPECT_TRUE(litNear(right, 230)) << "right edge near x=" << right;
    EXPECT_FALSE(litNear(200, 230));
}

TEST_F(Picture, SpheresAreDrawnWhereTheyWereBeforeTheFrameMovedThem) {
    const float start[3] = {0, 30, 0};
    const float momentum[3] = {0, -60, 0}; // the frame's move takes it to y = -30
    isolateSphere(*sim_, start, momentum, 1);
    sim_->sphereRadius = 3;
    arena_->renderFrame();
    const Projected before = projectFromHome(30, 0);
    const Projected after = projectFromHome(-30, 0);
    EXPECT_TRUE(lit(backBufferPixel(before.x, before.y)));
    EXPECT_FALSE(lit(backBufferPixel(after.x, after.y)));
    EXPECT_EQ(sim_->sphereArray[0].y(), -30.0f);
    arena_->renderFrame();
    EXPECT_TRUE(lit(backBufferPixel(after.x, after.y)));
}

TEST_F(Picture, TexturedLookShowsThePlanetOfTheChargesSign) {
    PlanetFolder folder;
    folder.write("uranus.jpg", solidImage(32, 32, Qt::red));
    folder.write("mars.jpg", solidImage(32, 32, Qt::green));
    arena_ = showArena(folder.path(), 400, 400);
    sim_ = arena_->simulation();
    const float centre[3] = {0, 0, 0};
    const float still[3] = {0, 0, 0};
    for (const int charge : {1, -1}) {
        isolateSphere(*sim_, centre, still, charge);
        sim_->sphereRadius = 10;
        sim_->colorMapping = true;
        arena_->renderFrame();
        // A spot on the sphere beside the arrow, which points nowhere for a lone sphere.
        const QColor c = backBufferPixel(215, 215);
        if (charge > 0) {
            EXPECT_GT(c.red(), 3 * c.green() + 10)
                << "uranus on a positive sphere: " << c.name().toStdString();
        } else {
            EXPECT_GT(c.green(), 3 * c.red() + 10)
                << "mars on a negative sphere: " << c.name().toStdString();
        }
    }
}

TEST_F(Picture, ChasedSphereAtRestGivesAPictureNotGarbage) {
    const float centre[3] = {10, 0, 0};
    const float still[3] = {0, 0, 0};
    isolateSphere(*sim_, centre, still, 1);
    sim_->chaseSphere = true;
    sim_->stepsToGo = 0;
    arena_->renderFrame();
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // A viewing transform keeps its rotation part a rotation: determinant 1. An eye on its
    // look-at point would collapse it.
    const double determinant = m[0] * (m[5] * m[10] - m[9] * m[6]) -
                               m[4] * (m[1] * m[10] - m[9] * m[2]) +
                               m[8] * (m[1] * m[6] - m[5] * m[2]);
    EXPECT_NEAR(determinant, 1.0, 1e-5);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Picture, TrailsShowWhereASphereWentAndOnlyWhenOn) {
    // From home, screen right is -z: a sphere moving along +z leaves its trail to its right.
    const float start[3] = {0, 0, -30};
    const float along[3] = {0, 0, 1};
    const auto litInTheBand = [this] {
        const int w = arena_->surface()->width(), h = arena_->surface()->height();
        // Where z = -15 appears: 15 units right of the centre at depth 100, in the 80-degree view.
        const int x = w / 2 + static_cast<int>(0.15 / std::tan(40 * M_PI / 180) * w / 2);
        int lit = 0;
        for (int y = h / 2 - 3; y <= h / 2 + 3; ++y) {
            const QColor c = backBufferPixel(x, y);
            lit += c.red() + c.green() + c.blue() > 60;
        }
        return lit;
    };
    for (const bool on : {false, true}) {
        isolateSphere(*sim_, start, along, 1);
        arena_->setTrails(on);
        for (int frame = 0; frame < 30; ++frame) {
            arena_->renderFrame();
        }
        EXPECT_EQ(litInTheBand() > 0, on) << (on ? "trails on" : "trails off");
    }
    EXPECT_EQ(arena_->trails().count(0), 30u);
}

TEST_F(Picture, TrailsFromArraysDrawTheSamePixelsAsPointByPoint) {
    sim_->numberAdjust(300);
    arena_->setTrailLength(60);
    arena_->setTrails(true);
    for (int frame = 0; frame < 80; ++frame) {
        arena_->renderFrame();
    }
    // A sphere thrown from wall to wall breaks its trail.
    sim_->sphereArray[5].setX(45, 0, 0, 0, 0, 0);
    arena_->renderFrame();
    sim_->sphereArray[5].setX(-45, 0, 0, 0, 0, 0);
    for (int frame = 0; frame < 3; ++frame) {
        arena_->renderFrame();
    }
    const Trails& trails = arena_->trails();
    ASSERT_TRUE(trails.point(5, trails.count(5) - 3).breakBefore);

    struct Drawn {
        std::vector<unsigned char> pixels;
        GLfloat colourAfter[4];
    };
    const auto drawnBy = [](const auto& draw) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        Drawn drawn{backBufferRgba(), {}};
        glGetFloatv(GL_CURRENT_COLOR, drawn.colourAfter);
        return drawn;
    };
    // One drawing object throughout, as the window keeps it: its colours are kept from frame to
    // frame and must follow every change of a trail's length.
    render::TrailDrawing arrays;
    const auto expectSamePixels = [&](const char* when) {
        const Drawn fromArrays = drawnBy([&] { arrays.draw(trails); });
        const Drawn pointByPoint = drawnBy([&] { drawTrailsPointByPoint(trails); });
        EXPECT_TRUE(fromArrays.pixels == pointByPoint.pixels) << when << ": the pixels differ";
        EXPECT_TRUE(std::equal(fromArrays.colourAfter, fromArrays.colourAfter + 4,
                               pointByPoint.colourAfter))
            << when << ": the colour left for what is drawn next differs";
        EXPECT_GT(std::count_if(fromArrays.pixels.begin(), fromArrays.pixels.end(),
                                [](unsigned char c) { return c > 40; }),
                  2000)
            << when << ": trails were drawn";
    };
    expectSamePixels("full trails, one broken");
    for (int frame = 0; frame < 5; ++frame) {
        arena_->renderFrame();
    }
    expectSamePixels("five frames on, every trail as long");
    arena_->setTrailLength(40);
    arena_->renderFrame();
    expectSamePixels("trails shortened");
    sim_->numberAdjust(250);
    arena_->renderFrame();
    expectSamePixels("fewer spheres");
    sim_->numberAdjust(260);
    arena_->renderFrame();
    expectSamePixels("new spheres starting their trails");
}

// A view of any shape shows the box undistorted: the far face (x = -51, 151 from the home eye)
// is a square as many pixels wide as high, 80 degrees spanning the shorter side. Picking uses
// the same perspective.
TEST(ViewShape, TheFarFaceIsSquareAndPickingHitsInAnyShapeOfView) {
    struct Shape {
        int width, height;
    };
    for (const Shape shape : {Shape{600, 300}, Shape{300, 600}, Shape{400, 400}}) {
        const std::unique_ptr<BrellumArena> arena =
            showArena(buildResourceFolder(), shape.width, shape.height);
        const float aside[3] = {0, 20, -30}; // seen from home: up and to the right
        const float still[3] = {0, 0, 0};
        isolateSphere(*arena->simulation(), aside, still, 1);
        arena->simulation()->sphereRadius = 3;
        arena->renderFrame();
        const int shorter = std::min(shape.width, shape.height);
        const double pixelsPerUnitAt100 = shorter / 2.0 / std::tan(40.0 * M_PI / 180.0) / 100.0;
        const double half = 51.0 * 100.0 / 151.0 * pixelsPerUnitAt100;
        const int cx = shape.width / 2, cy = shape.height / 2;
        const auto edgeNear = [](int x, int y, int dx, int dy) {
            for (int k = -2; k <= 2; ++k) {
                if (lit(backBufferPixel(x + k * dx, y + k * dy))) {
                    return true;
                }
            }
            return false;
        };
        const int h = static_cast<int>(std::lround(half));
        const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        EXPECT_TRUE(edgeNear(cx - h, cy - 10, 1, 0)) << name << ": left edge";
        EXPECT_TRUE(edgeNear(cx + h, cy - 10, 1, 0)) << name << ": right edge";
        EXPECT_TRUE(edgeNear(cx - 10, cy - h, 0, 1)) << name << ": bottom edge";
        EXPECT_TRUE(edgeNear(cx - 10, cy + h, 0, 1)) << name << ": top edge";
        EXPECT_FALSE(edgeNear(cx - h - 8, cy - 10, 1, 0)) << name << ": nothing left of it";
        // The sphere is where the same perspective puts it, and a click there picks it.
        const QPointF atSphere(cx + 30 * pixelsPerUnitAt100, cy - 20 * pixelsPerUnitAt100);
        EXPECT_TRUE(lit(backBufferPixel(static_cast<int>(atSphere.x()),
                                        shape.height - 1 - static_cast<int>(atSphere.y()))))
            << name;
        EXPECT_EQ(arena->sphereAt(atSphere), 0) << name;
        EXPECT_EQ(arena->sphereAt(QPointF(cx - 30 * pixelsPerUnitAt100, atSphere.y())), -1) << name;
    }
}

} // namespace
