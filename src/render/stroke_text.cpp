#include "stroke_text.h"

#include "gl_headers.h"

#include <charconv>

namespace render {

namespace {

// A character cell: segments drawn within a width of 0.55 heights, the next one 0.75 on.
constexpr float glyphWidth = 0.55f;
constexpr float advance = 0.75f;
constexpr float pointAdvance = 0.35f;

// The seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper
// left, g middle.
constexpr StrokeSegment segments[7] = {{0, 1, glyphWidth, 1},
                                       {glyphWidth, 1, glyphWidth, 0.5f},
                                       {glyphWidth, 0.5f, glyphWidth, 0},
                                       {0, 0, glyphWidth, 0},
                                       {0, 0, 0, 0.5f},
                                       {0, 0.5f, 0, 1},
                                       {0, 0.5f, glyphWidth, 0.5f}};

// Each digit's segments, a bit for each of a to g.
constexpr unsigned char digitSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                             0x6d, 0x7d, 0x07, 0x7f, 0x6f}; // '1' is drawn apart
constexpr unsigned char minusSegments = 0x40;
constexpr unsigned char exponentSegments = 0x79; // E: a, d, e, f, g

void addSegments(unsigned char bits, float x, std::vector<StrokeSegment>& out) {
    for (int k = 0; k < 7; ++k) {
        if ((bits >> k) & 1) {
            const StrokeSegment& s = segments[k];
            out.push_back({x + s.x0, s.y0, x + s.x1, s.y1});
        }
    }
}

} // namespace

std::vector<StrokeSegment> strokeText(const std::string& text, float& width) {
    std::vector<StrokeSegment> out;
    float x = 0;
    width = 0;
    for (const char c : text) {
        float glyph = glyphWidth;
        float next = advance;
        if (c == '1') {
            // A single stroke, in a cell of its own width, not a right-hand pair of segments
            // that would leave a gap before it.
            glyph = 0.15f;
            next = glyph + (advance - glyphWidth);
            out.push_back({x + glyph, 0, x + glyph, 1});
        } else if (c >= '0' && c <= '9') {
            addSegments(digitSegments[c - '0'], x, out);
        } else if (c == '-') {
            addSegments(minusSegments, x, out);
        } else if (c == '+') {
            addSegments(minusSegments, x, out);
            out.push_back({x + glyphWidth / 2, 0.25f, x + glyphWidth / 2, 0.75f});
        } else if (c == 'e' || c == 'E') {
            addSegments(exponentSegments, x, out);
        } else if (c == '.') {
            out.push_back({x + 0.05f, 0, x + 0.05f, 0.1f});
            glyph = 0.1f;
            next = pointAdvance;
        } else {
            continue;
        }
        width = x + glyph;
        x += next;
    }
    return out;
}

std::string legendNumber(double value) {
    // to_chars, not printf: the window's C locale may write a decimal comma.
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 3);
    return std::string(text, written.ptr);
}

void drawStrokeText(const std::string& text, float x, float y, float height, bool alignRight) {
    float width = 0;
    const std::vector<StrokeSegment> lines = strokeText(text, width);
    const float left = alignRight ? x - width * height : x;
    glBegin(GL_LINES);
    for (const StrokeSegment& s : lines) {
        glVertex2f(left + s.x0 * height, y + s.y0 * height);
        glVertex2f(left + s.x1 * height, y + s.y1 * height);
    }
    glEnd();
}

} // namespace render
