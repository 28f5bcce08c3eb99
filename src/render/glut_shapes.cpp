/*
 * Builds a sphere's vertices from sine and cosine tables and draws solid and wire spheres and a
 * wire cube through vertex and normal arrays. sphereVertices lays out the top pole, then the inner
 * rings of slices vertices each, then the bottom pole. solidSphere and wireSphere differ only in
 * the index lists they build over that layout. ArrayDraw enables and points both arrays for the
 * length of one draw, and its runs method draws an index list in pieces of equal length.
 */
#include "glut_shapes.h"

#include "gl_headers.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace render {
namespace {

// sin and cos around a circle of |n| steps (n < 0 turns the other way), or half a circle, each
// computed in double from a float angle and kept as float; one extra closing entry.
struct CircleTable {
    std::vector<GLfloat> sin;
    std::vector<GLfloat> cos;
};

// With n = 4 and a full circle the angle is pi/2; entries 1 to 3 are computed and entry 4 copies
// entry 0, so the circle closes exactly. A half circle ends exactly on sin 0 and cos -1. n == 0
// keeps the division finite and gives a single-entry table.
CircleTable circleTable(int n, bool halfCircle) {
    const int size = std::abs(n);
    const GLfloat angle = static_cast<GLfloat>(halfCircle ? 1 : 2) *
                          static_cast<GLfloat>(std::numbers::pi) /
                          static_cast<GLfloat>(n == 0 ? 1 : n);
    CircleTable table{std::vector<GLfloat>(static_cast<std::size_t>(size) + 1),
                      std::vector<GLfloat>(static_cast<std::size_t>(size) + 1)};
    table.sin[0] = 0.0f;
    table.cos[0] = 1.0f;
    for (int i = 1; i < size; ++i) {
        const GLfloat step = angle * static_cast<GLfloat>(i);
        table.sin[static_cast<std::size_t>(i)] =
            static_cast<GLfloat>(std::sin(static_cast<double>(step)));
        table.cos[static_cast<std::size_t>(i)] =
            static_cast<GLfloat>(std::cos(static_cast<double>(step)));
    }
    table.sin[static_cast<std::size_t>(size)] = halfCircle ? 0.0f : table.sin[0];
    table.cos[static_cast<std::size_t>(size)] = halfCircle ? -1.0f : table.cos[0];
    return table;
}

// The top pole, then each inner stack's ring of slices, then the bottom pole.
struct SphereVertices {
    std::vector<GLfloat> positions;
    std::vector<GLfloat> normals;
    int count = 0;
};

// Takes a unit direction: the normal is the direction itself, and the position is that direction
// scaled by the radius.
void addVertex(SphereVertices& sphere, GLfloat x, GLfloat y, GLfloat z, GLfloat radius) {
    sphere.positions.insert(sphere.positions.end(), {x * radius, y * radius, z * radius});
    sphere.normals.insert(sphere.normals.end(), {x, y, z});
    ++sphere.count;
}

// Ring i stands i * pi / stacks down from the top pole, and -slices turns each ring the negative
// way. There are 2 + (stacks - 1) * slices vertices: with 8 slices and 4 stacks that is 26, the
// pole at 0, rings starting at 1, 9 and 17, and the other pole at 25.
SphereVertices sphereVertices(GLfloat radius, int slices, int stacks) {
    SphereVertices sphere;
    const CircleTable around = circleTable(-slices, false);
    const CircleTable down = circleTable(stacks, true);
    sphere.positions.insert(sphere.positions.end(), {0.0f, 0.0f, radius});
    sphere.normals.insert(sphere.normals.end(), {0.0f, 0.0f, 1.0f});
    ++sphere.count;
    for (int i = 1; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            const auto si = static_cast<std::size_t>(i);
            const auto sj = static_cast<std::size_t>(j);
            addVertex(sphere, around.cos[sj] * down.sin[si], around.sin[sj] * down.sin[si],
                      down.cos[si], radius);
        }
    }
    sphere.positions.insert(sphere.positions.end(), {0.0f, 0.0f, -radius});
    sphere.normals.insert(sphere.normals.end(), {0.0f, 0.0f, -1.0f});
    ++sphere.count;
    return sphere;
}

// Draws index runs of equal length from vertex and normal arrays, as GLUT does: the arrays
// leave the current normal alone, unlike glNormal.
class ArrayDraw {
  public:
    ArrayDraw(const GLfloat* positions, const GLfloat* normals) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, positions);
        glNormalPointer(GL_FLOAT, 0, normals);
    }
    ArrayDraw(const ArrayDraw&) = delete;
    ArrayDraw& operator=(const ArrayDraw&) = delete;
    ~ArrayDraw() {
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
    }
    // Draws consecutive runs of runLength indices; a trailing partial run is not drawn.
    static void runs(GLenum mode, const std::vector<GLushort>& indices, int runLength) {
        for (std::size_t first = 0; first + static_cast<std::size_t>(runLength) <= indices.size();
             first += static_cast<std::size_t>(runLength)) {
            glDrawElements(mode, runLength, GL_UNSIGNED_SHORT, indices.data() + first);
        }
    }
};

