#pragma once
// Where the user had turned the home view when a scene was saved, and the orbit that puts it
// back.
#include "camera_orbit.h"

#include <optional>

// Where the user had turned the home view; the window and brellum-sim's pictures are seen from
// it, and brellum-sim keeps it when it saves the scene again.
struct SceneView {
    double yawDegrees = 0;
    double pitchDegrees = 0;
    double distance = CameraOrbit::writtenDistance;
};

// The home view turned as `view` says, or the untouched home view when there is none.
CameraOrbit orbitOf(const std::optional<SceneView>& view);
// Where `orbit` has turned the home view, as a scene keeps it.
SceneView viewOf(const CameraOrbit& orbit);
