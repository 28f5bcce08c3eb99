/*
 * Computes the figures plotted for the spheres: a speed histogram from the momentum magnitudes, a
 * count of spheres per charge, and a bounded ring of energy samples that overwrites its oldest
 * once full.
 */
#include "run_statistics.h"

#include <algorithm>
#include <cmath>

namespace {

double speed(const QVSphere& s) {
    return std::sqrt(double{s.px()} * s.px() + double{s.py()} * s.py() + double{s.pz()} * s.pz());
}

} // namespace

SpeedHistogram speedHistogram(const std::vector<QVSphere>& spheres, int bins) {
    SpeedHistogram histogram;
    histogram.counts.assign(static_cast<std::size_t>(std::max(bins, 1)), 0);
    double top = 0;
    for (const QVSphere& s : spheres) {
        top = std::max(top, speed(s));
    }
    const std::size_t last = histogram.counts.size() - 1;
    // With a top speed of 10 and 5 bins the width is 2; a speed of 10 gives bin 5, which the clamp
    // to the last index puts in bin 4, so the top speed always lands in the last bin.
    histogram.binWidth = top / static_cast<double>(histogram.counts.size());
    for (const QVSphere& s : spheres) {
        const double bin = histogram.binWidth > 0 ? speed(s) / histogram.binWidth : 0;
        ++histogram.counts[std::min(static_cast<std::size_t>(bin), last)];
    }
    return histogram;
}

std::map<int, int> chargeCounts(const std::vector<QVSphere>& spheres) {
    std::map<int, int> counts;
    for (const QVSphere& s : spheres) {
        ++counts[s.electricCharge()];
    }
    return counts;
}

void EnergyHistory::record(unsigned long long step, double energy, double potential) {
    if (capacity_ == 0) {
        return;
    }
    // The newest sample sits at index size - 1 counted from first_, so a step not after it means
    // the ring would no longer be in step order.
    if (!samples_.empty() && step <= (*this)[samples_.size() - 1].step) {
        clear(); // the run went back (a frame sought, a branch): its energies go on from there
    }
    if (samples_.size() < capacity_) {
        samples_.push_back({step, energy, potential});
    } else {
        // Once full, first_ marks the oldest sample: it is overwritten and first_ moves on, so
        // operator[] still reads oldest first.
        samples_[first_] = {step, energy, potential};
        first_ = (first_ + 1) % capacity_;
    }
}
