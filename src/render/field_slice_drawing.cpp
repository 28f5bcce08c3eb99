/*
 * Draws a field slice on its plane in the box in up to four passes, all from one SliceFrame: a
 * texture of the potential coloured through a lookup table, contour segments, arrows along the
 * field, then a colour bar in pixel coordinates. Plane coordinates (u, v) become box points
 * through boxPoint, so every pass works the same for any slice axis. The texture and the vertex
 * buffers are kept between frames and refilled on each call. draw pushes the GL state that the
 * passes change and pops it after.
 */
#include "field_slice_drawing.h"

#include "stroke_text.h"

#include "simulation.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// The map's opacity over whatever lies behind the plane.
constexpr float mapOpacity = 0.8f;
// Entries of the colour table: far finer than the 8 bits of a colour.
constexpr int colourSteps = 2048;

// The box point of plane point (u, v).
void boxPoint(const FieldSlice& settings, float u, float v, float out[3]) {
    // slicePlaneAxes gives the two box axes lying in the plane; the remaining axis, the slice's
    // own, takes the offset, so on a slice along x at offset 0.3 every point gets x = 0.3.
    int iu = 0, iv = 0;
    slicePlaneAxes(settings.axis, iu, iv);
    out[iu] = u;
    out[iv] = v;
    out[static_cast<int>(settings.axis)] = settings.offset;
}

// Lines drawn on the plane: dark over the colours, light over the black background.
void lineColour(const FieldSlice& settings, float rgb[3]) {
    const float shade = settings.potentialMap ? 0.08f : 0.85f;
    rgb[0] = rgb[1] = rgb[2] = shade;
}

} // namespace

// Blends linearly from white toward the chosen end by |t|: t = 0.5 gives 1 + 0.5 * (0.9 - 1) =
// 0.95 red, 0.56 green and 0.55 blue, and t = 0 gives pure white whichever end is picked.
void divergingColour(float t, float rgb[3]) {
    const float blue[3] = {0.15f, 0.3f, 0.95f};
    const float red[3] = {0.9f, 0.12f, 0.1f};
    const float s = std::clamp(t, -1.0f, 1.0f);
    const float* end = s < 0 ? blue : red;
    const float weight = std::fabs(s);
    for (int k = 0; k < 3; ++k) {
        rgb[k] = 1 + weight * (end[k] - 1);
    }
}

FieldSliceDrawing::~FieldSliceDrawing() {
    // Only the map pass makes the texture, so a drawing that never showed the potential has
    // nothing to delete.
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
}

void FieldSliceDrawing::draw(const SliceFrame& slice) {
    const FieldSlice& settings = slice.settings;
    if (!settings.drawsAnything()) {
        return;
    }
    // The pushed groups cover the enables, current colour, texture binding, blending and depth
    // mask changed below; the client push covers the array enables and the unpack settings that
    // drawMap sets.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT |
                 GL_DEPTH_BUFFER_BIT | GL_LINE_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT | GL_CLIENT_PIXEL_STORE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Tested against the spheres' depth, never written: the plane hides nothing drawn later
    // on it, and the lines on it are not lost to the plane's own depth.
    glDepthMask(GL_FALSE);
    // With no depth writes, order decides what covers what: the map goes first so contours and
    // arrows blend over its colours.
    if (settings.potentialMap && !slice.potential.empty()) {
        drawMap(slice);
    }
    if (settings.contours) {
        drawContours(slice);
    }
    if (settings.arrows && !slice.arrowField.empty()) {
        drawArrows(slice);
    }
    // The bar goes last and only with the map, since it is the key to the map's colours; it sets
    // up pixel coordinates of its own.
    if (settings.potentialMap && !slice.potential.empty()) {
        drawColourBar(slice);
    }
    glPopClientAttrib();
    glPopAttrib();
}

