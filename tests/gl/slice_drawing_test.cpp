// The slice drawn into a frame leaves nothing behind in GL: the next frame without it is the
// frame that was never drawn with it, pixel for pixel.
#include "frame_renderer.h"
#include "offscreen_context.h"
#include "picture_readback.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The second frame of a run of 60 plain spheres, 160 x 160, with the slice shown in the first
// frame or not. A planet texture stays bound, as in the window, so a binding left changed would
// tint the plain spheres; a colour, blending or depth mask left changed would show too.
std::vector<std::uint8_t> secondFrame(bool sliceInTheFirst) {
    std::string error;
    const auto context = render::OffscreenContext::create(160, 160, error);
    EXPECT_NE(context, nullptr) << error;
    if (context == nullptr) {
        return {};
    }
    std::vector<unsigned char> orange(8 * 8 * 3);
    for (std::size_t k = 0; k < orange.size(); k += 3) {
        orange[k] = 250;
        orange[k + 1] = 140;
        orange[k + 2] = 20;
    }
    const render::TextureImage planet{GL_RGB, 8, 8, 24, orange.data()};
    std::vector<std::uint8_t> picture;
    {
        render::FrameRenderer renderer(&planet, &planet);
        ::Run run;
        run.numberAdjust(60);
        FieldSlice slice;
        slice.shown = sliceInTheFirst;
        slice.axis = SliceAxis::x;
        slice.arrows = true;
        run.setFieldSlice(slice);
        FrameTiming timing;
        PhaseClock clock;
        renderer.runFrame(run, timing, clock);
        slice.shown = false;
        run.setFieldSlice(slice);
        renderer.runFrame(run, timing, clock);
        render::FramePixels pixels;
        render::readFramePixels(pixels);
        picture = pixels.rgba;
    }
    return picture;
}

TEST(SliceDrawing, TheFrameAfterItIsTheFrameWithoutIt) {
    const std::vector<std::uint8_t> never = secondFrame(false);
    ASSERT_EQ(never.size(), 160u * 160u * 4u);
    EXPECT_EQ(secondFrame(true), never);
}

} // namespace