// Indices are unsigned 16-bit, so a shape may have at most 65536 vertices.
GLushort index(int i) {
    return static_cast<GLushort>(i);
}

} // namespace

void solidSphere(double radius, int slices, int stacks) {
    // With no slices, or with fewer than two stacks, there is no inner ring between the poles.
    if (slices == 0 || stacks < 2) {
        return;
    }
    const SphereVertices sphere = sphereVertices(static_cast<GLfloat>(radius), slices, stacks);
    const int bottom = sphere.count - 1;
    // One triangle strip per stack, each closed by repeating its first pair.
    std::vector<GLushort> strips;
    // Top cap: each ring vertex paired with the pole, with j == slices wrapping back to vertex 1
    // to close the strip.
    for (int j = 0; j <= slices; ++j) {
        strips.insert(strips.end(), {index(j == slices ? 1 : j + 1), 0});
    }
    // One band between each pair of neighbouring rings, lower ring first in each pair: with 8
    // slices the first band pairs 9 with 1, 10 with 2, and closes on 9 and 1.
    for (int i = 0; i < stacks - 2; ++i) {
        const int offset = 1 + i * slices;
        for (int j = 0; j <= slices; ++j) {
            const int k = j == slices ? 0 : j;
            strips.insert(strips.end(), {index(offset + k + slices), index(offset + k)});
        }
    }
    // With 8 slices and 4 stacks the last ring starts at 17, and the bottom cap pairs pole 25 with
    // it.
    const int lastRing = 1 + (stacks - 2) * slices;
    for (int j = 0; j <= slices; ++j) {
        strips.insert(strips.end(), {index(bottom), index(lastRing + (j == slices ? 0 : j))});
    }
    const ArrayDraw draw(sphere.positions.data(), sphere.normals.data());
    // Every strip, caps included, has (slices + 1) * 2 indices, so the stacks strips split into
    // equal runs.
    ArrayDraw::runs(GL_TRIANGLE_STRIP, strips, (slices + 1) * 2);
}

void wireSphere(double radius, int slices, int stacks) {
    if (slices == 0 || stacks < 2) {
        return;
    }
    const SphereVertices sphere = sphereVertices(static_cast<GLfloat>(radius), slices, stacks);
    // Meridians pole to pole, then one loop per inner stack.
    std::vector<GLushort> meridians;
    // Each meridian runs from the top pole through the same slice's vertex on each of the stacks -
    // 1 rings to the bottom pole: stacks + 1 indices, the run length used below.
    for (int i = 0; i < slices; ++i) {
        meridians.push_back(0);
        for (int j = 0; j < stacks - 1; ++j) {
            meridians.push_back(index(1 + i + j * slices));
        }
        meridians.push_back(index(sphere.count - 1));
    }
    std::vector<GLushort> rings;
    // Ring vertices are consecutive, so each group of slices indices is one closed loop; 8 slices
    // and 4 stacks give 8 meridians of 5 and 3 loops of 8.
    for (int i = 1; i < 1 + (stacks - 1) * slices; ++i) {
        rings.push_back(index(i));
    }
    const ArrayDraw draw(sphere.positions.data(), sphere.normals.data());
    ArrayDraw::runs(GL_LINE_STRIP, meridians, stacks + 1);
    ArrayDraw::runs(GL_LINE_LOOP, rings, slices);
}

void wireCube(double size) {
    // The eight corners of the unit cube and its six faces, each face with its own normal.
    static const GLfloat corners[8][3] = {{.5f, .5f, .5f},   {-.5f, .5f, .5f},  {-.5f, -.5f, .5f},
                                          {.5f, -.5f, .5f},  {.5f, -.5f, -.5f}, {.5f, .5f, -.5f},
                                          {-.5f, .5f, -.5f}, {-.5f, -.5f, -.5f}};
    static const GLfloat faceNormals[6][3] = {{0, 0, 1},  {1, 0, 0},  {0, 1, 0},
                                              {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    static const int faces[6][4] = {{0, 1, 2, 3}, {0, 3, 4, 5}, {0, 5, 6, 1},
                                    {1, 6, 7, 2}, {7, 4, 3, 2}, {4, 7, 6, 5}};
    // size is the edge length, since the unit corners lie at plus or minus 0.5.
    const auto scale = static_cast<GLfloat>(size);
    GLfloat positions[24][3];
    GLfloat normals[24][3];
    // Four vertices per face rather than eight shared corners, so each vertex carries its own
    // face's normal: 24 in all.
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner) {
            for (int k = 0; k < 3; ++k) {
                const GLfloat unit = corners[faces[face][corner]][k];
                positions[face * 4 + corner][k] = scale == 1.0f ? unit : scale * unit;
                normals[face * 4 + corner][k] = faceNormals[face][k];
            }
        }
    }
    const ArrayDraw draw(&positions[0][0], &normals[0][0]);
    // Each face is its own loop of four, so every edge is drawn twice, once for each of its faces.
    for (int face = 0; face < 6; ++face) {
        glDrawArrays(GL_LINE_LOOP, face * 4, 4);
    }
}

} // namespace render
