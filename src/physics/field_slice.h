#pragma once
// The field on a plane through the box, to be drawn: the plane's settings, and what a frame
// shows on it (the potential on a fine grid, its lines of equal potential, arrows of the field
// on a coarser grid), worked out in float from the spheres where they are drawn. A readout: it
// never feeds back into the run.
#include "QVSphere.h"
#include "slice_contours.h"

#include <vector>

enum class SliceAxis { x = 0, y = 1, z = 2 };

struct FieldSlice {
    bool shown = false;
    SliceAxis axis = SliceAxis::z; // the plane's normal
    float offset = 0;              // along the normal, from the box's centre
    bool potentialMap = true;      // the potential in colours
    bool contours = true;          // lines of equal potential
    bool arrows = false;           // the field's direction at a grid of points
    bool directionOnly = false;    // every arrow opaque, whatever its strength
    bool aboutMean = false;        // the colours and levels centred on the slice's mean, not 0

    bool drawsAnything() const { return shown && (potentialMap || contours || arrows); }
    bool needsPotential() const { return shown && (potentialMap || contours); }
};

// The offset kept within the box's faces; not a number: the centre.
float sliceOffsetWithinBox(float offset);

inline constexpr int slicePotentialSide = 128; // points along each side of the potential grid
inline constexpr int sliceArrowSide = 17;      // arrows along each side, one at the centre
inline constexpr int sliceLevelsEachSide = 5;  // half the levels across a slice's range

// The two box axes that span the plane, in the order x, y, z: u first, then v.
void slicePlaneAxes(SliceAxis axis, int& u, int& v);

// How values map to colours and levels: the centre (0, or the slice's mean), and the half-range
// beyond which colours saturate. The potential is infinite at every sphere's centre, so the
// half-range is the 95th percentile of |V - centre| over the grid rather than its largest.
struct SliceScale {
    float centre = 0;
    float halfRange = 1;
};

struct SliceFrame {
    FieldSlice settings; // offset as drawn, within the box
    // Point k of a grid lies at coordinate first + k (boxSide / (side - 1)) along u and along v,
    // from face to face.
    std::vector<float> potentialCoordinates;
    std::vector<float> potential; // slicePotentialSide^2, row after row (v), empty when unused
    SliceScale scale;
    // The contour levels, ascending, whole steps from the centre across the slice's range
    // from its 2nd to its 98th percentile: about 11.
    std::vector<float> levels;
    std::vector<ContourSegment> contours;
    std::vector<float> arrowCoordinates;
    std::vector<float> arrowField;    // (Fu, Fv) for sliceArrowSide^2 points, empty when unused
    float arrowStrengthReference = 1; // strength drawn fully opaque (see fillSliceFrame)
};

// The frame's slice for `spheres`, its storage reused from frame to frame. With the slice off
// it is only emptied.
void fillSliceFrame(const std::vector<QVSphere>& spheres, const FieldSlice& settings,
                    SliceFrame& frame);

// Evenly spaced coordinates from face to face of the box.
void faceToFaceCoordinates(int side, std::vector<float>& coordinates);
