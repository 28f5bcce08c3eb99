// The slice grid, 8 lanes, built for AVX2.
#include "slice_grid_lanes.h"

void sliceGrid_avx2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch);

void sliceGrid_avx2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch) {
    sliceRowsLanes<8>(sources, task, scratch);
}
