#include "interaction.h"

#include "kernel_choice.h"

#include "sphere_push.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

void interact_sse2(const InteractionInput& in, const InteractionOutput& out,
                   const PositionColumns& columns);
void interact_avx2(const InteractionInput& in, const InteractionOutput& out,
                   const PositionColumns& columns);
void interact_pairs_avx2(const InteractionInput& in, const InteractionOutput& out,
                         const PairTable& table);
void interact_avx512(const InteractionInput& in, const InteractionOutput& out,
                     const PositionColumns& columns);
void interact_reciprocal_avx512(const InteractionInput& in, const InteractionOutput& out,
                                const PositionColumns& columns);
void interact_reciprocal_avx2(const InteractionInput& in, const InteractionOutput& out,
                              const PositionColumns& columns);

namespace {

using LanesKernel = void (*)(const InteractionInput&, const InteractionOutput&,
                             const PositionColumns&);

// Lays the positions out as padded columns for a vectorised kernel, then runs it.
template <LanesKernel kernel>
void withColumns(const InteractionInput& in, const InteractionOutput& out) {
    if (in.first % widestLanes != 0) {
        // A block of lanes would reach spheres outside the share.
        interactReference(in, out);
        return;
    }
    const std::size_t padded = (in.count + widestLanes - 1) / widestLanes * widestLanes;
    thread_local std::vector<float> x, y, z;
    x.assign(padded, 0);
    y.assign(padded, 0);
    z.assign(padded, 0);
    for (std::size_t i = 0; i < in.count; ++i) {
        x[i] = in.position[i][0];
        y[i] = in.position[i][1];
        z[i] = in.position[i][2];
    }
    kernel(in, out, {x.data(), y.data(), z.data()});
}

// True when every one of `count` values is 0, or of a size from `smallest` to `largest` and,
// with `powersOfTwo`, a power of two. Four at a time (the compiler does not vectorise such a
// loop at -O2), as this runs every frame.
bool everyValueFits(const float* values, std::size_t count, float smallest, float largest,
                    bool powersOfTwo) {
    typedef float Four __attribute__((vector_size(16)));
    typedef int FourInts __attribute__((vector_size(16)));
    const int significand = powersOfTwo ? 0x7FFFFF : 0; // a power of two has none of it set
    FourInts outside = {0, 0, 0, 0};
    const auto check = [&](const float* four) {
        Four value;
        FourInts bits;
        std::memcpy(&value, four, sizeof value);
        std::memcpy(&bits, four, sizeof bits);
        const Four size = value < 0 ? -value : value;
        const FourInts fits = (size >= smallest) & (size <= largest) & ((bits & significand) == 0);
        outside |= (size != 0) & ~fits;
    };
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        check(values + i);
    }
    float tail[4] = {0, 0, 0, 0}; // 0 always fits
    for (std::size_t k = 0; i + k < count; ++k) {
        tail[k] = values[i + k];
    }
    check(tail);
    return (outside[0] | outside[1] | outside[2] | outside[3]) == 0;
}

// The same for every coordinate of every sphere.
bool everyCoordinateFits(const InteractionInput& in, float smallest, float largest) {
    return everyValueFits(reinterpret_cast<const float*>(in.position), 3 * in.count, smallest,
                          largest, false);
}

// True when the pair kernel's shortcut, (q * d) / r2 == q * (d / r2), holds for every pair of
// this frame: every charge is +-1 or +-2, a power of two, and every quotient d / r2 is a
// normal number with room to spare. Every coordinate 0 or of a size from 2^-77 to 2^10 makes
// sure of the second: two such coordinates that differ do so by at least 2^-100 (both are
// whole multiples of 2^-100), so a non-zero |d| lies in 2^-100..2^11 and r2 below 2^24, which
// puts |u| between 2^-124 and about 2^101. The program's spheres always qualify; anything else
// takes the kernel that divides every ordered pair.
bool pairShortcutIsExact(const InteractionInput& in) {
    for (std::size_t i = 0; i < in.count; ++i) {
        const float q = in.charge[i];
        if (q != 1 && q != -1 && q != 2 && q != -2) {
            return false;
        }
    }
    return everyCoordinateFits(in, 0x1p-77f, 0x1p10f);
}

