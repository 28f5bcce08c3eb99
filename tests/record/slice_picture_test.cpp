// The field slice in brellum-sim's pictures, read back: a dipole's plane in colours, red on the
// positive sphere's side, blue on the negative's, white between with the zero contour on it,
// and the arrows on their own.
#include "dipole_picture.h"

#include <algorithm>

namespace {

using DipoleSlice = DipolePictureTest;

bool reddish(QRgb p) {
    return qRed(p) > qBlue(p) + 20;
}
bool bluish(QRgb p) {
    return qBlue(p) > qRed(p) + 20;
}
bool nearWhite(QRgb p) {
    return qRed(p) > 170 && qGreen(p) > 170 && qBlue(p) > 170 && std::abs(qRed(p) - qBlue(p)) < 20;
}
bool dark(QRgb p) {
    return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
}

TEST_F(DipoleSlice, ColoursBySignWithTheZeroContourBetween) {
    const QImage map = picture("--slice x --slice-layers map");
    ASSERT_FALSE(map.isNull());
    // Columns beside the spheres' own, across the plane (which covers about 80..320).
    for (const int x : {120, 160, 240, 280}) {
        for (int y = 110; y <= 170; y += 10) {
            EXPECT_TRUE(bluish(map.pixel(x, y))) << x << "," << y << " above: the negative side";
        }
        for (int y = 230; y <= 290; y += 10) {
            EXPECT_TRUE(reddish(map.pixel(x, y))) << x << "," << y << " below: the positive side";
        }
        EXPECT_TRUE(nearWhite(map.pixel(x, 200))) << x << ": zero between them";
    }
    // The contours add dark lines; the zero one runs along the white band, across the plane.
    const QImage lines = picture("--slice x --slice-layers map,contours");
    int darkOnZeroLine = 0, darkElsewhere = 0;
    for (int x = 90; x < 310; ++x) {
        bool onZero = false;
        for (int y = 197; y <= 203; ++y) {
            onZero = onZero || dark(lines.pixel(x, y));
        }
        darkOnZeroLine += onZero;
        darkElsewhere += dark(lines.pixel(x, 140)) || dark(lines.pixel(x, 260));
        EXPECT_FALSE(dark(map.pixel(x, 200))) << x << ": no line without the contours";
    }
    EXPECT_GT(darkOnZeroLine, 200);
    EXPECT_GT(darkElsewhere, 8) << "other levels cross the rows beside the spheres";
}

// The numbers of both colour bars, drawn in their light grey beside them: the slice's at the
// right edge (its ends and centre, left of its ticks), the spheres' legend at the left.
TEST_F(DipoleSlice, TheColourBarsCarryTheirNumbers) {
    const auto lightIn = [](const QImage& image, int left, int right, int row) {
        int light = 0;
        for (int y = row - 5; y <= row + 5; ++y) {
            for (int x = left; x <= right; ++x) {
                const QRgb p = image.pixel(x, y);
                light += qRed(p) > 150 && qGreen(p) > 150 && std::abs(qRed(p) - qBlue(p)) < 20;
            }
        }
        return light;
    };
    const QImage both = picture("--slice x --slice-layers map --colour-by charge");
    const QImage plain = picture("");
    // Rows of the bars' top, middle and bottom (a 400 x 400 picture: from 80 to 320).
    for (const int row : {80, 200, 320}) {
        EXPECT_GT(lightIn(both, 330, 378, row), 6) << "the slice's number at row " << row;
        EXPECT_GT(lightIn(both, 20, 70, row), 3) << "the legend's number at row " << row;
        EXPECT_EQ(lightIn(plain, 330, 378, row) + lightIn(plain, 20, 70, row), 0)
            << "nothing there without them, row " << row;
    }
    EXPECT_EQ(lightIn(both, 330, 378, 140), 0) << "between the numbers, nothing";
}

TEST_F(DipoleSlice, ArrowsAloneAreLightOnBlackAndPointFromPlusToMinus) {
    const QImage arrows = picture("--slice x --slice-layers arrows --direction-only");
    const auto lit = [&](int x, int y) { return qGreen(arrows.pixel(x, y)) > 100; };
    int litInPlane = 0;
    for (int y = 80; y < 320; ++y) {
        for (int x = 80; x < 320; ++x) {
            litInPlane += lit(x, y);
        }
    }
    EXPECT_GT(litInPlane, 1500) << "17 x 17 arrows";
    EXPECT_FALSE(lit(20, 200)) << "outside the box: background";
    // The arrow at the centre, between the spheres, runs up the picture from + to -: a
    // vertical shaft, and its head (the widest row) above the centre.
    int widestRow = 0, widest = 0;
    for (int y = 192; y <= 208; ++y) {
        int width = 0;
        for (int x = 193; x <= 207; ++x) {
            width += lit(x, y);
        }
        EXPECT_LE(width, 4) << y << ": not a horizontal arrow";
        if (width > widest) {
            widest = width;
            widestRow = y;
        }
    }
    EXPECT_GE(widest, 2);
    EXPECT_LT(widestRow, 200) << "the head at the top";
}

TEST(SliceOptions, BadValuesAreRefusedInOneLineNamingTheOption) {
    const RefusedOptions cases[] = {
        {"--slice w", "--slice: expects x, y or z"},
        {"--slice z:60", "from -50 to 50"},
        {"--slice z:nan", "from -50 to 50"},
        {"--slice z:", "from -50 to 50"},
        {"--slice xy", "--slice"},
        {"--slice y --slice-layers map,,arrows", "--slice-layers"},
        {"--slice y --slice-layers map,map", "each once"},
        {"--slice y --slice-layers colours", "map, contours, arrows"},
        {"--slice y --slice-about middle", "zero or mean"},
        {"--slice-layers map", "--slice-layers: needs --slice"},
        {"--direction-only", "--direction-only: needs --slice"},
        {"--slice y --direction-only", "needs the arrows layer"},
    };
    expectRefused(cases);
    const ProcessResult noPicture =
        runCommand(std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH + " --slice z");
    EXPECT_EQ(noPicture.exitCode, 2);
    EXPECT_NE(noPicture.err.find("give --png or --video"), std::string::npos) << noPicture.err;
}

} // namespace
