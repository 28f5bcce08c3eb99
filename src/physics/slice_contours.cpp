#include "slice_contours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// A cell's corners counter-clockwise from its lower left: (c, r), (c+1, r), (c+1, r+1),
// (c, r+1); edge k joins corner k to corner k+1.
struct Cell {
    float value[4];
    float u[4];
    float v[4];
};

Cell cellAt(const ContourGrid& grid, int c, int r) {
    const auto at = [&](int cc, int rr) {
        return grid.values[static_cast<std::size_t>(rr) * static_cast<std::size_t>(grid.side) +
                           static_cast<std::size_t>(cc)];
    };
    const float u0 = grid.coordinates[c], u1 = grid.coordinates[c + 1];
    const float v0 = grid.coordinates[r], v1 = grid.coordinates[r + 1];
    return {{at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)},
            {u0, u1, u1, u0},
            {v0, v0, v1, v1}};
}

// Where `level` crosses edge k, whose corners lie on its two sides.
void crossing(const Cell& cell, int k, float level, float out[2]) {
    const int a = k, b = (k + 1) % 4;
    const float t = (level - cell.value[a]) / (cell.value[b] - cell.value[a]);
    out[0] = cell.u[a] + t * (cell.u[b] - cell.u[a]);
    out[1] = cell.v[a] + t * (cell.v[b] - cell.v[a]);
}

void addSegment(const Cell& cell, int edgeA, int edgeB, float level, int index,
                std::vector<ContourSegment>& segments) {
    ContourSegment s{};
    crossing(cell, edgeA, level, s.from);
    crossing(cell, edgeB, level, s.to);
    s.level = index;
    segments.push_back(s);
}

void contourCell(const Cell& cell, float level, int index, std::vector<ContourSegment>& segments) {
    bool above[4];
    int pattern = 0;
    for (int k = 0; k < 4; ++k) {
        above[k] = cell.value[k] >= level;
        pattern |= above[k] << k;
    }
    if (pattern == 0 || pattern == 15) {
        return;
    }
    if (pattern == 5 || pattern == 10) {
        // A saddle: every edge is crossed. Pair each edge with a neighbour so that the lines
        // cut off the corners on the other side from the cell's mean.
        const float mean = (cell.value[0] + cell.value[1] + cell.value[2] + cell.value[3]) / 4;
        const bool cutsOffCornerZero = (mean >= level) != above[0];
        if (cutsOffCornerZero) {
            addSegment(cell, 3, 0, level, index, segments);
            addSegment(cell, 1, 2, level, index, segments);
        } else {
            addSegment(cell, 0, 1, level, index, segments);
            addSegment(cell, 2, 3, level, index, segments);
        }
        return;
    }
    int edges[2];
    int found = 0;
    for (int k = 0; k < 4; ++k) {
        if (above[k] != above[(k + 1) % 4]) {
            edges[found++] = k;
        }
    }
    addSegment(cell, edges[0], edges[1], level, index, segments);
}

} // namespace

void appendContours(const ContourGrid& grid, const std::vector<float>& levels,
                    std::vector<ContourSegment>& segments) {
    if (levels.empty()) {
        return;
    }
    for (int r = 0; r + 1 < grid.side; ++r) {
        for (int c = 0; c + 1 < grid.side; ++c) {
            const Cell cell = cellAt(grid, c, r);
            const auto [lowest, highest] = std::minmax_element(cell.value, cell.value + 4);
            // Only the levels within the cell's span can cross it.
            const auto first = std::upper_bound(levels.begin(), levels.end(), *lowest);
            for (auto level = first; level != levels.end() && *level <= *highest; ++level) {
                contourCell(cell, *level, static_cast<int>(level - levels.begin()), segments);
            }
        }
    }
}
