#pragma once
// The energies after every frame, for the plots, worked out while the next frame is drawn.
// Under software GL the frame's thread draws and the other core waits for the buffer swap; the
// potential energy of 300 spheres (45 000 logarithms, about 0.3 ms) is worked out there
// instead. The history holds the same samples in the same order: reading it first records
// whatever is still due.
#include "QVSphere.h"
#include "field.h"
#include "run_statistics.h"

#include <future>
#include <optional>
#include <vector>

class EnergyRecorder {
  public:
    // A frame has ended: its energies are due. Copies the spheres.
    void frameEnded(unsigned long long frame, const std::vector<QVSphere>& spheres,
                    float fieldAdjuster);
    // The next frame's drawing starts: the energies due are worked out on another thread
    // meanwhile, and recorded when the frame ends or the history is read.
    void drawingStarts();

    // Every sample so far, the last frame's included.
    const EnergyHistory& history();
    void clear();

  private:
    struct Due {
        unsigned long long frame;
        std::vector<QVSphere> spheres;
        float fieldAdjuster;
    };
    static RunEnergies energiesOf(const Due& due);
    // Records what was worked out beside the drawing, if anything.
    void drawingEnded();
    void recordDueNow();
    void record(unsigned long long frame, const RunEnergies& energies);

    std::optional<Due> due_;
    std::future<RunEnergies> working_;
    unsigned long long workingFrame_ = 0;
    EnergyHistory history_;
};
