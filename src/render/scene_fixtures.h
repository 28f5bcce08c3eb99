#pragma once
// The GL state that stays fixed for the whole run, and the box outline drawn every frame.
#include "gl_headers.h"
#include "view_perspective.h"

namespace render {

// Everything after the textures: clear values, depth test, smooth shading, light 1, the
// perspective projection, and the model-view matrix selected.
void setFixedSceneState();

// The perspective the scene is seen through: 80 degrees, aspect ratio 1, near plane 0.1 for a
// square view (other shapes: see perspectiveFor). The far plane is 200 unless the user zooms
// out beyond the home distance.
inline constexpr double nearPlane = 0.1;
void setProjection(double farPlane, const ViewPerspective& perspective = perspectiveFor(1, 1));

// The scene's single light, given once while the model-view matrix is the identity, so it sits
// 20 units to the right of the eye wherever the camera goes.
void light1();

// The quadric that textured spheres are drawn with: smooth normals and texture coordinates.
GLUquadric* newSphereQuadric();

// The wire outline of the box, one unit outside the walls at which spheres turn back.
void drawOutlineBox();

} // namespace render
