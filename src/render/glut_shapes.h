#pragma once
// The sphere and cube outlines GLUT draws, made here so that a frame can be drawn without
// GLUT: freeglut refuses to draw before glutInit, and its glutInit opens an X display, which a
// headless run has not got. The vertices, normals, primitives and their order are those of
// freeglut 3's glutSolidSphere, glutWireSphere and glutWireCube, value for value, so the picture
// is the same pixel for pixel (the GL tests compare both against freeglut itself).
namespace render {

void solidSphere(double radius, int slices, int stacks);
void wireSphere(double radius, int slices, int stacks);
void wireCube(double size);

} // namespace render
