#include "view_perspective.h"

#include <cmath>

ViewPerspective perspectiveFor(double width, double height) {
    if (!(width > 0 && height > 0)) {
        return {writtenFieldOfViewDegrees, 1.0};
    }
    const double aspect = width / height;
    if (width >= height) {
        return {writtenFieldOfViewDegrees, aspect};
    }
    // Taller than wide: the written angle goes across, and the vertical one opens to match.
    const double halfAcross = writtenFieldOfViewDegrees * M_PI / 360.0;
    const double halfUp = std::atan(std::tan(halfAcross) / aspect);
    return {halfUp * 360.0 / M_PI, aspect};
}
