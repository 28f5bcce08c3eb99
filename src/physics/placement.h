#pragma once
// Where a sphere goes when the user places or drags one: the pick ray (picking.h) meets a
// plane, and the point is kept where a sphere of the current radius lies inside the box.
#include "field_slice.h"
#include "picking.h"

#include <array>
#include <optional>

struct Plane {
    double point[3];
    double normal[3]; // any length but zero
};

// The plane through `point` square to the camera's line of sight: dragging in it keeps a
// sphere at the same depth, and placing in it through the box's centre puts a sphere where the
// user sees the middle of the box.
Plane planeFacingCamera(const ViewCamera& camera, const double point[3]);

// The field slice's plane: square to its axis, at its offset.
Plane slicePlane(const FieldSlice& slice);

// Where the ray meets the plane; nothing when the ray runs along it or the point lies behind
// the eye.
std::optional<std::array<double, 3>> rayMeetsPlane(const Ray& ray, const Plane& plane);

// The point moved, axis by axis, to the nearest place where a sphere of `radius` lies wholly
// inside a box of `boxWidth` centred on the origin. The walls turn a sphere back only once its
// centre has passed them, so such a place is inside that bounce region as well. A sphere too
// large to fit goes to the centre, and so does a coordinate that is not a number.
std::array<float, 3> keptInsideBox(const std::array<double, 3>& point, float boxWidth,
                                   float radius);
