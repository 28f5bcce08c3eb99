// The program's own sphere and cube outlines against freeglut's: the same primitives, vertices
// and lit colours, read back through GL's feedback mode, and the same pixels.
#include "arena_fixture.h"
#include "glut_shapes.h"

#include <GL/freeglut.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Everything a drawing sends down the pipeline after transformation and lighting, plus the
// current normal it leaves behind.
std::vector<GLfloat> feedback(const std::function<void()>& draw) {
    // The buffer holds 65536 floats, room for the largest shape here.
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    // Setting a known normal first lets the normal appended at the end show which normal each
    // drawing leaves current.
    glNormal3f(0.25f, 0.5f, -0.75f);
    draw();
    // Leaving feedback mode returns the count of values written, or a negative count on overflow,
    // which is clamped to zero and fails the check above.
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GT(used, 0);
    buffer.resize(static_cast<std::size_t>(used > 0 ? used : 0));
    GLfloat normal[3];
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    buffer.insert(buffer.end(), normal, normal + 3);
    return buffer;
}

std::vector<unsigned char> picture(const std::function<void()>& draw) {
    // Each picture starts from a cleared colour and depth buffer, so nothing from the previous
    // drawing stays behind.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    return backBufferRgba();
}

struct ShapeCase {
    const char* name;
    std::function<void()> glut;
    std::function<void()> own;
};

TEST(GlutShapes, SameStreamAndPictureAsFreeglut) {
    const auto arena = showArena(buildResourceFolder(), 400, 400);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(3, 4, 9, 0, 0, 0, 0, 1, 0);
    // With lighting on and texturing off, feedback carries the lit colours of each vertex.
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    const ShapeCase cases[] = {
        {"solid 8x8 r1", [] { glutSolidSphere(1.0, 8, 8); },
         [] { render::solidSphere(1.0, 8, 8); }},
        {"solid 8x8 r4.5", [] { glutSolidSphere(4.5, 8, 8); },
         [] { render::solidSphere(4.5, 8, 8); }},
        {"solid 16x5 r0.3", [] { glutSolidSphere(0.3, 16, 5); },
         [] { render::solidSphere(0.3, 16, 5); }},
        {"solid 8x2", [] { glutSolidSphere(2.0, 8, 2); }, [] { render::solidSphere(2.0, 8, 2); }},
        {"wire 8x8 r1", [] { glutWireSphere(1.0, 8, 8); }, [] { render::wireSphere(1.0, 8, 8); }},
        {"wire 12x8 r3.1", [] { glutWireSphere(3.1, 12, 8); },
         [] { render::wireSphere(3.1, 12, 8); }},
        {"wire 8x8 r-2", [] { glutWireSphere(-2.0, 8, 8); },
         [] { render::wireSphere(-2.0, 8, 8); }},
        {"cube 102", [] { glutWireCube(102.0); }, [] { render::wireCube(102.0); }},
        {"cube 1", [] { glutWireCube(1.0); }, [] { render::wireCube(1.0); }},
        {"cube 5", [] { glutWireCube(5.0); }, [] { render::wireCube(5.0); }},
    };
    for (const ShapeCase& shape : cases) {
        // The matrix push and pop keep one case's translation from carrying over into the next.
        glPushMatrix();
        // Only "cube 102" starts with 'c' and has "10" at positions 5 and 6.
        if (shape.name[0] == 'c' && shape.name[5] == '1' && shape.name[6] == '0') {
            glTranslatef(0, 0, -60); // the box fills the view from further away
        }
        // Each side is drawn twice, once into feedback and once into a picture, in the same order
        // for freeglut and for the program's own shapes.
        EXPECT_EQ(feedback(shape.glut), feedback(shape.own)) << shape.name;
        EXPECT_EQ(picture(shape.glut), picture(shape.own)) << shape.name;
        glPopMatrix();
    }
}

} // namespace
