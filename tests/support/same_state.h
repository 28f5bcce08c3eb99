/*
 * Compares two simulations member by member with non-fatal gtest expectations, so every differing
 * member is reported rather than only the first. It covers the spheres, the control settings, the
 * followed sphere, the frame counter and the sources.
 */
#pragma once
// Two simulations in exactly the same state: everything that decides what happens next.
#include "simulation.h"

#include <gtest/gtest.h>

inline void expectSameState(const Simulation& a, const Simulation& b) {
    // This comparison only compiles because the sphere container and its element type both support
    // operator==.
    EXPECT_EQ(a.sphereArray, b.sphereArray);
    EXPECT_EQ(a.numberOfSpheres, b.numberOfSpheres);
    EXPECT_EQ(a.arrowLengthener, b.arrowLengthener);
    EXPECT_EQ(a.fieldAdjuster, b.fieldAdjuster);
    EXPECT_EQ(a.sphereRadius, b.sphereRadius);
    EXPECT_EQ(a.chaseSphere, b.chaseSphere);
    EXPECT_EQ(a.sphereToFollow, b.sphereToFollow);
    EXPECT_EQ(a.stepsToGo, b.stepsToGo);
    EXPECT_EQ(a.colorMapping, b.colorMapping);
    EXPECT_EQ(a.frame, b.frame);
    EXPECT_EQ(a.positionSource, b.positionSource);
    EXPECT_EQ(a.chargeSource, b.chargeSource);
    EXPECT_EQ(a.chaseSource, b.chaseSource);
}
