// The slice through the box at the most spheres: the potential on its 128 x 128 grid by each
// kernel (in nanoseconds per point-sphere pair), the lines of equal potential, and the whole
// slice of a frame as the run fills it.
#include "field_slice.h"
#include "simulation.h"
#include "slice_grid.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The spheres are copied out after sim.advance(100), so the slice is measured on a run under way
// rather than on its starting places.
std::vector<QVSphere> runningSpheres() {
    Simulation sim;
    sim.numberAdjust(maxSpheres);
    sim.advance(100);
    return sim.sphereArray;
}

// Each sphere becomes three floats of position and one charge; positions are packed x, y, z in one
// vector, so the buffer can be viewed as rows of float[3].
struct Columns : SliceSphereColumns {
    Columns() {
        std::vector<float> position, charges;
        for (const QVSphere& s : runningSpheres()) {
            position.insert(position.end(), {s.x(), s.y(), s.z()});
            charges.push_back(static_cast<float>(s.electricCharge()));
        }
        assign(charges.size(), reinterpret_cast<const float(*)[3]>(position.data()), charges.data(),
               0, 1, 2);
    }
};

// The task covers rows 0 to side, the whole grid, and asks for the field, two floats per point,
// only when withField is set.
void potentialGrid(benchmark::State& state, const char* kernel, bool withField) {
    const Columns columns;
    const int side = slicePotentialSide;
    std::vector<float> coordinates;
    faceToFaceCoordinates(side, coordinates);
    std::vector<float> potential(static_cast<std::size_t>(side * side));
    std::vector<float> field(withField ? 2 * potential.size() : 0);
    const SliceGridTask task{coordinates.data(),
                             side,
                             1.5f,
                             0,
                             side,
                             potential.data(),
                             withField ? field.data() : nullptr};
    // One untimed call first tells whether this processor has the named kernel; without it the
    // benchmark is reported as skipped rather than failing, and the loop never runs.
    if (!sliceGridRowsWith(kernel, columns.sources(), task)) {
        state.SkipWithError("this processor has no such kernel");
        return;
    }
    for (auto _ : state) {
        sliceGridRowsWith(kernel, columns.sources(), task);
        benchmark::DoNotOptimize(potential.data());
        benchmark::ClobberMemory();
    }
    // Points times spheres: on the 128 x 128 grid each sphere adds 16,384 pairs.
    const double pairs =
        static_cast<double>(side) * side * static_cast<double>(columns.charge.size());
    state.counters["ns_per_pair"] =
        benchmark::Counter(pairs * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Three switches choose which layers fillSliceFrame builds; the frame is reused from one iteration
// to the next, and the counter reports the contour segments of the last fill.
void wholeSlice(benchmark::State& state, bool map, bool contours, bool arrows) {
    const std::vector<QVSphere> spheres = runningSpheres();
    FieldSlice settings;
    settings.shown = true;
    settings.potentialMap = map;
    settings.contours = contours;
    settings.arrows = arrows;
    SliceFrame frame;
    for (auto _ : state) {
        fillSliceFrame(spheres, settings, frame);
        benchmark::DoNotOptimize(frame.contours.data());
        benchmark::ClobberMemory();
    }
    state.counters["segments"] = static_cast<double>(frame.contours.size());
}

// One untimed fill with the default settings supplies the potential grid, its coordinates and its
// levels; the loop then times appendContours alone.
void contoursOnly(benchmark::State& state) {
    const std::vector<QVSphere> spheres = runningSpheres();
    FieldSlice settings;
    settings.shown = true;
    SliceFrame frame;
    fillSliceFrame(spheres, settings, frame);
    std::vector<ContourSegment> segments;
    for (auto _ : state) {
        // Cleared each time so the segments do not pile up and each iteration does the same work.
        segments.clear();
        // The fourth value is 100 / (side - 1) / 6; with side 128 that is 100 / 127 / 6, about
        // 0.131.
        appendContours({frame.potential.data(), frame.potentialCoordinates.data(),
                        slicePotentialSide, 100.0f / (slicePotentialSide - 1) / 6},
                       frame.levels, segments);
        benchmark::DoNotOptimize(segments.data());
    }
}

} // namespace

// A kernel this processor lacks is reported as skipped by the check in potentialGrid.
BENCHMARK_CAPTURE(potentialGrid, sse2, "sse2", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(potentialGrid, avx2, "avx2", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(potentialGrid, avx512, "avx512", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(potentialGrid, avx512_with_field, "avx512", true)->Unit(benchmark::kMicrosecond);
BENCHMARK(contoursOnly)->Unit(benchmark::kMicrosecond);
// Map and contours without arrows against arrows alone, so each layer's share of a whole slice
// shows apart.
BENCHMARK_CAPTURE(wholeSlice, map_and_contours, true, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(wholeSlice, arrows, false, false, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
