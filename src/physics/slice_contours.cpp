#include "slice_contours.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// A cell's corners counter-clockwise from its lower left: (c, r), (c+1, r), (c+1, r+1),
// (c, r+1). Its edges: 0 below, 1 right, 2 above, 3 left, each read from its lower-left
// corner, so two cells that share an edge find the same crossing to the last bit.
constexpr int edgeFrom[4] = {0, 1, 3, 0};
constexpr int edgeTo[4] = {1, 2, 2, 3};

struct Cell {
    float value[4];
    float u[4];
    float v[4];
    std::size_t edge[4]; // the grid's own number for each edge
};

Cell cellAt(const ContourGrid& grid, int c, int r) {
    const auto side = static_cast<std::size_t>(grid.side);
    const auto point = [&](int cc, int rr) {
        return static_cast<std::size_t>(rr) * side + static_cast<std::size_t>(cc);
    };
    const float u0 = grid.coordinates[c], u1 = grid.coordinates[c + 1];
    const float v0 = grid.coordinates[r], v1 = grid.coordinates[r + 1];
    // Edge numbers: 2 p for the edge along u from point p, 2 p + 1 for the one along v.
    return {{grid.values[point(c, r)], grid.values[point(c + 1, r)],
             grid.values[point(c + 1, r + 1)], grid.values[point(c, r + 1)]},
            {u0, u1, u1, u0},
            {v0, v0, v1, v1},
            {2 * point(c, r), 2 * point(c + 1, r) + 1, 2 * point(c, r + 1), 2 * point(c, r) + 1}};
}

// One crossing of a level: where along the edge, and which edge.
struct Crossing {
    float at[2];
    std::size_t edge;
};

struct Piece {
    Crossing end[2];
};

// Where `level` crosses edge k, whose corners lie on its two sides.
Crossing crossing(const Cell& cell, int k, float level) {
    const int a = edgeFrom[k], b = edgeTo[k];
    const float t = (level - cell.value[a]) / (cell.value[b] - cell.value[a]);
    return {{cell.u[a] + t * (cell.u[b] - cell.u[a]), cell.v[a] + t * (cell.v[b] - cell.v[a])},
            cell.edge[k]};
}

void addPiece(const Cell& cell, int edgeA, int edgeB, float level, std::vector<Piece>& pieces) {
    pieces.push_back({{crossing(cell, edgeA, level), crossing(cell, edgeB, level)}});
}

void contourCell(const Cell& cell, float level, std::vector<Piece>& pieces) {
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
            addPiece(cell, 3, 0, level, pieces);
            addPiece(cell, 1, 2, level, pieces);
        } else {
            addPiece(cell, 0, 1, level, pieces);
            addPiece(cell, 2, 3, level, pieces);
        }
        return;
    }
    // Edge k joins corners k and k + 1 going round the cell.
    int edges[2];
    int found = 0;
    for (int k = 0; k < 4; ++k) {
        if (above[k] != above[(k + 1) % 4]) {
            edges[found++] = k;
        }
    }
    addPiece(cell, edges[0], edges[1], level, pieces);
}

// Squared distance from p to the segment a-b.
float squaredDistanceToSegment(const float p[2], const float a[2], const float b[2]) {
    const float du = b[0] - a[0], dv = b[1] - a[1];
    const float lengthSquared = du * du + dv * dv;
    float t = lengthSquared > 0 ? ((p[0] - a[0]) * du + (p[1] - a[1]) * dv) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float eu = p[0] - (a[0] + t * du), ev = p[1] - (a[1] + t * dv);
    return eu * eu + ev * ev;
}

// Marks the points of `line` that Douglas-Peucker keeps within `tolerance`.
void thin(const std::vector<Crossing>& line, float tolerance, std::vector<bool>& keep) {
    keep.assign(line.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        float farthest = -1;
        std::size_t at = first;
        for (std::size_t k = first + 1; k < last; ++k) {
            const float d = squaredDistanceToSegment(line[k].at, line[first].at, line[last].at);
            if (d > farthest) {
                farthest = d;
                at = k;
            }
        }
        if (farthest > tolerance * tolerance) {
            keep[at] = true;
            spans.push_back({first, at});
            spans.push_back({at, last});
        }
    }
}

