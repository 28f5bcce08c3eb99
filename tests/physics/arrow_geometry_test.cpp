/*
 * Checks arrowGeometry, which turns a vector into a shaft and a two-faced head. Each head face is
 * built from the arrow base, the tip and two offsets, deltaA and deltaB, whose components the
 * examples show held between 0.04 and 0.4. Vectors with no usable x-y part, or whose squared
 * length overflows or underflows, are drawn as a shaft alone, and non-finite vectors are not drawn
 * at all. Tiny vectors are swept to require that any head produced stays finite.
 */
#include "arrow_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Vec = std::array<float, 3>;

// Absolute tolerance of 2e-6, enough for the six-digit expected values.
void expectNear(const float* actual, const Vec& expected, const std::string& what) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(actual[k], expected[k], 2e-6) << what << " component " << k;
    }
}

struct HeadCase {
    const char* name;
    Vec vector;
    Vec deltaA;
    Vec deltaB;
};

class ArrowHead : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ArrowHead, OffsetsAreBoundedComponentByComponent) {
    const HeadCase& c = GetParam();
    const ArrowGeometry arrow = arrowGeometry(c.vector.data());
    ASSERT_TRUE(arrow.hasHead);
    expectNear(arrow.deltaA, c.deltaA, "deltaA");
    expectNear(arrow.deltaB, c.deltaB, "deltaB");
    expectNear(arrow.shaftEnd, c.vector, "shaft");
}

// Long, (30, 40, 0), shows the 0.4 cap on the x and y components; Short shows the 0.04 floor.
INSTANTIATE_TEST_SUITE_P(
    Examples, ArrowHead,
    ::testing::Values(
        HeadCase{"Ten", {10, 0, 0}, {0.353553f, 0.353553f, 0.04f}, {0.353553f, 0.04f, 0.04f}},
        // The width follows the squared length, 25 here, not 5.
        HeadCase{"ThreeFour", {3, 4, 0}, {0.04f, 0.123744f, 0.04f}, {0.123744f, 0.04f, 0.04f}},
        // Short arrows: both offsets sit on the lower bound and the faces coincide.
        HeadCase{"Short", {1, 0, 0}, {0.04f, 0.04f, 0.04f}, {0.04f, 0.04f, 0.04f}},
        HeadCase{"Long", {30, 40, 0}, {0.04f, 0.4f, 0.04f}, {0.4f, 0.4f, 0.04f}},
        // Negative components become +0.04: not the mirror of (10, 0, 0).
        HeadCase{"Backwards", {-10, 0, 0}, {0.04f, 0.04f, 0.04f}, {0.04f, 0.353553f, 0.04f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Face A is base + deltaA, base + deltaB, tip, base - deltaB, then base + deltaA again to close
// it; with base (8, 0, 0) that gives (8.353553, 0.353553, 0.04) first. Face B starts and ends at
// base - deltaA, (7.646447, -0.353553, -0.04).
TEST(ArrowFaces, VerticesOfTheTenUnitArrow) {
    const float vector[3] = {10, 0, 0};
    const ArrowGeometry arrow = arrowGeometry(vector);
    expectNear(arrow.arrowBase, {8, 0, 0}, "base");
    const Vec faceA[5] = {{8.353553f, 0.353553f, 0.04f},
                          {8.353553f, 0.04f, 0.04f},
                          {10, 0, 0},
                          {7.646447f, -0.04f, -0.04f},
                          {8.353553f, 0.353553f, 0.04f}};
    const Vec faceB[5] = {{7.646447f, -0.353553f, -0.04f},
                          {8.353553f, 0.04f, 0.04f},
                          {10, 0, 0},
                          {7.646447f, -0.04f, -0.04f},
                          {7.646447f, -0.353553f, -0.04f}};
    for (int v = 0; v < 5; ++v) {
        expectNear(arrow.faceA[v], faceA[v], "face A vertex " + std::to_string(v));
        expectNear(arrow.faceB[v], faceB[v], "face B vertex " + std::to_string(v));
    }
}

TEST(ArrowFaces, NoHeadWithoutAnXYPartOrWhenItsLengthOverflowsOrUnderflows) {
    // (1e-23, 0, 0): the squared lengths underflow to zero, and the offsets would be 0/0.
    for (const Vec& v :
         {Vec{0, 0, 5}, Vec{0, 0, 0}, Vec{1e30f, 0, 0}, Vec{1e-23f, 0, 0}, Vec{0, -1e-23f, 7}}) {
        const ArrowGeometry arrow = arrowGeometry(v.data());
        EXPECT_TRUE(arrow.drawable);
        EXPECT_FALSE(arrow.hasHead);
        for (int k = 0; k < 3; ++k) {
            // Exact equality: a headless shaft ends at the vector itself.
            EXPECT_EQ(arrow.shaftEnd[k], v[k]);
        }
    }
}

TEST(ArrowFaces, TinyArrowsHaveEitherNoHeadOrAFiniteOne) {
    // About sixty sizes a factor 1.7 apart, from 1e-30 up to 1e-15.
    for (float size = 1e-30f; size < 1e-15f; size *= 1.7f) {
        for (const Vec& v : {Vec{size, 0, 0}, Vec{size, -size, 0}, Vec{0, size, 1}}) {
            const ArrowGeometry arrow = arrowGeometry(v.data());
            if (!arrow.hasHead) {
                continue;
            }
            for (int vertex = 0; vertex < 5; ++vertex) {
                for (int k = 0; k < 3; ++k) {
                    ASSERT_TRUE(std::isfinite(arrow.faceA[vertex][k])) << size;
                    ASSERT_TRUE(std::isfinite(arrow.faceB[vertex][k])) << size;
                }
            }
        }
    }
}

TEST(ArrowFaces, NonFiniteArrowsAreNotDrawn) {
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity or NaN in any component makes the arrow undrawable.
    for (const Vec& v : {Vec{inf, 0, 0}, Vec{0, -inf, 1}, Vec{std::nanf(""), 1, 1}}) {
        EXPECT_FALSE(arrowGeometry(v.data()).drawable);
    }
}

} // namespace
