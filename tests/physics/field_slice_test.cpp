// The field on a slice through the box: its grid against the double readout of field.h, every
// kernel alike, lines of equal potential on their levels, and the circles of one charge.
#include "field.h"
#include "field_slice.h"
#include "simulation.h"
#include "slice_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QVSphere sphereAt(float x, float y, float z, float charge) {
    const float position[3] = {x, y, z};
    const float momentum[3] = {0, 0, 0};
    return QVSphere(position, momentum, charge);
}

// Spheres of a run some way in, the most the box holds.
std::vector<QVSphere> runningSpheres() {
    Simulation sim;
    sim.numberAdjust(maxSpheres);
    sim.advance(30);
    return sim.sphereArray;
}

// The box point of plane point (u, v) on `slice`.
void boxPoint(const FieldSlice& slice, float u, float v, double out[3]) {
    int iu = 0, iv = 0;
    slicePlaneAxes(slice.axis, iu, iv);
    out[iu] = u;
    out[iv] = v;
    out[static_cast<int>(slice.axis)] = slice.offset;
}

FieldSlice sliceOf(SliceAxis axis, float offset, bool arrows = false) {
    FieldSlice slice;
    slice.shown = true;
    slice.axis = axis;
    slice.offset = offset;
    slice.arrows = arrows;
    return slice;
}

TEST(FieldSlice, GridValuesAreTheFieldAndPotentialOfTheReadout) {
    const std::vector<QVSphere> spheres = runningSpheres();
    double magnitudes = 0; // what a potential's float rounding is relative to
    for (const QVSphere& s : spheres) {
        magnitudes += std::fabs(s.electricCharge()) * std::log(100.0);
    }
    for (const SliceAxis axis : {SliceAxis::x, SliceAxis::y, SliceAxis::z}) {
        const FieldSlice slice = sliceOf(axis, 7.25f, true);
        SliceFrame frame;
        fillSliceFrame(spheres, slice, frame);
        ASSERT_EQ(frame.potential.size(), 128u * 128u);
        for (int r = 0; r < slicePotentialSide; r += 9) {
            for (int c = 0; c < slicePotentialSide; c += 7) {
                double p[3];
                boxPoint(slice, frame.potentialCoordinates[c], frame.potentialCoordinates[r], p);
                const double expected = fieldAt(spheres, p).potential;
                EXPECT_NEAR(frame.potential[r * slicePotentialSide + c], expected,
                            2e-6 * magnitudes)
                    << "axis " << static_cast<int>(axis) << " point " << c << "," << r;
            }
        }
        int iu = 0, iv = 0;
        slicePlaneAxes(axis, iu, iv);
        for (int r = 0; r < sliceArrowSide; ++r) {
            for (int c = 0; c < sliceArrowSide; ++c) {
                double p[3];
                boxPoint(slice, frame.arrowCoordinates[c], frame.arrowCoordinates[r], p);
                const FieldAtPoint at = fieldAt(spheres, p);
                const float* got = &frame.arrowField[2 * (r * sliceArrowSide + c)];
                // Float rounding is relative to the terms summed, which may cancel.
                double terms = 0;
                for (const QVSphere& sphere : spheres) {
                    terms += std::fabs(sphere.electricCharge()) /
                             std::hypot(p[0] - sphere.x(), p[1] - sphere.y(), p[2] - sphere.z());
                }
                EXPECT_NEAR(got[0], at.field[iu], 1e-5 * terms);
                EXPECT_NEAR(got[1], at.field[iv], 1e-5 * terms);
            }
        }
    }
}

