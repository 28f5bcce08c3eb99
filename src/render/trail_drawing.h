#pragma once
// Every sphere's trail: a line through its recent positions in a colour of its own, fading
// towards the background with age.
#include "trails.h"

#include <vector>

namespace render {

// Draws the trails from arrays: every point's colour and position gathered in two arrays and
// every unbroken piece of a trail drawn by one call, instead of two GL calls per point. The
// arrays' storage is kept from frame to frame, and so are the colours while every trail keeps
// its number of points: a point's colour depends only on its sphere, its place in the trail and
// the trail's length, so once the trails are full only the positions change.
class TrailDrawing {
  public:
    // Drawn in box coordinates, unlit and untextured (lighting and texturing go off only while
    // the trails are drawn, and only when they are on).
    void draw(const Trails& trails);

  private:
    void gather(const Trails& trails);
    void fillColours(std::size_t points);

    std::vector<float> colours_;           // r, g, b a point
    std::vector<float> positions_;         // x, y, z a point
    std::vector<int> firsts_;              // where each unbroken piece starts
    std::vector<int> counts_;              // and how many points it has
    std::vector<std::size_t> trailCounts_; // points of each sphere's trail the colours are for
};

// The trail colour of sphere `sphere`: hues spread by the golden ratio, so neighbours differ.
void trailColour(std::size_t sphere, float rgb[3]);

} // namespace render
