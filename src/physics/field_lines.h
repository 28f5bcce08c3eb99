#pragma once
// Lines of the field (see field.h) through one sphere, to be drawn: each starts just outside the
// sphere and follows the field, away from a positive sphere and back against it from a negative
// one, until it reaches another sphere, a wall of the box or its longest length. A readout
// worked out in float from the spheres where they are drawn; it never feeds back into the run.
#include "QVSphere.h"

#include <cstddef>
#include <vector>

inline constexpr int fieldLinesLimit = 64; // the most lines a sphere is given

struct FieldLine {
    enum class End {
        sphere,  // on the surface of sphere `endSphere`
        wall,    // on a face of the box
        length,  // the longest line allowed
        stalled, // where the field vanishes and has no direction
    };
    // x, y, z of each point, in the direction of the field: from a positive sphere outwards,
    // towards a negative one. The picked sphere is at the first point or the last.
    std::vector<float> points;
    End end = End::length; // how the far end, away from the picked sphere, was reached
    int endSphere = -1;

    std::size_t pointCount() const { return points.size() / 3; }
};

struct FieldLineLimits {
    float radius;    // the spheres' drawn radius (its size, whatever its sign)
    float boxWidth;  // the box from -boxWidth/2 to +boxWidth/2 on every axis
    float maxLength; // a line stops at this length, in box units
};

// `count` lines of sphere `index`, starting from points spread evenly over a sphere just
// outside it (a Fibonacci sphere). None for a neutral sphere, which has no lines of its own, or
// an index that names no sphere. Spheres closer than a small capture radius to a line's point
// end it even when the drawn radius is smaller, so lines end at point-like spheres too.
std::vector<FieldLine> traceFieldLines(const std::vector<QVSphere>& spheres, int index, int count,
                                       const FieldLineLimits& limits);

// The radius at which a sphere ends a line: the drawn radius, but never less than this.
float fieldLineCaptureRadius(float radius);