TEST(FieldSlice, EveryKernelGivesTheSameGridBitForBit) {
    // Lanes of every width run the same operations per point; an odd side leaves the last
    // lanes of a row unused.
    const std::vector<QVSphere> spheres = runningSpheres();
    std::vector<float> position, charge;
    for (const QVSphere& s : spheres) {
        position.insert(position.end(), {s.x(), s.y(), s.z()});
        charge.push_back(static_cast<float>(s.electricCharge()));
    }
    SliceSphereColumns columns;
    columns.assign(spheres.size(), reinterpret_cast<const float(*)[3]>(position.data()),
                   charge.data(), 0, 1, 2);
    const SliceSources sources = columns.sources();
    for (const int side : {128, 37}) {
        std::vector<float> coordinates;
        faceToFaceCoordinates(side, coordinates);
        std::vector<float> potential[3], field[3];
        const char* kernels[3] = {"sse2", "avx2", "avx512"};
        for (int k = 0; k < 3; ++k) {
            potential[k].assign(static_cast<std::size_t>(side * side), -1);
            field[k].assign(static_cast<std::size_t>(2 * side * side), -1);
            if (!sliceGridRowsWith(kernels[k], sources,
                                   {coordinates.data(), side, -3.5f, 0, side, potential[k].data(),
                                    field[k].data()})) {
                potential[k] = potential[0];
                field[k] = field[0];
            }
        }
        for (int k = 1; k < 3; ++k) {
            EXPECT_EQ(potential[k], potential[0]) << kernels[k] << " side " << side;
            EXPECT_EQ(field[k], field[0]) << kernels[k] << " side " << side;
        }
    }
}

TEST(FieldSlice, ASphereOnAGridPointAddsNothingThere) {
    std::vector<float> coordinates;
    faceToFaceCoordinates(slicePotentialSide, coordinates);
    const float u = coordinates[64], v = coordinates[30];
    const std::vector<QVSphere> spheres = {sphereAt(u, v, 0, 3), sphereAt(40, 0, 0, -1)};
    SliceFrame frame;
    fillSliceFrame(spheres, sliceOf(SliceAxis::z, 0), frame);
    for (const float value : frame.potential) {
        ASSERT_TRUE(std::isfinite(value));
    }
    // Only the other sphere's: +ln of its distance.
    EXPECT_NEAR(frame.potential[30 * slicePotentialSide + 64], std::log(std::hypot(u - 40, v)),
                1e-5);
}

// The grid's value at plane point (u, v) between its points, bilinear.
float interpolated(const SliceFrame& frame, float u, float v) {
    const float spacing = frame.potentialCoordinates[1] - frame.potentialCoordinates[0];
    const float cu = (u - frame.potentialCoordinates[0]) / spacing;
    const float cv = (v - frame.potentialCoordinates[0]) / spacing;
    const int c = std::min(static_cast<int>(cu), slicePotentialSide - 2);
    const int r = std::min(static_cast<int>(cv), slicePotentialSide - 2);
    const float tu = cu - static_cast<float>(c), tv = cv - static_cast<float>(r);
    const auto at = [&](int cc, int rr) { return frame.potential[rr * slicePotentialSide + cc]; };
    return (1 - tv) * ((1 - tu) * at(c, r) + tu * at(c + 1, r)) +
           tv * ((1 - tu) * at(c, r + 1) + tu * at(c + 1, r + 1));
}

TEST(FieldSlice, ContourEndsLieOnTheirLevel) {
    const std::vector<QVSphere> spheres = runningSpheres();
    for (const bool aboutMean : {false, true}) {
        FieldSlice slice = sliceOf(SliceAxis::y, -12);
        slice.aboutMean = aboutMean;
        SliceFrame frame;
        fillSliceFrame(spheres, slice, frame);
        ASSERT_GE(frame.levels.size(), 2u * sliceLevelsEachSide - 1);
        ASSERT_LE(frame.levels.size(), 2u * sliceLevelsEachSide + 1);
        EXPECT_TRUE(std::is_sorted(frame.levels.begin(), frame.levels.end()));
        ASSERT_GT(frame.contours.size(), 100u);
        for (const ContourSegment& s : frame.contours) {
            const float level = frame.levels[static_cast<std::size_t>(s.level)];
            const float tolerance = 1e-4f * (std::fabs(level) + frame.scale.halfRange);
            EXPECT_NEAR(interpolated(frame, s.from[0], s.from[1]), level, tolerance);
            EXPECT_NEAR(interpolated(frame, s.to[0], s.to[1]), level, tolerance);
        }
    }
}

