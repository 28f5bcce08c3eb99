// The slice grid, 4 lanes, built for SSE2.
#include "slice_grid_lanes.h"

void sliceGrid_sse2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch);

void sliceGrid_sse2(const SliceSources& sources, const SliceGridTask& task,
                    const SliceScratch& scratch) {
    sliceRowsLanes<4>(sources, task, scratch);
}
