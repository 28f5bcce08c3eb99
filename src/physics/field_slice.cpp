#include "field_slice.h"

#include "simulation.h"
#include "slice_grid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The spheres in the plane's frame, as columns grouped by charge.
SliceSphereColumns inPlaneFrame(const std::vector<QVSphere>& spheres, SliceAxis axis) {
    std::vector<float> position(3 * spheres.size()), charge(spheres.size());
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        position[3 * i] = spheres[i].x();
        position[3 * i + 1] = spheres[i].y();
        position[3 * i + 2] = spheres[i].z();
        charge[i] = static_cast<float>(spheres[i].electricCharge());
    }
    int u = 0, v = 0;
    slicePlaneAxes(axis, u, v);
    SliceSphereColumns columns;
    columns.assign(spheres.size(), reinterpret_cast<const float(*)[3]>(position.data()),
                   charge.data(), u, v, static_cast<int>(axis));
    return columns;
}

// The value below which `fraction` of `values` lie (nearest rank), from a copy.
float percentile(std::vector<float> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                     values.end());
    return values[rank];
}

SliceScale scaleOf(const std::vector<float>& potential, bool aboutMean) {
    SliceScale scale;
    if (aboutMean) {
        double sum = 0;
        for (const float value : potential) {
            sum += value;
        }
        scale.centre = static_cast<float>(sum / static_cast<double>(potential.size()));
    }
    std::vector<float> distance(potential.size());
    for (std::size_t k = 0; k < potential.size(); ++k) {
        distance[k] = std::fabs(potential[k] - scale.centre);
    }
    const float halfRange = percentile(std::move(distance), 0.95);
    // A flat slice (no spheres, or none that differ) still gets a usable scale.
    scale.halfRange = halfRange > 0 && std::isfinite(halfRange) ? halfRange : 1;
    return scale;
}

// Levels a whole number of steps from the centre, the steps a tenth of the slice's range
// between its 2nd and 98th percentiles: the slice's own values, whatever their offset from the
// centre (a slice of many more positive than negative spheres lies on one side of 0), with
// the centre itself among them where the slice reaches it.
std::vector<float> levelsOf(const std::vector<float>& potential, const SliceScale& scale) {
    const float low = percentile(potential, 0.02), high = percentile(potential, 0.98);
    float step = (high - low) / (2 * sliceLevelsEachSide);
    if (!(step > 0) || !std::isfinite(step)) {
        step = scale.halfRange / sliceLevelsEachSide;
    }
    const double first = std::ceil((low - scale.centre) / step);
    const double last = std::floor((high - scale.centre) / step);
    std::vector<float> levels;
    for (double k = first; k <= last; ++k) {
        levels.push_back(scale.centre + static_cast<float>(k) * step);
    }
    return levels;
}

void fillPotential(const SliceSphereColumns& spheres, SliceFrame& frame) {
    const int side = slicePotentialSide;
    faceToFaceCoordinates(side, frame.potentialCoordinates);
    frame.potential.resize(static_cast<std::size_t>(side) * side);
    sliceGridRows(spheres.sources(),
                  {frame.potentialCoordinates.data(), side, frame.settings.offset, 0, side,
                   frame.potential.data(), nullptr});
    frame.scale = scaleOf(frame.potential, frame.settings.aboutMean);
    frame.levels = levelsOf(frame.potential, frame.scale);
    if (frame.settings.contours) {
        // Thinned to within a sixth of the grid's spacing: under a pixel at the picture's
        // usual sizes.
        const float spacing = frame.potentialCoordinates[1] - frame.potentialCoordinates[0];
        appendContours(
            {frame.potential.data(), frame.potentialCoordinates.data(), side, spacing / 6},
            frame.levels, frame.contours);
    }
}

void fillArrows(const SliceSphereColumns& spheres, SliceFrame& frame) {
    const int side = sliceArrowSide;
    faceToFaceCoordinates(side, frame.arrowCoordinates);
    frame.arrowField.resize(2 * static_cast<std::size_t>(side) * side);
    sliceGridRows(spheres.sources(), {frame.arrowCoordinates.data(), side, frame.settings.offset, 0,
                                      side, nullptr, frame.arrowField.data()});
    // A point close to a sphere has a field of any size, so the strength drawn fully opaque is
    // the 90th percentile of the grid's, not its largest: otherwise one near miss would fade
    // every other arrow out.
    std::vector<float> strength;
    for (std::size_t k = 0; k + 1 < frame.arrowField.size(); k += 2) {
        strength.push_back(std::hypot(frame.arrowField[k], frame.arrowField[k + 1]));
    }
    const float reference = percentile(std::move(strength), 0.9);
    frame.arrowStrengthReference = reference > 0 && std::isfinite(reference) ? reference : 1;
}

} // namespace

float sliceOffsetWithinBox(float offset) {
    if (std::isnan(offset)) {
        return 0;
    }
    return std::clamp(offset, -boxSide / 2, boxSide / 2);
}

void slicePlaneAxes(SliceAxis axis, int& u, int& v) {
    const int normal = static_cast<int>(axis);
    u = normal == 0 ? 1 : 0;
    v = normal == 2 ? 1 : 2;
}

void faceToFaceCoordinates(int side, std::vector<float>& coordinates) {
    coordinates.resize(static_cast<std::size_t>(side));
    for (int k = 0; k < side; ++k) {
        coordinates[static_cast<std::size_t>(k)] =
            -boxSide / 2 + boxSide * static_cast<float>(k) / static_cast<float>(side - 1);
    }
}

void fillSliceFrame(const std::vector<QVSphere>& spheres, const FieldSlice& settings,
                    SliceFrame& frame) {
    frame.settings = settings;
    frame.settings.offset = sliceOffsetWithinBox(settings.offset);
    frame.potential.clear();
    frame.levels.clear();
    frame.contours.clear();
    frame.arrowField.clear();
    if (!settings.drawsAnything()) {
        return;
    }
    const SliceSphereColumns inPlane = inPlaneFrame(spheres, settings.axis);
    if (settings.needsPotential()) {
        fillPotential(inPlane, frame);
    }
    if (settings.arrows) {
        fillArrows(inPlane, frame);
    }
}
