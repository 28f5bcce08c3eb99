#pragma once
// The slice grid vectorised across a row's points: each lane holds one grid point and sums
// every sphere in index order. Included by one source file per instruction set, each built with
// its own flags. Everything here has internal linkage and no library template is used (the
// caller hands over scratch space), so no code built for a wider instruction set can stand in
// for code that the baseline runs.
#include "slice_grid.h"

#include <cfloat>
#include <cstddef>

namespace {

template <int Lanes> struct SliceLanes {
    typedef float Floats __attribute__((vector_size(sizeof(float) * Lanes)));
    typedef int Ints __attribute__((vector_size(sizeof(int) * Lanes)));
};

// ln x for positive x, to about one float ulp: x = m 2^e with m in [sqrt(1/2), sqrt(2)), and
// ln(1 + f) for f = m - 1 by the Cephes polynomial. Below FLT_MIN it answers ln FLT_MIN.
template <int Lanes>
typename SliceLanes<Lanes>::Floats logarithm(typename SliceLanes<Lanes>::Floats x) {
    using Floats = typename SliceLanes<Lanes>::Floats;
    using Ints = typename SliceLanes<Lanes>::Ints;
    x = x < FLT_MIN ? Floats{} + FLT_MIN : x;
    Ints bits;
    __builtin_memcpy(&bits, &x, sizeof bits);
    Ints exponent = ((bits >> 23) & 0xff) - 127;
    const Ints mantissaBits = (bits & 0x7fffff) | 0x3f800000; // m in [1, 2)
    Floats m;
    __builtin_memcpy(&m, &mantissaBits, sizeof m);
    const Ints halve = m > 1.41421356f;
    m = halve ? m * 0.5f : m;
    exponent = exponent - halve; // a true comparison is -1
    const Floats e = __builtin_convertvector(exponent, Floats);
    const Floats f = m - 1.0f;
    const Floats z = f * f;
    Floats y = 7.0376836292e-2f * f - 1.1514610310e-1f;
    y = y * f + 1.1676998740e-1f;
    y = y * f - 1.2420140846e-1f;
    y = y * f + 1.4249322787e-1f;
    y = y * f - 1.6668057665e-1f;
    y = y * f + 2.0000714765e-1f;
    y = y * f - 2.4999993993e-1f;
    y = y * f + 3.3333331174e-1f;
    y = y * f * z;
    y = y + -2.12194440e-4f * e; // ln 2 in two parts, the first exact in float
    y = y - 0.5f * z;
    return f + y + 0.693359375f * e;
}

// Multiplies `product` (in [1, 2)) by `factor` and moves the result's exponent into
// `exponent`, so that hundreds of factors neither overflow nor lose their range.
template <int Lanes>
void multiplyInto(typename SliceLanes<Lanes>::Floats& product,
                  typename SliceLanes<Lanes>::Ints& exponent,
                  typename SliceLanes<Lanes>::Floats factor) {
    using Ints = typename SliceLanes<Lanes>::Ints;
    product = product * factor;
    Ints bits;
    __builtin_memcpy(&bits, &product, sizeof bits);
    exponent = exponent + ((bits >> 23) & 0xff) - 127;
    bits = (bits & 0x7fffff) | 0x3f800000;
    __builtin_memcpy(&product, &bits, sizeof product);
}

// Sum over the spheres of q ln r^2 at one block of the row's points.
template <int Lanes>
typename SliceLanes<Lanes>::Floats chargeTimesLogSum(const SliceSources& s,
                                                     typename SliceLanes<Lanes>::Floats u,
                                                     const float* acrossSquared) {
    using Floats = typename SliceLanes<Lanes>::Floats;
    using Ints = typename SliceLanes<Lanes>::Ints;
    Floats sum = {};
    std::size_t j = 0;
    for (std::size_t g = 0; g < s.groups; ++g) {
        Floats product = Floats{} + 1.0f;
        Ints exponent = {};
        for (; j < s.groupEnd[g]; ++j) {
            const Floats du = u - s.u[j];
            Floats r2 = du * du + acrossSquared[j];
            // A sphere at the point adds nothing; every squared distance in the box is a
            // normal float, and the bounds keep it so whatever is asked.
            r2 = r2 == 0 ? Floats{} + 1.0f : r2;
            r2 = r2 < FLT_MIN ? Floats{} + FLT_MIN : r2;
            r2 = r2 > 1e30f ? Floats{} + 1e30f : r2;
            multiplyInto<Lanes>(product, exponent, r2);
        }
        if (j > 0) {
            const float q = s.charge[j - 1];
            const Floats e = __builtin_convertvector(exponent, Floats);
            // ln 2 in two parts, the first exact in float times any exponent here.
            const Floats logProduct =
                logarithm<Lanes>(product) + (0.693359375f * e + -2.12194440e-4f * e);
            sum = sum + q * logProduct;
        }
    }
    return sum;
}

// The field along u and v at one block of the row's points.
template <int Lanes>
void fieldSum(const SliceSources& s, typename SliceLanes<Lanes>::Floats u,
              const float* acrossSquared, const float* alongV,
              typename SliceLanes<Lanes>::Floats& fu, typename SliceLanes<Lanes>::Floats& fv) {
    using Floats = typename SliceLanes<Lanes>::Floats;
    using Ints = typename SliceLanes<Lanes>::Ints;
    fu = Floats{};
    fv = Floats{};
    for (std::size_t j = 0; j < s.count; ++j) {
        const Floats du = u - s.u[j];
        const Floats r2 = du * du + acrossSquared[j];
        const Ints keep = r2 != 0;
        const Floats strength = s.charge[j] / r2;
        fu = keep ? fu + strength * du : fu;
        fv = keep ? fv + strength * alongV[j] : fv;
    }
}

template <int Lanes, bool Potential, bool Field>
void sliceRow(const SliceSources& s, const SliceGridTask& task, const float* columns,
              int paddedSide, int row, float* acrossSquared, float* alongV) {
    using Floats = typename SliceLanes<Lanes>::Floats;
    const float v = task.coordinates[row];
    // What every point of the row shares with sphere j: its offset along v and along the normal.
    for (std::size_t j = 0; j < s.count; ++j) {
        const float dv = v - s.v[j];
        const float dn = task.plane - s.n[j];
        alongV[j] = dv;
        acrossSquared[j] = dv * dv + dn * dn;
    }
    for (int c0 = 0; c0 < paddedSide; c0 += Lanes) {
        Floats u;
        __builtin_memcpy(&u, &columns[c0], sizeof u);
        Floats logSum = {}, fu = {}, fv = {};
        if (Potential) {
            logSum = chargeTimesLogSum<Lanes>(s, u, acrossSquared);
        }
        if (Field) {
            fieldSum<Lanes>(s, u, acrossSquared, alongV, fu, fv);
        }
        const int lanes = task.side - c0 < Lanes ? task.side - c0 : Lanes;
        const std::size_t at = static_cast<std::size_t>(row) * task.side + c0;
        for (int lane = 0; lane < lanes; ++lane) {
            if (Potential) {
                task.potential[at + lane] = -0.5f * logSum[lane]; // ln r = ln(r^2) / 2
            }
            if (Field) {
                task.field[2 * (at + lane)] = fu[lane];
                task.field[2 * (at + lane) + 1] = fv[lane];
            }
        }
    }
}

template <int Lanes, bool Potential, bool Field>
void sliceRowsOf(const SliceSources& s, const SliceGridTask& task, const SliceScratch& scratch) {
    // The columns padded to whole lanes with the last one; padded lanes are never stored.
    const int paddedSide = (task.side + Lanes - 1) / Lanes * Lanes;
    for (int c = 0; c < paddedSide; ++c) {
        scratch.columns[c] = task.coordinates[c < task.side ? c : task.side - 1];
    }
    for (int row = task.firstRow; row < task.lastRow; ++row) {
        sliceRow<Lanes, Potential, Field>(s, task, scratch.columns, paddedSide, row,
                                          scratch.acrossSquared, scratch.alongV);
    }
}

template <int Lanes>
void sliceRowsLanes(const SliceSources& s, const SliceGridTask& task, const SliceScratch& scratch) {
    const bool potential = task.potential != nullptr;
    const bool field = task.field != nullptr;
    if (potential && field) {
        sliceRowsOf<Lanes, true, true>(s, task, scratch);
    } else if (potential) {
        sliceRowsOf<Lanes, true, false>(s, task, scratch);
    } else if (field) {
        sliceRowsOf<Lanes, false, true>(s, task, scratch);
    }
}

} // namespace
