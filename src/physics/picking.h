#pragma once
// Which sphere is under a point of the view: the ray from the eye through that point, and the
// sphere it meets first at the radius the spheres are drawn with.
#include "QVSphere.h"
#include "camera_glide.h"

#include <vector>

struct Ray {
    double origin[3];
    double direction[3]; // unit length
};

// The camera as gluLookAt and gluPerspective place it: eye, look-at point, up vector, the
// vertical field of view in degrees, and the aspect ratio of the projection (which the view
// stretches to its own shape).
struct ViewCamera {
    double eye[3];
    double center[3];
    double up[3];
    double fieldOfViewDegrees;
    double aspect;
};

// The camera of a frame's view (Run::view(), FrameScene::view) seen in a view `width` x
// `height`, with the perspective that view is drawn with (view_perspective.h).
ViewCamera viewCameraOf(const ViewDirectionGuard::LookAt& view, double width, double height);

// The ray through the point (x, y) of a view `width` x `height`, in pixels from its top left.
Ray viewRay(const ViewCamera& camera, double x, double y, double width, double height);

// The index of the nearest sphere in front of the eye that the ray passes within `radius` of,
// or -1 when it meets none.
int pickSphere(const Ray& ray, const std::vector<QVSphere>& spheres, float radius);
