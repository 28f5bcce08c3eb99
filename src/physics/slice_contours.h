#pragma once
// Lines of equal potential on the slice: marching squares over its grid, one straight segment
// for each level that crosses a cell, its ends where the level lies along the cell's edges
// (linear between the two corners). The segments of a level are then joined into lines and
// each line thinned (Douglas-Peucker): a point is dropped while the line stays within a
// tolerance of it, so a smooth contour takes a few long segments rather than one a cell. Every
// end kept is a crossing of the grid, on its level.
#include <vector>

struct ContourSegment {
    float from[2]; // plane coordinates (u, v)
    float to[2];
    int level; // index into the levels asked for
};

struct ContourGrid {
    const float* values; // side x side, row after row; row r at coordinates[r] along v
    const float* coordinates;
    int side;
    float tolerance = 0; // how far a thinned line may pass from a dropped point; 0 keeps all
};

// `levels` ascending. Appends to `segments`. A corner exactly at a level counts as above it.
// Where the two diagonals of a cell lie on opposite sides (a saddle), the mean of the four
// corners decides which corners the lines keep together.
void appendContours(const ContourGrid& grid, const std::vector<float>& levels,
                    std::vector<ContourSegment>& segments);
