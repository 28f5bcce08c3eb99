/*
 * Turns a point of the view into a ray from the eye and finds the first sphere that ray enters.
 * viewCameraOf gathers the look-at view and its perspective into one camera, viewRay builds the
 * ray through a pixel from that camera, and pickSphere tests the ray against each sphere's centre
 * at the drawn radius.
 */
#include "picking.h"

#include "view_perspective.h"

#include <cmath>

namespace {

void normalise(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int k = 0; k < 3; ++k) {
        v[k] /= length;
    }
}

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

ViewCamera viewCameraOf(const ViewDirectionGuard::LookAt& view, double width, double height) {
    const ViewPerspective perspective = perspectiveFor(width, height);
    ViewCamera camera{};
    for (int k = 0; k < 3; ++k) {
        camera.eye[k] = view.eye[k];
        camera.center[k] = view.center[k];
        camera.up[k] = view.up[k];
    }
    camera.fieldOfViewDegrees = perspective.fieldOfViewDegrees;
    camera.aspect = perspective.aspect;
    return camera;
}

Ray viewRay(const ViewCamera& camera, double x, double y, double width, double height) {
    // gluLookAt's frame: forward f, side s = f x up, true up u = s x f.
    double f[3], s[3], u[3];
    for (int k = 0; k < 3; ++k) {
        f[k] = camera.center[k] - camera.eye[k];
    }
    normalise(f);
    cross(f, camera.up, s);
    normalise(s);
    cross(s, f, u);
    // The point in normalised device coordinates, then on the plane one unit ahead of the eye.
    const double tanHalf = std::tan(camera.fieldOfViewDegrees * M_PI / 360.0);
    // Pixel centres: x + 0.5 maps pixel 0 of a 100-wide view to -0.99 and pixel 99 to 0.99, which
    // are then scaled onto the plane one unit ahead; the aspect stretches only the sideways
    // offset.
    const double sideways = (2.0 * (x + 0.5) / width - 1.0) * tanHalf * camera.aspect;
    // Pixel rows grow downward, so y is flipped to make the top row point up.
    const double upwards = (1.0 - 2.0 * (y + 0.5) / height) * tanHalf;
    Ray ray{};
    for (int k = 0; k < 3; ++k) {
        ray.origin[k] = camera.eye[k];
        ray.direction[k] = f[k] + sideways * s[k] + upwards * u[k];
    }
    normalise(ray.direction);
    return ray;
}

int pickSphere(const Ray& ray, const std::vector<QVSphere>& spheres, float radius) {
    int nearest = -1;
    double nearestDistance = INFINITY;
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        const double centre[3] = {spheres[i].x(), spheres[i].y(), spheres[i].z()};
        double toCentre[3];
        double along = 0;
        for (int k = 0; k < 3; ++k) {
            // along ends as the distance from the eye to the foot of the perpendicular from the
            // centre, because the direction has unit length.
            toCentre[k] = centre[k] - ray.origin[k];
            along += toCentre[k] * ray.direction[k];
        }
        double missSquared = 0;
        for (int k = 0; k < 3; ++k) {
            const double off = toCentre[k] - along * ray.direction[k];
            missSquared += off * off;
        }
        // fabs makes a negative radius pick as its size would.
        const double r = std::fabs(double{radius});
        if (missSquared > r * r) {
            continue;
        }
        // Where the ray enters the sphere; an eye inside a sphere does not pick it.
        const double entry = along - std::sqrt(r * r - missSquared);
        if (entry > 0 && entry < nearestDistance) {
            nearestDistance = entry;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}
