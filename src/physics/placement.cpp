/*
 * Builds the planes that placing and dragging aim at, meets the pick ray with one, and clamps the
 * hit into the box; a caller goes plane, then rayMeetsPlane, then keptInsideBox.
 */
#include "placement.h"

#include <algorithm>
#include <cmath>

Plane planeFacingCamera(const ViewCamera& camera, const double point[3]) {
    Plane plane{};
    for (int k = 0; k < 3; ++k) {
        plane.point[k] = point[k];
        // The normal is left unnormalised: rayMeetsPlane divides one dot product by another, so
        // its length cancels.
        plane.normal[k] = camera.center[k] - camera.eye[k];
    }
    return plane;
}

Plane slicePlane(const FieldSlice& slice) {
    Plane plane{{0, 0, 0}, {0, 0, 0}};
    const int axis = static_cast<int>(slice.axis);
    plane.point[axis] = slice.offset;
    plane.normal[axis] = 1;
    return plane;
}

std::optional<std::array<double, 3>> rayMeetsPlane(const Ray& ray, const Plane& plane) {
    double across = 0;
    double toPlane = 0;
    for (int k = 0; k < 3; ++k) {
        across += ray.direction[k] * plane.normal[k];
        toPlane += (plane.point[k] - ray.origin[k]) * plane.normal[k];
    }
    // Distance along the ray; a ray along the plane never meets it (or lies in it: no one point).
    const double along = toPlane / across;
    // An across of zero makes along infinite or NaN, caught here; along below zero means the point
    // is behind the eye.
    if (across == 0 || !std::isfinite(along) || along < 0) {
        return std::nullopt;
    }
    std::array<double, 3> hit{};
    for (int k = 0; k < 3; ++k) {
        hit[k] = ray.origin[k] + along * ray.direction[k];
    }
    return hit;
}

std::array<float, 3> keptInsideBox(const std::array<double, 3>& point, float boxWidth,
                                   float radius) {
    // The wall as QVSphere::animateOneFrame places it, less the sphere's radius.
    const float wall = static_cast<float>(std::fabs(boxWidth) / 2.0);
    // A box 10 wide with radius 1 gives wall 5 and reach 4, so 7 clamps to 4; a radius of 6 gives
    // reach 0.
    const float reach = std::max(wall - std::fabs(radius), 0.0f);
    std::array<float, 3> kept{};
    for (int k = 0; k < 3; ++k) {
        const float coordinate = static_cast<float>(point[k]);
        kept[k] = std::isnan(coordinate) ? 0.0f : std::clamp(coordinate, -reach, reach);
    }
    return kept;
}