TEST(FieldSlice, LevelsSpanTheSliceAboutItsCentreWhereverItLies) {
    // Many more positive spheres than negative: the potential lies below 0 all over a slice far
    // from them, yet its levels still cross it; a dipole's slice has 0 itself as a level.
    const std::vector<QVSphere> lopsided = {sphereAt(-30, 0, 40, 2), sphereAt(30, 5, 40, 2),
                                            sphereAt(0, -30, 40, 2), sphereAt(0, 30, 45, -1)};
    const std::vector<QVSphere> dipole = {sphereAt(0, -20, 0, 1), sphereAt(0, 20, 0, -1)};
    struct Case {
        const char* name;
        const std::vector<QVSphere>& spheres;
        bool zeroALevel;
    };
    for (const Case& c : {Case{"lopsided", lopsided, false}, Case{"dipole", dipole, true}}) {
        SliceFrame frame;
        fillSliceFrame(c.spheres, sliceOf(SliceAxis::z, -40), frame);
        EXPECT_GE(frame.levels.size(), 2u * sliceLevelsEachSide - 1) << c.name;
        EXPECT_GT(frame.contours.size(), 20u) << c.name;
        const float step = frame.levels[1] - frame.levels[0];
        for (std::size_t k = 1; k < frame.levels.size(); ++k) {
            EXPECT_NEAR(frame.levels[k] - frame.levels[k - 1], step, 1e-4f * step) << c.name;
        }
        const bool zero =
            std::find(frame.levels.begin(), frame.levels.end(), 0.0f) != frame.levels.end();
        EXPECT_EQ(zero, c.zeroALevel) << c.name;
    }
}

TEST(FieldSlice, OneChargeGivesCircles) {
    // V = -q ln r: the level L lies on the circle r = exp(-L / q) about the charge, 3 units
    // off the plane here, so in the plane at sqrt(r^2 - 9) from its foot.
    const float q = 2;
    const std::vector<QVSphere> spheres = {sphereAt(4, 3, -5, q)};
    FieldSlice slice = sliceOf(SliceAxis::x, 1);
    SliceFrame frame;
    fillSliceFrame(spheres, slice, frame);
    int circles = 0;
    std::vector<bool> seen(frame.levels.size());
    for (const ContourSegment& s : frame.contours) {
        const double r = std::exp(-frame.levels[static_cast<std::size_t>(s.level)] / q);
        const double inPlane = std::sqrt(r * r - 9);
        for (const float* end : {s.from, s.to}) {
            // Plane axes for a slice across x: u is y, v is z.
            const double distance = std::hypot(end[0] - 3, end[1] + 5);
            EXPECT_NEAR(distance, inPlane, 0.01 * inPlane + 0.05);
        }
        // A thinned line passes within a sixth of the grid's spacing of the points it
        // dropped: its middle is no farther inside the circle than that.
        const double middle =
            std::hypot((s.from[0] + s.to[0]) / 2 - 3, (s.from[1] + s.to[1]) / 2 + 5);
        EXPECT_NEAR(middle, inPlane, 0.01 * inPlane + 0.05 + (100.0 / 127) / 6);
        if (!seen[static_cast<std::size_t>(s.level)]) {
            seen[static_cast<std::size_t>(s.level)] = true;
            ++circles;
        }
    }
    EXPECT_GE(circles, 5);
}

TEST(FieldSlice, OffOrEmptyComputesNothingAndTheOffsetStaysInTheBox) {
    SliceFrame frame;
    FieldSlice slice = sliceOf(SliceAxis::z, 0);
    fillSliceFrame(runningSpheres(), slice, frame);
    EXPECT_FALSE(frame.potential.empty());
    slice.shown = false;
    fillSliceFrame(runningSpheres(), slice, frame);
    EXPECT_TRUE(frame.potential.empty());
    EXPECT_TRUE(frame.contours.empty());
    EXPECT_TRUE(frame.arrowField.empty());

    const float offsets[][2] = {{80, 50}, {-51, -50}, {12.5f, 12.5f}, {NAN, 0}, {-INFINITY, -50}};
    for (const auto& offset : offsets) {
        EXPECT_EQ(sliceOffsetWithinBox(offset[0]), offset[1]) << offset[0];
    }
}

} // namespace
