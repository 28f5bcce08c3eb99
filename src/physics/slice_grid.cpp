/*
 * Chooses which lane-width kernel of the slice grid runs, gives it scratch space and runs it, and
 * builds the charge-sorted sphere columns that the kernels read. sliceGridRows picks the widest
 * kernel the processor supports once and reuses it. sliceGridRowsWith looks the name up on every
 * call. runKernel allocates the scratch fresh for each call.
 */
#include "slice_grid.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

void sliceGrid_sse2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch);
void sliceGrid_avx2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch);
void sliceGrid_avx512(const SliceSources& sources, const SliceGridTask& task,
                      const SliceScratch& scratch);

namespace {

using SliceKernel = void (*)(const SliceSources&, const SliceGridTask&, const SliceScratch&);

SliceKernel kernelNamed(const char* name) {
    // Sets up the processor data that __builtin_cpu_supports reads below.
    __builtin_cpu_init();
    // sse2 is returned without a feature check, as the baseline.
    if (std::strcmp(name, "sse2") == 0) {
        return sliceGrid_sse2;
    }
    if (std::strcmp(name, "avx2") == 0 && __builtin_cpu_supports("avx2")) {
        return sliceGrid_avx2;
    }
    if (std::strcmp(name, "avx512") == 0 && __builtin_cpu_supports("avx512f")) {
        return sliceGrid_avx512;
    }
    return nullptr;
}

SliceKernel widestKernel() {
    // Tried widest first. A name this processor cannot run yields null, so the loop falls through
    // to the next.
    for (const char* name : {"avx512", "avx2"}) {
        if (const SliceKernel kernel = kernelNamed(name)) {
            return kernel;
        }
    }
    return sliceGrid_sse2;
}

void runKernel(SliceKernel kernel, const SliceSources& sources, const SliceGridTask& task) {
    // A side of zero or less writes nothing and allocates nothing.
    if (task.side <= 0) {
        return;
    }
    // Rounds the side up to a multiple of 16, which is also a multiple of 4 and 8, so every
    // kernel's padded row fits. For example, a side of 10 gives 16 and a side of 17 gives 32.
    const std::size_t widest = 16;
    std::vector<float> columns((static_cast<std::size_t>(task.side) + widest - 1) / widest *
                               widest);
    std::vector<float> acrossSquared(sources.count), alongV(sources.count);
    kernel(sources, task, {columns.data(), acrossSquared.data(), alongV.data()});
}

} // namespace

void sliceGridRows(const SliceSources& sources, const SliceGridTask& task) {
    // Chosen on the first call only. Later calls reuse it.
    static const SliceKernel widest = widestKernel();
    runKernel(widest, sources, task);
}

bool sliceGridRowsWith(const char* kernel, const SliceSources& sources, const SliceGridTask& task) {
    const SliceKernel chosen = kernelNamed(kernel);
    if (chosen != nullptr) {
        runKernel(chosen, sources, task);
    }
    return chosen != nullptr;
}

void SliceSphereColumns::assign(std::size_t count, const float (*position)[3], const float* charges,
                                int uAxis, int vAxis, int nAxis) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so spheres of equal charge stay in their input order within a group.
    std::stable_sort(order.begin(), order.end(),
                     [charges](std::size_t a, std::size_t b) { return charges[a] < charges[b]; });
    u.clear();
    v.clear();
    n.clear();
    charge.clear();
    groupEnd.clear();
    for (const std::size_t i : order) {
        // A change of charge closes the previous group. For example, charges 2, -1, 2 sort to -1,
        // 2, 2, which gives groupEnd {1, 3}.
        if (!charge.empty() && charge.back() != charges[i]) {
            groupEnd.push_back(charge.size());
        }
        u.push_back(position[i][uAxis]);
        v.push_back(position[i][vAxis]);
        n.push_back(position[i][nAxis]);
        charge.push_back(charges[i]);
    }
    // No spheres leaves groupEnd empty, so there are no groups.
    if (!charge.empty()) {
        groupEnd.push_back(charge.size());
    }
}