void FieldSliceDrawing::drawMap(const SliceFrame& slice) {
    const int side = slicePotentialSide;
    // Built on first use and kept: entry k holds the colour for t = -1 + 2k/2047, so entry 0 is
    // full blue and 2047 full red. Alpha is 255, and the map's translucency comes from the current
    // colour.
    if (colourTable_.empty()) {
        for (int k = 0; k < colourSteps; ++k) {
            float rgb[3];
            divergingColour(-1 + 2 * static_cast<float>(k) / (colourSteps - 1), rgb);
            for (const float c : rgb) {
                colourTable_.push_back(static_cast<unsigned char>(std::lround(c * 255)));
            }
            colourTable_.push_back(255);
        }
    }
    texels_.resize(4 * slice.potential.size());
    // Maps centre - halfRange to step 0 and centre + halfRange to step 2047. With centre 0 and
    // halfRange 2, a potential of 1 gives (1 + 2) * 2047 / 4 = 1535.25, which the +0.5 and
    // truncation turn into entry 1535; values outside the range clamp to the end colours.
    const float toStep = (colourSteps - 1) / (2 * slice.scale.halfRange);
    const float last = colourSteps - 1;
    for (std::size_t k = 0; k < slice.potential.size(); ++k) {
        const float step =
            (slice.potential[k] - slice.scale.centre + slice.scale.halfRange) * toStep;
        const auto entry = static_cast<std::size_t>(std::clamp(step, 0.0f, last) + 0.5f);
        std::copy_n(&colourTable_[4 * entry], 4, &texels_[4 * k]);
    }
    if (texture_ == 0) {
        glGenTextures(1, &texture_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Tight, unskipped rows, whatever the caller left, so the texels are read as one block of side
    // x side; the client push in draw restores them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Reads side x side texels, so the potential must hold that many values.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels_.data());
    // Modulate multiplies each texel by the current colour, white with alpha mapOpacity, so the
    // opaque texels come out at 0.8 opacity.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, mapOpacity);
    // Texel centres on the grid's points, which run from face to face.
    const float inset = 0.5f / static_cast<float>(side);
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    glBegin(GL_QUADS);
    for (const auto& corner : corners) {
        float p[3];
        boxPoint(slice.settings, -boxSide / 2 + boxSide * corner[0],
                 -boxSide / 2 + boxSide * corner[1], p);
        glTexCoord2f(inset + (1 - 2 * inset) * corner[0], inset + (1 - 2 * inset) * corner[1]);
        glVertex3fv(p);
    }
    glEnd();
    // Switched off again so the contours and arrows that follow are plain colour.
    glDisable(GL_TEXTURE_2D);
}

void FieldSliceDrawing::drawContours(const SliceFrame& slice) {
    if (slice.contours.empty()) {
        return;
    }
    vertices_.clear();
    // Each segment becomes its own GL_LINES pair, so segments need not join one another.
    for (const ContourSegment& s : slice.contours) {
        float a[3], b[3];
        boxPoint(slice.settings, s.from[0], s.from[1], a);
        boxPoint(slice.settings, s.to[0], s.to[1], b);
        vertices_.insert(vertices_.end(), {a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    float rgb[3];
    lineColour(slice.settings, rgb);
    glColor4f(rgb[0], rgb[1], rgb[2], 1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size() / 3));
    glDisableClientState(GL_VERTEX_ARRAY);
}

void FieldSliceDrawing::drawArrows(const SliceFrame& slice) {
    const int side = sliceArrowSide;
    // Arrows stand at arrowCoordinates, and spacing only sizes them: 0.8 of the gap between
    // neighbours leaves clear space between arrows.
    const float spacing = boxSide / static_cast<float>(side - 1);
    const float length = 0.8f * spacing;
    const float head = 0.3f * length;
    float rgb[3];
    lineColour(slice.settings, rgb);
    vertices_.clear();
    colours_.clear();
    headVertices_.clear();
    headColours_.clear();
    const auto add = [&](std::vector<float>& vertices, std::vector<float>& colours, float u,
                         float v, float alpha) {
        float p[3];
        boxPoint(slice.settings, u, v, p);
        vertices.insert(vertices.end(), {p[0], p[1], p[2]});
        colours.insert(colours.end(), {rgb[0], rgb[1], rgb[2], alpha});
    };
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const float* f = &slice.arrowField[2 * (static_cast<std::size_t>(r) * side + c)];
            const float strength = std::hypot(f[0], f[1]);
            // Written so that NaN fails too: zero, NaN and infinite strengths draw no arrow, which
            // also keeps the division below finite.
            if (!(strength > 0) || !std::isfinite(strength)) {
                continue;
            }
            const float du = f[0] / strength, dv = f[1] / strength;
            // Half the reference strength gives alpha 0.5; any strength at or above the reference
            // draws opaque.
            const float alpha = slice.settings.directionOnly
                                    ? 1.0f
                                    : std::min(1.0f, strength / slice.arrowStrengthReference);
            // A shaft centred on its point, up to the base of a filled head: a line and a
            // triangle an arrow, the fewest the rasteriser sets up.
            const float u = slice.arrowCoordinates[c], v = slice.arrowCoordinates[r];
            const float tipU = u + du * length / 2, tipV = v + dv * length / 2;
            const float baseU = tipU - du * head, baseV = tipV - dv * head;
            add(vertices_, colours_, u - du * length / 2, v - dv * length / 2, alpha);
            add(vertices_, colours_, baseU, baseV, alpha);
            add(headVertices_, headColours_, tipU, tipV, alpha);
            // The head's back corners sit 0.45 head to each side of the base along the
            // perpendicular (-dv, du), so the head is 0.9 head wide.
            add(headVertices_, headColours_, baseU - 0.45f * head * dv, baseV + 0.45f * head * du,
                alpha);
            add(headVertices_, headColours_, baseU + 0.45f * head * dv, baseV - 0.45f * head * du,
                alpha);
        }
    }
    // Shafts and heads are added together, so an empty shaft buffer means there is no arrow at
    // all.
    if (vertices_.empty()) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices_.data());
    glColorPointer(4, GL_FLOAT, 0, colours_.data());
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices_.size() / 3));
    glVertexPointer(3, GL_FLOAT, 0, headVertices_.data());
    glColorPointer(4, GL_FLOAT, 0, headColours_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(headVertices_.size() / 3));
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

