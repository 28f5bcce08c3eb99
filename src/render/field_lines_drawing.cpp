/*
 * Draws every field line in one batch each frame. draw() copies each line's points into one vertex
 * array, pairs neighbouring points into line indices, and has addArrowheads() add triangles along
 * the line. It then draws lines and heads in one colour, with lighting, texturing, culling and
 * blending off, and restores the GL state it pushed. The member vectors are cleared rather than
 * freed, so their storage is reused from frame to frame.
 */
#include "field_lines_drawing.h"

#include "gl_headers.h"

#include <cmath>

namespace render {

namespace {

// Box units along a line from one head to the next, and from its start to the first.
constexpr float headSpacing = 12;
// Each head is a triangle 1.8 units from tip to base and 1.4 units wide at its base.
constexpr float headLength = 1.8f;
constexpr float headHalfWidth = 0.7f;

float lengthOf(const float v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

void FieldLinesDrawing::addArrowheads(const FieldLine& line, const double eye[3]) {
    // A line shorter than the spacing still gets one head, half way along it.
    float total = 0;
    // First pass: the line's whole length, needed to place a short line's single head.
    for (std::size_t k = 0; k + 1 < line.pointCount(); ++k) {
        const float* a = &line.points[3 * k];
        const float d[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]};
        total += lengthOf(d);
    }
    float nextHead = total < headSpacing ? total / 2 : headSpacing / 2;
    float along = 0;
    for (std::size_t k = 0; k + 1 < line.pointCount(); ++k) {
        const float* a = &line.points[3 * k];
        const float d[3] = {a[3] - a[0], a[4] - a[1], a[5] - a[2]};
        const float segment = lengthOf(d);
        // Zero-length segments are stepped over, which keeps segment out of the divisions below.
        while (segment > 0 && nextHead <= along + segment) {
            const float t = (nextHead - along) / segment;
            const float u[3] = {d[0] / segment, d[1] / segment, d[2] / segment};
            const float tip[3] = {a[0] + t * d[0], a[1] + t * d[1], a[2] + t * d[2]};
            // Across the line and across the way to the eye: the head's flat side faces it.
            const float toEye[3] = {static_cast<float>(eye[0]) - tip[0],
                                    static_cast<float>(eye[1]) - tip[1],
                                    static_cast<float>(eye[2]) - tip[2]};
            float side[3] = {u[1] * toEye[2] - u[2] * toEye[1], u[2] * toEye[0] - u[0] * toEye[2],
                             u[0] * toEye[1] - u[1] * toEye[0]};
            const float sideLength = lengthOf(side);
            // A segment pointing straight at the eye has no side direction and gets no head,
            // though nextHead still moves on to the next one.
            if (sideLength > 0) {
                for (float& c : side) {
                    c *= headHalfWidth / sideLength;
                }
                float base[3];
                for (int c = 0; c < 3; ++c) {
                    base[c] = tip[c] - headLength * u[c];
                }
                headVertices_.insert(headVertices_.end(),
                                     {tip[0], tip[1], tip[2], base[0] + side[0], base[1] + side[1],
                                      base[2] + side[2], base[0] - side[0], base[1] - side[1],
                                      base[2] - side[2]});
            }
            nextHead += headSpacing;
        }
        along += segment;
    }
}

void FieldLinesDrawing::draw(const std::vector<FieldLine>& lines, const double eye[3]) {
    if (lines.empty()) {
        return;
    }
    lineVertices_.clear();
    lineIndices_.clear();
    headVertices_.clear();
    for (const FieldLine& line : lines) {
        // Index of this line's first vertex. Indices pair only points of the same line, so
        // separate lines are never joined.
        const auto first = static_cast<unsigned>(lineVertices_.size() / 3);
        lineVertices_.insert(lineVertices_.end(), line.points.begin(), line.points.end());
        for (unsigned k = 0; k + 1 < line.pointCount(); ++k) {
            lineIndices_.insert(lineIndices_.end(), {first + k, first + k + 1});
        }
        addArrowheads(line, eye);
    }
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColor3f(0.55f, 0.95f, 1.0f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, lineVertices_.data());
    glDrawElements(GL_LINES, static_cast<GLsizei>(lineIndices_.size()), GL_UNSIGNED_INT,
                   lineIndices_.data());
    if (!headVertices_.empty()) {
        glVertexPointer(3, GL_FLOAT, 0, headVertices_.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(headVertices_.size() / 3));
    }
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace render
