#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest of 1, 2, 5 and 10 times a power of ten that is at least `raw`.
double roundStep(double raw) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double residual = raw / magnitude;
    const double nice = residual <= 1 ? 1 : residual <= 2 ? 2 : residual <= 5 ? 5 : 10;
    return nice * magnitude;
}

} // namespace

AxisTicks niceTicks(double lowest, double highest, int mostIntervals, double smallestStep) {
    if (!(highest > lowest)) {
        // One value (a still run's energy): a thousandth of it either side, or a little.
        const double half = std::max({std::fabs(lowest) * 1e-3, smallestStep, 1e-9});
        lowest -= half;
        highest += half;
    }
    const double step =
        std::max(roundStep((highest - lowest) / std::max(1, mostIntervals)), smallestStep);
    AxisTicks ticks;
    // A value on a tick stays on it, whatever the division's last bit says.
    constexpr double onTick = 1e-9;
    ticks.low = std::floor(lowest / step + onTick) * step;
    ticks.high = std::ceil(highest / step - onTick) * step;
    ticks.count = static_cast<int>(std::lround((ticks.high - ticks.low) / step)) + 1;
    ticks.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return ticks;
}