ColourBar colourBarAtEdge(int width, int height, bool rightEdge) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Neither the bar nor the margin falls below a few pixels. At 1000 pixels wide the bar is 20
    // wide and the margin 12.5, so a right-edge bar spans 967.5 to 987.5; the margin also serves
    // as the tick length.
    const float barWidth = std::max(6.0f, w / 50), margin = std::max(4.0f, w / 80);
    const float left = rightEdge ? w - margin - barWidth : margin;
    return {left, left + barWidth, 0.2f * h, 0.8f * h, margin};
}

ColourBar colourBarIn(int width, int height) {
    return colourBarAtEdge(width, height, true);
}

void fillColourBar(const ColourBar& bar, int bands, void (*colourAt)(float s, float rgb[3])) {
    glBegin(GL_QUAD_STRIP);
    // bands + 1 rows of two vertices: 16 bands give 17 rows, each coloured at its own s.
    for (int k = 0; k <= bands; ++k) {
        const float s = static_cast<float>(k) / static_cast<float>(bands);
        float rgb[3];
        colourAt(s, rgb);
        glColor3fv(rgb);
        const float y = bar.bottom + (bar.top - bar.bottom) * s;
        glVertex2f(bar.left, y);
        glVertex2f(bar.right, y);
    }
    glEnd();
}

PixelCoordinates::PixelCoordinates() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    width = viewport[2];
    height = viewport[3];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one pixel of the current viewport, origin at its lower left; modelview is left
    // current with both matrices pushed.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

PixelCoordinates::~PixelCoordinates() {
    // Pops modelview first, so that mode must be current when this runs, then projection, and
    // leaves modelview current.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void FieldSliceDrawing::drawColourBar(const SliceFrame& slice) {
    // Lives to the end of the function, so the scene's matrices come back on return.
    const PixelCoordinates pixels;
    // Drawn over the scene's depth and opaque; draw's attribute pop restores both settings.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const ColourBar bar = colourBarIn(pixels.width, pixels.height);
    // The captureless lambda converts to the function pointer, and s from 0 to 1 spans t from -1
    // to 1.
    fillColourBar(bar, 16, [](float s, float rgb[3]) { divergingColour(2 * s - 1, rgb); });
    // A tick beside the bar at every contour level within it.
    glColor3f(0.85f, 0.85f, 0.85f);
    glBegin(GL_LINES);
    for (const float level : slice.levels) {
        // A level of 1 with centre 0 and halfRange 2 sits three quarters of the way up; levels
        // beyond the range would fall off the bar.
        if (std::fabs(level - slice.scale.centre) > slice.scale.halfRange) {
            continue;
        }
        const float y = bar.heightOf(level, slice.scale);
        glVertex2f(bar.left - bar.tickLength, y);
        glVertex2f(bar.left, y);
    }
    glEnd();
    // The scale's ends and centre, left of the ticks.
    const float text = legendTextHeight(pixels.height);
    const SliceScale& scale = slice.scale;
    const float values[3] = {scale.centre - scale.halfRange, scale.centre,
                             scale.centre + scale.halfRange};
    const float heights[3] = {bar.bottom, (bar.bottom + bar.top) / 2, bar.top};
    for (int k = 0; k < 3; ++k) {
        // Placed half a text height left of where the ticks start, and lowered by half a text
        // height from its level.
        drawStrokeText(legendNumber(values[k]), bar.left - bar.tickLength - 0.5f * text,
                       heights[k] - text / 2, text, true);
    }
}

} // namespace render
