// The slice grid, 16 lanes, built for AVX512.
#include "slice_grid_lanes.h"

void sliceGrid_avx512(const SliceSources& sources, const SliceGridTask& task,
                      const SliceScratch& scratch);

void sliceGrid_avx512(const SliceSources& sources, const SliceGridTask& task,
                      const SliceScratch& scratch) {
    sliceRowsLanes<16>(sources, task, scratch);
}
