#pragma once
// Figures of the spheres that the window plots: the spread of their speeds, the number of each
// charge, and the total kinetic energy over the recent steps.
#include "QVSphere.h"

#include <cstddef>
#include <map>
#include <vector>

struct SpeedHistogram {
    double binWidth = 0;     // speed per bin, box units per step
    std::vector<int> counts; // bin b holds speeds from b * binWidth up to (b + 1) * binWidth
};

// The spheres' speeds |p| in `bins` bins from 0 to the top speed (the top speed falls in the
// last bin); with every sphere at rest, all in the first bin of width 0.
SpeedHistogram speedHistogram(const std::vector<QVSphere>& spheres, int bins);

// How many spheres carry each charge, by charge.
std::map<int, int> chargeCounts(const std::vector<QVSphere>& spheres);

// The total kinetic energy after each of the last `capacity` steps recorded, oldest first.
class EnergyHistory {
  public:
    explicit EnergyHistory(std::size_t capacity = 4096) : capacity_(capacity) {}
    // The kinetic energy, and the potential energy when it is known (0 otherwise). A step at or
    // before the last one recorded starts the history again from it.
    void record(unsigned long long step, double energy, double potential = 0);
    void clear() { samples_.clear(), first_ = 0; }
    std::size_t size() const { return samples_.size(); }
    struct Sample {
        unsigned long long step;
        double energy;        // kinetic
        double potential = 0; // so that energy + potential is the total
    };
    const Sample& operator[](std::size_t k) const {
        return samples_[(first_ + k) % samples_.size()];
    }

  private:
    std::size_t capacity_;
    std::vector<Sample> samples_;
    std::size_t first_ = 0;
};
