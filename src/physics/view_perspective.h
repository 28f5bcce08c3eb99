#pragma once
// The perspective the scene is seen through, for a view of any shape. The written picture is
// square, 80 degrees high and wide; a view of another shape keeps 80 degrees across its shorter
// side and sees more across the longer one, so the whole box shows, undistorted, in any view,
// and a square view is seen exactly as written (80 degrees, aspect ratio 1).
struct ViewPerspective {
    double fieldOfViewDegrees; // vertical, as gluPerspective takes it
    double aspect;             // width over height
};

inline constexpr double writtenFieldOfViewDegrees = 80.0;

// For a view `width` x `height` (any unit); an empty view gets the written perspective.
ViewPerspective perspectiveFor(double width, double height);