// True when the reciprocal kernels give the division's own bits for every pair of this frame:
// every coordinate is 0 or of a size from 2^-40 to 2^10, and every charge 0 or a power of two
// from 2^-20 to 2^20. Then a non-zero difference d lies in 2^-63..2^11 (both coordinates are
// whole multiples of 2^-63), so a non-zero r2 lies in 2^-126..2^24; the reciprocal, d / r2
// and every partial result are normal, the remainder is exact (d is far above 2^-101), and
// q * (d / r2) is exact: the reference's (q * d) / r2. The program's spheres always qualify;
// anything else takes the kernel that divides every term.
bool reciprocalIsExact(const InteractionInput& in) {
    return everyValueFits(in.charge, in.count, 0x1p-20f, 0x1p20f, true) &&
           everyCoordinateFits(in, 0x1p-40f, 0x1p10f);
}

template <LanesKernel reciprocalKernel, LanesKernel directKernel>
void interactByReciprocal(const InteractionInput& in, const InteractionOutput& out) {
    if (reciprocalIsExact(in)) {
        withColumns<reciprocalKernel>(in, out);
    } else {
        withColumns<directKernel>(in, out);
    }
}

void interactPairsOnce(const InteractionInput& in, const InteractionOutput& out) {
    // A share of the spheres needs the terms of every pair anyway: the ordered kernel then.
    if (!in.everySphere() || !pairShortcutIsExact(in)) {
        withColumns<interact_avx2>(in, out);
        return;
    }
    const std::size_t stride = (in.count + widestLanes - 1) / widestLanes * widestLanes;
    thread_local std::vector<float> x, y, z, charge, fields;
    x.assign(stride, 0);
    y.assign(stride, 0);
    z.assign(stride, 0);
    charge.assign(stride, 0);
    fields.resize(3 * stride);
    for (std::size_t i = 0; i < in.count; ++i) {
        x[i] = in.position[i][0];
        y[i] = in.position[i][1];
        z[i] = in.position[i][2];
        charge[i] = in.charge[i];
    }
    interact_pairs_avx2(in, out,
                        {x.data(), y.data(), z.data(), charge.data(), fields.data(),
                         fields.data() + stride, fields.data() + 2 * stride});
}

} // namespace

void interactReference(const InteractionInput& in, const InteractionOutput& out) {
    const float fieldMultiplier = fieldMultiplierFor(in.fieldAdjuster);
    for (std::size_t i = in.first; i < in.end(); ++i) {
        float field[3] = {0, 0, 0};
        for (std::size_t j = 0; j < in.count; ++j) {
            if (j == i) {
                continue;
            }
            float distance[3];
            float distanceSquared = 0;
            for (int k = 0; k < 3; ++k) {
                distance[k] = in.position[i][k] - in.position[j][k];
                distanceSquared = distanceSquared + distance[k] * distance[k];
            }
            if (distanceSquared == 0) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                field[k] = field[k] + (in.charge[j] * distance[k]) / distanceSquared;
            }
        }
        formPushAndArrow(in, out, i, field, fieldMultiplier);
    }
}

const std::vector<InteractionKernel>& interactionKernels() {
    static const std::vector<InteractionKernel> kernels = [] {
        std::vector<InteractionKernel> usable = {{"reference", interactReference},
                                                 {"sse2", withColumns<interact_sse2>}};
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2")) {
            usable.push_back({"avx2", withColumns<interact_avx2>});
            usable.push_back({"avx2_pairs", interactPairsOnce});
            if (__builtin_cpu_supports("fma")) {
                usable.push_back({"avx2_reciprocal",
                                  interactByReciprocal<interact_reciprocal_avx2, interact_avx2>});
            }
        }
        if (__builtin_cpu_supports("avx512f")) {
            usable.push_back({"avx512", withColumns<interact_avx512>});
            usable.push_back({"avx512_reciprocal",
                              interactByReciprocal<interact_reciprocal_avx512, interact_avx512>});
        }
        return usable;
    }();
    return kernels;
}

const InteractionKernel* kernelNamed(std::string_view name) {
    for (const InteractionKernel& kernel : interactionKernels()) {
        if (name == kernel.name) {
            return &kernel;
        }
    }
    return nullptr;
}

InteractionFunction fastestInteraction() {
    return measuredKernelChoice().fastest->run;
}

void interact(const InteractionInput& in, const InteractionOutput& out) {
    static const InteractionFunction fastest = fastestInteraction();
    fastest(in, out);
}
