#pragma once
// The arrow at one sphere, drawn around the origin of the sphere's own frame.
#include "arrow_geometry.h"

namespace render {

// The shaft, and the two head faces when the arrow has a head; nothing for an arrow that is
// not finite.
void drawArrow(const ArrowGeometry& arrow);

} // namespace render
