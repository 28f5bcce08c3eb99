/*
 * Converts between a scene's optional saved view and a camera orbit, using an unturned orbit when
 * none was saved.
 */
#include "scene_view.h"

CameraOrbit orbitOf(const std::optional<SceneView>& view) {
    CameraOrbit orbit;
    if (view) {
        orbit.setView(view->yawDegrees, view->pitchDegrees, view->distance);
    }
    return orbit;
}

SceneView viewOf(const CameraOrbit& orbit) {
    return {orbit.yawDegrees(), orbit.pitchDegrees(), orbit.distance()};
}
