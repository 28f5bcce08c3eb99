// The slice drawn into a frame leaves nothing behind in GL: the next frame without it is the
// frame that was never drawn with it, pixel for pixel.
#include "frame_renderer.h"
#include "offscreen_context.h"
#include "picture_readback.h"
#include "stroke_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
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

namespace {

// The legends' numbers: each character's strokes, and the text a number becomes in any locale.
TEST(StrokeText, DrawsEachCharacterWithItsStrokes) {
    const struct {
        const char* text;
        std::size_t strokes;
    } cases[] = {
        {"8", 7}, {"0", 6}, {"1", 1}, {"7", 3},  {"-", 1},
        {"+", 2}, {".", 1}, {"e", 5}, {"x,", 0}, {"-2.5e+03", 1 + 5 + 1 + 5 + 5 + 2 + 6 + 5}};
    for (const auto& c : cases) {
        float width = 0;
        EXPECT_EQ(render::strokeText(c.text, width).size(), c.strokes) << c.text;
    }
    float one = 0, eight = 0, eighty = 0, none = 0;
    render::strokeText("1", one);
    render::strokeText("8", eight);
    render::strokeText("88", eighty);
    render::strokeText("", none);
    EXPECT_LT(one, eight) << "a 1 is narrow";
    EXPECT_GT(eighty, 2 * eight) << "with room between characters";
    EXPECT_EQ(none, 0);
}

TEST(StrokeText, NumbersAreWrittenWithAPointInEveryLocale) {
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = previous != nullptr ? previous : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where it exists: a decimal comma for printf
    EXPECT_EQ(render::legendNumber(-1.5), "-1.5");
    EXPECT_EQ(render::legendNumber(0), "0");
    EXPECT_EQ(render::legendNumber(0.12345), "0.123");
    EXPECT_EQ(render::legendNumber(2500), "2.5e+03");
    std::setlocale(LC_NUMERIC, kept.c_str());
}

} // namespace
