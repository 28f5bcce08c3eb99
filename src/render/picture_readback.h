#pragma once
// Reading back the frame just drawn, in the window and offscreen alike: the picture comes from
// GL's own buffer, so nothing drawn over the view on the screen (a dialog, a menu) is in it.
#include <cstdint>
#include <vector>

namespace render {

struct FramePixels {
    std::vector<std::uint8_t> rgba; // 4 bytes a pixel, bottom row first as GL keeps it
    int width = 0;
    int height = 0;
};

// The current viewport of the buffer being drawn into, of the current context. `pixels` keeps
// its storage from earlier reads when it is large enough.
void readFramePixels(FramePixels& pixels);

} // namespace render
