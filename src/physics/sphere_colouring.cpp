/*
 * Works out each sphere's value for the chosen property and the range of values the colour map
 * spans, and places a value on that map. fillSphereColours takes the SphereColouring kept between
 * frames: in overRun mode it widens seenLow and seenHigh there on each call. position then maps
 * values using the low and high that fillSphereColours stored.
 */
#include "sphere_colouring.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Any property not handled by a case, including none, gives 0.
float valueOf(ColourBy by, const QVSphere& sphere, const float push[3]) {
    const float speedSquared =
        sphere.px() * sphere.px() + sphere.py() * sphere.py() + sphere.pz() * sphere.pz();
    switch (by) {
    case ColourBy::charge:
        return static_cast<float>(sphere.electricCharge());
    case ColourBy::speed:
        return std::sqrt(speedSquared);
    case ColourBy::push:
        return std::sqrt(push[0] * push[0] + push[1] * push[1] + push[2] * push[2]);
    case ColourBy::kineticEnergy:
        return speedSquared / 2;
    case ColourBy::none:
        break;
    }
    return 0;
}

} // namespace

bool isUsableRange(float low, float high) {
    return std::isfinite(low) && std::isfinite(high) && low < high;
}

float SphereColours::position(float value) const {
    if (!std::isfinite(value)) {
        return 0;
    }
    if (diverging()) {
        // For example, low -3 and high 2 give a half range of 3, so a value of -1.5 sits at -0.5.
        const float halfRange = std::max(std::fabs(low), std::fabs(high));
        return halfRange > 0 ? std::clamp(value / halfRange, -1.0f, 1.0f) : 0.0f;
    }
    // For example, low 2 and high 6 put a value of 5 at 0.75. Values outside the range clamp to 0
    // or 1.
    return high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 0.0f;
}

void fillSphereColours(const std::vector<QVSphere>& spheres, const float (*push)[3],
                       SphereColouring& colouring, SphereColours& colours) {
    colours.by = colouring.by;
    colours.values.clear();
    if (colouring.by == ColourBy::none) {
        return;
    }
    // push is read once per sphere, so it needs at least as many rows as there are spheres.
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        colours.values.push_back(valueOf(colouring.by, spheres[i], push[i]));
    }
    // A value that is not a number (a momentum pushed to infinity and back) is left out of the
    // range rather than spoiling it.
    float low = 0, high = 0;
    // The first finite value sets both ends. With no finite value, the range stays 0 to 0.
    bool any = false;
    for (const float value : colours.values) {
        if (std::isfinite(value)) {
            low = any ? std::min(low, value) : value;
            high = any ? std::max(high, value) : value;
            any = true;
        }
    }
    switch (colouring.range.mode) {
    case ColourRange::Mode::perFrame:
        colours.low = low;
        colours.high = high;
        break;
    case ColourRange::Mode::fixed:
        colours.low = colouring.range.low;
        colours.high = colouring.range.high;
        break;
    case ColourRange::Mode::overRun:
        // A frame with no finite value leaves the seen extent as it was. Until one is seen, both
        // ends stay 0, so position gives 0.
        if (any) {
            colouring.seenLow = colouring.seenAny ? std::min(colouring.seenLow, low) : low;
            colouring.seenHigh = colouring.seenAny ? std::max(colouring.seenHigh, high) : high;
            colouring.seenAny = true;
        }
        colours.low = colouring.seenLow;
        colours.high = colouring.seenHigh;
        break;
    }
}
