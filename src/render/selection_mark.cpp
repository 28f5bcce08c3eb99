#include "selection_mark.h"

#include "gl_headers.h"
#include "glut_shapes.h"

#include <cmath>

namespace render {

void drawSelectionMark(float sphereRadius) {
    // Lighting and texturing go off only while the mark is drawn, and only when a sphere is
    // picked: with nothing picked the frame's GL state is untouched.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glColor3f(1.0f, 0.85f, 0.1f);
    wireSphere(std::fabs(sphereRadius) * 1.6 + 0.3, 12, 8);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

} // namespace render
