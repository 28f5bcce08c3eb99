#pragma once
// Every sphere's trail: a line through its recent positions in a colour of its own, fading
// towards the background with age.
#include "trails.h"

namespace render {

// Drawn in box coordinates, unlit and untextured (lighting and texturing go off only while the
// trails are drawn, and only when they are on).
void drawTrails(const Trails& trails);

// The trail colour of sphere `sphere`: hues spread by the golden ratio, so neighbours differ.
void trailColour(std::size_t sphere, float rgb[3]);

} // namespace render
