#pragma once
// Short numbers drawn with lines, for the legends of pictures that have no font to draw with
// (brellum-sim's, and the view's): digits, signs, a decimal point and an exponent, shaped as on
// a seven-segment display, which stays legible down to a dozen pixels.
#include <string>
#include <vector>

namespace render {

// One line of a character, in units of the text's height from its lower left.
struct StrokeSegment {
    float x0, y0, x1, y1;
};

// The lines of `text` laid out from x = 0, with its width (in heights) in `width`. Characters
// other than 0-9 - + . e E are left out.
std::vector<StrokeSegment> strokeText(const std::string& text, float& width);

// A legend's number: three significant digits, as C's "%.3g" writes them in any locale ("-1.5",
// "2.5e+03").
std::string legendNumber(double value);

// The height of a legend's numbers in a picture `pictureHeight` pixels tall.
inline float legendTextHeight(int pictureHeight) {
    const float scaled = static_cast<float>(pictureHeight) / 60;
    return scaled > 9 ? scaled : 9;
}

// Draws `text` with its lower edge at y, `height` pixels tall, starting at x or (alignRight)
// ending there, in the current colour, in the current (pixel) coordinates.
void drawStrokeText(const std::string& text, float x, float y, float height, bool alignRight);

} // namespace render
