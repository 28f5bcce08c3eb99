#include "trail_drawing.h"

#include "gl_headers.h"

#include <cmath>

namespace render {

void trailColour(std::size_t sphere, float rgb[3]) {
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

void drawTrails(const Trails& trails) {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    for (std::size_t sphere = 0; sphere < trails.spheres(); ++sphere) {
        const std::size_t count = trails.count(sphere);
        float rgb[3];
        trailColour(sphere, rgb);
        glBegin(GL_LINE_STRIP);
        for (std::size_t k = 0; k < count; ++k) {
            const TrailPoint& point = trails.point(sphere, k);
            if (point.breakBefore && k > 0) {
                glEnd();
                glBegin(GL_LINE_STRIP);
            }
            // The newest point in full colour, the oldest almost background.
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

} // namespace render
