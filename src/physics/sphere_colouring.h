#pragma once
// Spheres coloured by one of their properties, for the plain look: each sphere's value, and the
// range of values the colour map spans. A readout: it never feeds back into the run.
#include "QVSphere.h"

#include <vector>

enum class ColourBy {
    none,
    charge,       // the whole-number charge, on a map centred on 0
    speed,        // the length of the momentum, box units a frame
    push,         // the length of the frame's push
    kineticEnergy // 1/2 |p|^2, every mass 1
};

struct ColourRange {
    enum class Mode {
        perFrame, // the lowest to the highest value of the frame
        fixed,    // low to high as given
        overRun,  // the lowest to the highest of every frame drawn since the colouring was set
    } mode = Mode::perFrame;
    float low = 0, high = 1; // for fixed
};

// What the run keeps from frame to frame: the choice, and the extent seen so far.
struct SphereColouring {
    ColourBy by = ColourBy::none;
    ColourRange range;
    bool seenAny = false;
    float seenLow = 0, seenHigh = 0;
};

// What a frame shows: a value for every sphere, and the values at the map's two ends.
struct SphereColours {
    ColourBy by = ColourBy::none;
    float low = 0, high = 0;
    std::vector<float> values;

    bool shown() const { return by != ColourBy::none; }
    // Charge on a diverging map: white at 0, one colour for each sign, as far as the larger of
    // |low| and |high| either way; the others run from low to high on a sequential map.
    bool diverging() const { return by == ColourBy::charge; }
    // Where `value` falls on the map: -1..1 centred on 0 when diverging, else 0..1; clamped.
    // A range of no width, or a value that is not a number, gives 0: the middle of the
    // diverging map, the bottom of the other.
    float position(float value) const;
};

// A fixed range as given is usable: both ends finite, low below high.
bool isUsableRange(float low, float high);

// The frame's colours for `spheres` (with `push`, each sphere's push of the frame), the
// extent seen so far widened by this frame's values when the range is over the run. With the
// colouring off, `colours` is only emptied.
void fillSphereColours(const std::vector<QVSphere>& spheres, const float (*push)[3],
                       SphereColouring& colouring, SphereColours& colours);
