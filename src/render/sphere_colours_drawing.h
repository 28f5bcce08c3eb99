#pragma once
// Spheres of the plain look coloured by a property: the colour of each, and the legend, a
// colour bar at the picture's left edge (the field slice's stands at the right) running from
// the range's low end at the bottom to its high end at the top, with those numbers (and 0 on the
// diverging map) beside it.
#include "field_slice_drawing.h"
#include "sphere_colouring.h"

namespace render {

// The sequential map (viridis: dark violet through teal to yellow), t from 0 to 1, clamped.
void sequentialColour(float t, float rgb[3]);

// The colour of `value` on the frame's map: diverging for charge, sequential otherwise.
void sphereColour(const SphereColours& colours, float value, float rgb[3]);

// Where the legend stands in a picture of `width` x `height` pixels, from its lower left (GL's
// window coordinates); its tick, for charge, marks 0 and stands to its right.
ColourBar colourLegendIn(int width, int height);

// The legend over the whole viewport, drawn last; every GL state it changes is put back.
void drawColourLegend(const SphereColours& colours);

} // namespace render
