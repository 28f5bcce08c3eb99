#pragma once
// The field and the potential at a square grid of points on a plane through the box, for
// pictures: worked out in float (a readout, never fed back into the run) with the formulas of
// field.h. The spheres are given in the plane's own frame: u and v along the plane, n along
// its normal. A sphere exactly at a grid point adds nothing there, as in the interaction.
#include <cstddef>
#include <vector>

// The spheres sorted by charge, in groups of one charge each: the potential multiplies the
// squared distances of a group and takes one logarithm of the product (kept in range by moving
// its exponent into a whole number as it goes), q ln a + q ln b = q ln(ab), instead of one
// logarithm a sphere.
struct SliceSources {
    const float* u;
    const float* v;
    const float* n;
    const float* charge;
    std::size_t count;
    const std::size_t* groupEnd; // group g is [groupEnd[g - 1], groupEnd[g]), starting at 0
    std::size_t groups;
};

// The same spheres in the plane's frame as columns, sorted and grouped by charge.
struct SliceSphereColumns {
    std::vector<float> u, v, n, charge;
    std::vector<std::size_t> groupEnd;
    // Sphere i at position[i] (x, y, z); the axes (0, 1, 2 for x, y, z) that become u, v, n.
    void assign(std::size_t count, const float (*position)[3], const float* charges, int uAxis,
                int vAxis, int nAxis);
    SliceSources sources() const {
        return {u.data(),      v.data(),        n.data(),       charge.data(),
                charge.size(), groupEnd.data(), groupEnd.size()};
    }
};

struct SliceGridTask {
    // The grid: point (column c, row r) lies at (coordinates[c], coordinates[r]) in the plane,
    // at `plane` along its normal. Rows [firstRow, lastRow) are worked out.
    const float* coordinates;
    int side;
    float plane;
    int firstRow;
    int lastRow;
    // side x side values, row after row; either may be null to leave it out (the potential's
    // logarithm is most of the cost).
    float* potential;
    float* field; // two values a point: along u, along v
};

// Room for a kernel's working values: `columns` for the grid's side rounded up to 16, the
// others one value a sphere.
struct SliceScratch {
    float* columns;
    float* acrossSquared;
    float* alongV;
};

// The widest kernel this processor runs. Every lane does the same float operations in the
// same order, so every kernel gives the same numbers bit for bit.
void sliceGridRows(const SliceSources& sources, const SliceGridTask& task);

// Each kernel by name, for the benchmark: "sse2", "avx2", "avx512"; false when this processor
// has no such kernel.
bool sliceGridRowsWith(const char* kernel, const SliceSources& sources, const SliceGridTask& task);
