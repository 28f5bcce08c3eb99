/*
 * Draws a sphere's arrow in immediate-mode GL: a line from the origin to the shaft's end, then the
 * head as two five-cornered polygons.
 */
#include "arrow_drawing.h"

#include "gl_headers.h"

namespace render {

namespace {

void emitFace(const float (&face)[5][3]) {
    glBegin(GL_POLYGON);
    for (const float* vertex : face) {
        glVertex3f(vertex[0], vertex[1], vertex[2]);
    }
    glEnd();
}

} // namespace

void drawArrow(const ArrowGeometry& arrow) {
    if (!arrow.drawable) {
        return;
    }
    glBegin(GL_LINES);
    glVertex3f(0, 0, 0);
    glVertex3f(arrow.shaftEnd[0], arrow.shaftEnd[1], arrow.shaftEnd[2]);
    glEnd();
    if (arrow.hasHead) {
        emitFace(arrow.faceA);
        emitFace(arrow.faceB);
    }
}

} // namespace render
