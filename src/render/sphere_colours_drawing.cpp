#include "sphere_colours_drawing.h"

#include "gl_headers.h"
#include "stroke_text.h"

#include <algorithm>
#include <cmath>

namespace render {

void sequentialColour(float t, float rgb[3]) {
    // Viridis at nine evenly spaced points, straight lines between them.
    static const float points[9][3] = {
        {0.267f, 0.005f, 0.329f}, {0.283f, 0.141f, 0.458f}, {0.230f, 0.322f, 0.546f},
        {0.173f, 0.449f, 0.558f}, {0.128f, 0.567f, 0.551f}, {0.158f, 0.684f, 0.502f},
        {0.369f, 0.789f, 0.383f}, {0.678f, 0.864f, 0.190f}, {0.993f, 0.906f, 0.144f}};
    const float at = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f) * 8;
    const int below = std::min(7, static_cast<int>(at));
    const float w = at - static_cast<float>(below);
    for (int k = 0; k < 3; ++k) {
        rgb[k] = points[below][k] + w * (points[below + 1][k] - points[below][k]);
    }
}

void sphereColour(const SphereColours& colours, float value, float rgb[3]) {
    const float t = colours.position(value);
    if (colours.diverging()) {
        divergingColour(t, rgb);
    } else {
        sequentialColour(t, rgb);
    }
}

namespace {

// The range's ends (and 0 between them on the diverging map), right of the bar.
void drawLegendNumbers(const SphereColours& colours, const ColourBar& bar, int pictureHeight) {
    const float text = legendTextHeight(pictureHeight);
    const float x = bar.right + bar.tickLength + 0.5f * text;
    glColor3f(0.85f, 0.85f, 0.85f);
    if (colours.diverging()) {
        const float reach = std::max(std::fabs(colours.low), std::fabs(colours.high));
        drawStrokeText(legendNumber(-reach), x, bar.bottom - text / 2, text, false);
        drawStrokeText(legendNumber(0), x, (bar.bottom + bar.top) / 2 - text / 2, text, false);
        drawStrokeText(legendNumber(reach), x, bar.top - text / 2, text, false);
    } else {
        drawStrokeText(legendNumber(colours.low), x, bar.bottom - text / 2, text, false);
        drawStrokeText(legendNumber(colours.high), x, bar.top - text / 2, text, false);
    }
}

} // namespace

ColourBar colourLegendIn(int width, int height) {
    return colourBarAtEdge(width, height, false);
}

void drawColourLegend(const SphereColours& colours) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    {
        const PixelCoordinates pixels;
        const ColourBar bar = colourLegendIn(pixels.width, pixels.height);
        if (colours.diverging()) {
            fillColourBar(bar, 32, [](float s, float rgb[3]) { divergingColour(2 * s - 1, rgb); });
            const float middle = (bar.bottom + bar.top) / 2;
            glColor3f(0.85f, 0.85f, 0.85f);
            glBegin(GL_LINES);
            glVertex2f(bar.right, middle);
            glVertex2f(bar.right + bar.tickLength, middle);
            glEnd();
        } else {
            fillColourBar(bar, 32, sequentialColour);
        }
        drawLegendNumbers(colours, bar, pixels.height);
    }
    glPopAttrib();
}

} // namespace render
