#pragma once
// The field on a slice through the box, drawn on its plane: the potential in colours, blue for
// below the scale's centre, white at it and red above (a texture of the grid's colours, so GL
// interpolates between the points), lines of equal potential, and arrows along the field.
// Drawn after the spheres, translucent and without writing depth, so spheres in front of the
// plane cover it and spheres behind show through it, dimmed. A colour bar at the picture's
// right edge, with a tick at every contour level and the numbers of its ends and centre, gives
// the scale.
#include "field_slice.h"
#include "gl_headers.h"

#include <vector>

namespace render {

// The diverging map: t from -1 (blue) through 0 (white) to +1 (red), clamped.
void divergingColour(float t, float rgb[3]);

// Where the colour bar stands in a picture of `width` x `height` pixels, from its lower left
// (GL's window coordinates): centre - halfRange at the bottom, centre + halfRange at the top,
// ticks and numbers to its left.
struct ColourBar {
    float left, right, bottom, top;
    float tickLength;
    // The height of `value` on the bar, for the scale `scale`.
    float heightOf(float value, const SliceScale& scale) const {
        return bottom + (top - bottom) * ((value - scale.centre) / scale.halfRange + 1) / 2;
    }
};
ColourBar colourBarIn(int width, int height);

// A colour bar's place at the right edge (the slice's) or the left edge (the spheres' legend)
// of a picture `width` x `height` pixels: a fiftieth of the width wide, from a fifth to four
// fifths of the height.
ColourBar colourBarAtEdge(int width, int height, bool rightEdge);

// Fills `bar` from bottom to top in `bands` bands, colourAt(s) at each edge between them for s
// from 0 to 1, GL blending the colours between.
void fillColourBar(const ColourBar& bar, int bands, void (*colourAt)(float s, float rgb[3]));

// While it lives, drawing is in the viewport's pixels from its lower left; both matrices are
// put back after.
class PixelCoordinates {
  public:
    PixelCoordinates();
    ~PixelCoordinates();
    PixelCoordinates(const PixelCoordinates&) = delete;
    PixelCoordinates& operator=(const PixelCoordinates&) = delete;
    int width = 0, height = 0;
};

class FieldSliceDrawing {
  public:
    FieldSliceDrawing() = default;
    FieldSliceDrawing(const FieldSliceDrawing&) = delete;
    FieldSliceDrawing& operator=(const FieldSliceDrawing&) = delete;
    // Needs the context current when a texture was made.
    ~FieldSliceDrawing();

    // In box coordinates, the camera's transform current. Every GL state it changes is put
    // back, so a frame without the slice is drawn as before.
    void draw(const SliceFrame& slice);

  private:
    void drawMap(const SliceFrame& slice);
    void drawContours(const SliceFrame& slice);
    void drawArrows(const SliceFrame& slice);
    void drawColourBar(const SliceFrame& slice);

    GLuint texture_ = 0;
    // The map's colours at evenly spaced t from -1 to 1, RGBA: a texel is a look-up, not the
    // colour worked out afresh.
    std::vector<unsigned char> colourTable_;
    std::vector<unsigned char> texels_;
    std::vector<float> vertices_;
    std::vector<float> colours_;
    std::vector<float> headVertices_;
    std::vector<float> headColours_;
};

} // namespace render