void emitLine(const std::vector<Crossing>& line, float tolerance, int level,
              std::vector<ContourSegment>& segments) {
    std::vector<bool> keep;
    thin(line, tolerance, keep);
    std::size_t from = 0;
    for (std::size_t k = 1; k < line.size(); ++k) {
        if (keep[k]) {
            segments.push_back(
                {{line[from].at[0], line[from].at[1]}, {line[k].at[0], line[k].at[1]}, level});
            from = k;
        }
    }
}

// The pieces (at most two) of one level that end on each edge of the grid, by edge number;
// -1 for none. Emptied again after each level, touching only what it filled.
using PiecesAtEdge = std::vector<std::array<int, 2>>;

// Joins one level's pieces at their shared crossings into lines: those that end at the grid's
// border first, from an end, then the closed ones.
void joinAndThin(const std::vector<Piece>& pieces, float tolerance, int level, PiecesAtEdge& atEdge,
                 std::vector<ContourSegment>& segments) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (const Crossing& end : pieces[i].end) {
            std::array<int, 2>& both = atEdge[end.edge];
            both[both[0] < 0 ? 0 : 1] = static_cast<int>(i);
        }
    }
    std::vector<bool> used(pieces.size(), false);
    const auto other = [&](std::size_t edge, int piece) {
        const std::array<int, 2>& both = atEdge[edge];
        return both[0] == piece ? both[1] : both[0];
    };
    std::vector<Crossing> line;
    const auto follow = [&](int piece, int fromEnd) {
        line.clear();
        line.push_back(pieces[static_cast<std::size_t>(piece)].end[fromEnd]);
        while (piece >= 0 && !used[static_cast<std::size_t>(piece)]) {
            used[static_cast<std::size_t>(piece)] = true;
            const Piece& p = pieces[static_cast<std::size_t>(piece)];
            const int next = p.end[0].edge == line.back().edge ? 1 : 0;
            line.push_back(p.end[next]);
            piece = other(p.end[next].edge, piece);
        }
        emitLine(line, tolerance, level, segments);
    };
    for (const bool openOnly : {true, false}) {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (int e = 0; e < 2 && !used[i]; ++e) {
                if (!openOnly || other(pieces[i].end[e].edge, static_cast<int>(i)) < 0) {
                    follow(static_cast<int>(i), e);
                }
            }
        }
    }
    for (const Piece& piece : pieces) {
        for (const Crossing& end : piece.end) {
            atEdge[end.edge] = {-1, -1};
        }
    }
}

} // namespace

void appendContours(const ContourGrid& grid, const std::vector<float>& levels,
                    std::vector<ContourSegment>& segments) {
    std::vector<std::vector<Piece>> pieces(levels.size());
    for (int r = 0; r + 1 < grid.side; ++r) {
        for (int c = 0; c + 1 < grid.side; ++c) {
            const Cell cell = cellAt(grid, c, r);
            const auto [lowest, highest] = std::minmax_element(cell.value, cell.value + 4);
            // Only the levels within the cell's span can cross it.
            const auto first = std::upper_bound(levels.begin(), levels.end(), *lowest);
            for (auto level = first; level != levels.end() && *level <= *highest; ++level) {
                contourCell(cell, *level, pieces[static_cast<std::size_t>(level - levels.begin())]);
            }
        }
    }
    PiecesAtEdge atEdge(2 * static_cast<std::size_t>(grid.side) * grid.side, {-1, -1});
    for (std::size_t level = 0; level < levels.size(); ++level) {
        joinAndThin(pieces[level], grid.tolerance, static_cast<int>(level), atEdge, segments);
    }
}
