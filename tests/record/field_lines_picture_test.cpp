// The picked sphere's field lines and the spheres coloured by charge in brellum-sim's pictures,
// read back: the lines run between a dipole's two spheres, the two spheres take the two ends of
// the map, and the legend stands at the left only while the spheres are coloured.
#include "dipole_picture.h"

#include <algorithm>

namespace {

// Spheres of radius 4, drawn plain: the lines and colours are the plain look's.
class DipolePicture : public DipolePictureTest {
  protected:
    DipolePicture() : DipolePictureTest(4, "--look plain") {}
};

// The lines' light cyan; the pick's mark is yellow and the box's outline dim green.
bool lineColoured(QRgb p) {
    return qRed(p) < 200 && qGreen(p) > 180 && qBlue(p) > 200;
}
// The map's ends, lit; the plain look's own spheres are a coppery brown, neither.
bool reddish(QRgb p) {
    return qRed(p) > 100 && qRed(p) > 3 * qGreen(p);
}
bool bluish(QRgb p) {
    return qBlue(p) > 50 && qBlue(p) > qRed(p) + 25 && qBlue(p) > qGreen(p) + 15;
}

// Pixels of the picture within the rectangle that pass `test`.
template <typename Test>
int countIn(const QImage& image, int left, int top, int right, int bottom, Test test) {
    int count = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            count += test(image.pixel(x, y));
        }
    }
    return count;
}

TEST_F(DipolePicture, FieldLinesRunBetweenThePickedSphereAndItsPartner) {
    for (const char* pick : {"0", "1"}) {
        const QImage lines = picture(std::string("--pick ") + pick + " --field-lines 32");
        const QImage bare = picture(std::string("--pick ") + pick);
        ASSERT_FALSE(lines.isNull());
        // Between the two spheres, across the whole gap.
        for (int y = 165; y <= 235; y += 10) {
            EXPECT_GT(countIn(lines, 180, y, 220, y + 4, lineColoured), 4) << pick << ": " << y;
            EXPECT_EQ(countIn(bare, 180, y, 220, y + 4, lineColoured), 0) << pick << ": " << y;
        }
    }
}

TEST_F(DipolePicture, ColouredByChargeThePlusSphereIsRedTheMinusBlueWithALegend) {
    const QImage coloured = picture("--colour-by charge");
    const QImage plain = picture("");
    ASSERT_FALSE(coloured.isNull());
    const auto below = [](const QImage& i, auto test) {
        return countIn(i, 185, 233, 215, 263, test);
    };
    const auto above = [](const QImage& i, auto test) {
        return countIn(i, 185, 137, 215, 167, test);
    };
    EXPECT_GT(below(coloured, reddish), 40) << "+1: red";
    EXPECT_EQ(below(coloured, bluish), 0);
    EXPECT_GT(above(coloured, bluish), 20) << "-1: blue (a wire sphere)";
    EXPECT_EQ(above(coloured, reddish), 0);
    EXPECT_EQ(below(plain, reddish), 0) << "not coloured: as before";
    // The legend at the left edge: red at the top, blue at the bottom, nothing there without it.
    EXPECT_TRUE(reddish(coloured.pixel(9, 90)));
    EXPECT_TRUE(bluish(coloured.pixel(9, 310)));
    EXPECT_EQ(countIn(plain, 0, 80, 20, 320, [](QRgb p) { return reddish(p) || bluish(p); }), 0);
}

TEST(PickAndColourOptions, BadValuesAreRefusedInOneLineNamingTheOption) {
    const RefusedOptions cases[] = {
        {"--field-lines 8", "--field-lines: needs --pick"},
        {"--pick 0 --field-lines 0", "--field-lines: expects a whole number from 1 to 64"},
        {"--pick 0 --field-lines 65", "from 1 to 64"},
        {"--pick x", "--pick: expects a whole number from 0 to 299"},
        {"--pick 300", "from 0 to 299"},
        {"--pick 100", "--pick 100: there are only 100 spheres"},
        {"--colour-by mass", "--colour-by: expects one of charge, speed, push, energy"},
        {"--colour-range auto", "--colour-range: needs --colour-by"},
        {"--colour-by speed --colour-range 2:1", "LO:HI with finite LO below HI"},
        {"--colour-by speed --colour-range 0:nan", "LO:HI"},
        {"--colour-by speed --colour-range 1:1", "LO:HI"},
        {"--colour-by speed --colour-range fixed", "auto, run, or LO:HI"},
        {"--colour-by charge --look textured", "--colour-by: colours the plain look"},
    };
    expectRefused(cases);
    for (const char* drawing : {"--pick 0", "--colour-by charge"}) {
        const ProcessResult noPicture =
            runCommand(std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH + " " + drawing);
        EXPECT_EQ(noPicture.exitCode, 2) << drawing;
        EXPECT_NE(noPicture.err.find("give --png or --video"), std::string::npos) << noPicture.err;
    }
    // A fixed range with a negative end, given as --colour-range=LO:HI, is taken.
    const QTemporaryDir dir;
    const std::string pictures = " --png " + dir.filePath("p").toStdString();
    const ProcessResult negative =
        runCommand(std::string("env -u DISPLAY ") + BRELLUM_SIM_PATH +
                   " --colour-by charge --colour-range=-3:3 --frames 1 --size 64x64" + pictures);
    EXPECT_EQ(negative.exitCode, 0) << negative.err;
}

} // namespace
