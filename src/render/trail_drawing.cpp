/*
 * Draws every sphere's trail as coloured line strips from flat client-side arrays. draw calls
 * gather, which lays all trails' points end to end in positions_ and splits them into unbroken
 * pieces recorded in firsts_ and counts_. gather asks fillColours to rebuild colours_ only when
 * the number of trails or a trail's length has changed. A point's colour is its sphere's hue from
 * trailColour, scaled by the point's place in its trail, and colours_ and positions_ line up point
 * for point, sphere by sphere.
 */
#include "trail_drawing.h"

#include "gl_headers.h"

#include <algorithm>
#include <cmath>

namespace render {

void trailColour(std::size_t sphere, float rgb[3]) {
    // Golden-ratio steps around the hue circle, scaled to 0..6 so that the whole part picks one of
    // six HSV sectors at value 1. Sphere 0 gives hue 0, sector 0, f 0, so rgb is 1, 0.3, 0.3.
    // Sphere 1 gives hue 3.708, sector 3, so rgb is 0.3, 0.504, 1.
    const double hue = std::fmod(static_cast<double>(sphere) * 0.6180339887, 1.0) * 6.0;
    const double saturation = 0.7;
    const int sector = static_cast<int>(hue);
    const double f = hue - sector;
    const double p = 1 - saturation, q = 1 - saturation * f, t = 1 - saturation * (1 - f);
    const double table[6][3] = {{1, t, p}, {q, 1, p}, {p, 1, t}, {p, q, 1}, {t, p, 1}, {1, p, q}};
    for (int k = 0; k < 3; ++k) {
        rgb[k] = static_cast<float>(table[sector % 6][k]);
    }
}

void TrailDrawing::gather(const Trails& trails) {
    const std::size_t spheres = trails.spheres();
    // Compared before the resize, so a change in the number of trails also forces new colours.
    bool sameCounts = trailCounts_.size() == spheres;
    trailCounts_.resize(spheres);
    std::size_t points = 0;
    for (std::size_t sphere = 0; sphere < spheres; ++sphere) {
        const std::size_t count = trails.count(sphere);
        sameCounts = sameCounts && trailCounts_[sphere] == count;
        trailCounts_[sphere] = count;
        points += count;
    }
    if (!sameCounts) {
        fillColours(points);
    }
    positions_.resize(points * 3);
    firsts_.clear();
    counts_.clear();
    float* position = positions_.data();
    int index = 0;
    for (std::size_t sphere = 0; sphere < spheres; ++sphere) {
        bool first = true;
        trails.forEachPoint(sphere, [&](const TrailPoint& point) {
            // A piece starts at each trail's first point and at every point marked as broken from
            // the one before. index counts points across all trails, so it is a first vertex in
            // the shared arrays.
            if (first || point.breakBefore) {
                firsts_.push_back(index);
                counts_.push_back(0);
                first = false;
            }
            ++counts_.back();
            ++index;
            position = std::copy(point.position, point.position + 3, position);
        });
    }
}

void TrailDrawing::fillColours(std::size_t points) {
    colours_.resize(points * 3);
    float* colour = colours_.data();
    for (std::size_t sphere = 0; sphere < trailCounts_.size(); ++sphere) {
        const std::size_t count = trailCounts_[sphere];
        float rgb[3];
        trailColour(sphere, rgb);
        // With 100 points, k 0 gets 0.08 + 0.92/100 = 0.0892 and k 99 gets exactly 1.
        for (std::size_t k = 0; k < count; ++k) {
            // The newest point in full colour, the oldest almost background.
            const float brightness =
                0.08f + 0.92f * static_cast<float>(k + 1) / static_cast<float>(count);
            *colour++ = rgb[0] * brightness;
            *colour++ = rgb[1] * brightness;
            *colour++ = rgb[2] * brightness;
        }
    }
}

void TrailDrawing::draw(const Trails& trails) {
    gather(trails);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // With no points there is nothing to draw, and colours_.size() - 3 below would wrap around.
    if (!firsts_.empty()) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, positions_.data());
        glColorPointer(3, GL_FLOAT, 0, colours_.data());
        // A call per unbroken piece: a few hundred a frame rather than a few per point.
        for (std::size_t piece = 0; piece < firsts_.size(); ++piece) {
            glDrawArrays(GL_LINE_STRIP, firsts_[piece], counts_[piece]);
        }
        glPopClientAttrib();
        // The current colour is what the last glColor3f left; later drawing relies on it.
        const std::size_t last = colours_.size() - 3;
        glColor3f(colours_[last], colours_[last + 1], colours_[last + 2]);
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

} // namespace render
