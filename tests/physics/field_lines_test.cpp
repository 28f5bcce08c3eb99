// Field lines of a picked sphere: where they end in a dipole and around a lone charge, that
// they never pass through a sphere, and that they run along the field whichever the sign.
#include "field.h"
#include "field_lines.h"
#include "simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The sphere starts at rest, so only its position and charge matter to the field.
QVSphere sphereAt(float x, float y, float z, float charge) {
    const float position[3] = {x, y, z};
    const float momentum[3] = {0, 0, 0};
    return QVSphere(position, momentum, charge);
}

const FieldLineLimits limits{1, boxSide, 3 * boxSide};

double distance(const float* a, const QVSphere& s) {
    return std::hypot(a[0] - s.x(), a[1] - s.y(), a[2] - s.z());
}

const float* firstPoint(const FieldLine& line) {
    return line.points.data();
}
const float* lastPoint(const FieldLine& line) {
    // Points are packed flat as x, y, z, so the last point starts three floats before the end.
    return line.points.data() + line.points.size() - 3;
}

bool onWall(const float* p) {
    // The box is centred on the origin, so a point is on a wall once its largest coordinate
    // reaches half the side, less a small tolerance.
    return std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])}) >= boxSide / 2 - 1e-3f;
}

// The nearest distance from `centre` to the segment a-b.
double segmentDistance(const float* a, const float* b, const QVSphere& centre) {
    // Projects the centre onto the line through a and b and clamps the parameter to the segment.
    // For example, a = (0,0,0), b = (2,0,0) and a centre at (3,1,0) give along = 6 and squared =
    // 4, so t = 1.5 clamps to 1, and the distance from b is √2. A segment of zero length measures
    // from a.
    double ab[3], ac[3];
    double along = 0, squared = 0;
    const double c[3] = {centre.x(), centre.y(), centre.z()};
    for (int k = 0; k < 3; ++k) {
        ab[k] = b[k] - a[k];
        ac[k] = c[k] - a[k];
        along += ab[k] * ac[k];
        squared += ab[k] * ab[k];
    }
    const double t = squared > 0 ? std::clamp(along / squared, 0.0, 1.0) : 0;
    double d = 0;
    for (int k = 0; k < 3; ++k) {
        d += (a[k] + t * ab[k] - c[k]) * (a[k] + t * ab[k] - c[k]);
    }
    return std::sqrt(d);
}

// Two opposite spheres on the y axis, + below, - above.
const std::vector<QVSphere> dipole = {sphereAt(0, -20, 0, 1), sphereAt(0, 20, 0, -1)};

TEST(FieldLines, InADipoleEveryLineRunsFromPlusToMinusOrAWall) {
    // Both senses are traced: from the + sphere the lines start at it, and from the − sphere they
    // end at it, since points run along the field.
    for (const int picked : {0, 1}) {
        const std::vector<FieldLine> lines = traceFieldLines(dipole, picked, 32, limits);
        ASSERT_EQ(lines.size(), 32u);
        const QVSphere& plus = dipole[0];
        const QVSphere& minus = dipole[1];
        int reachingMinus = 0;
        for (const FieldLine& line : lines) {
            ASSERT_GE(line.pointCount(), 2u);
            // Along the field, the line starts at + (or a wall) and ends at - (or a wall).
            const float* start = firstPoint(line);
            const float* end = lastPoint(line);
            if (picked == 0) {
                // The seed lies 1.02 from the picked centre, just outside its surface, while a
                // line that ends at the other sphere stops 1 from its centre.
                EXPECT_NEAR(distance(start, plus), 1.02, 1e-3);
            } else {
                EXPECT_NEAR(distance(end, minus), 1.02, 1e-3);
            }
            ASSERT_TRUE(line.end == FieldLine::End::sphere || line.end == FieldLine::End::wall);
            // The far end is the one away from the picked sphere, whichever way the line runs.
            const float* far = picked == 0 ? end : start;
            if (line.end == FieldLine::End::sphere) {
                EXPECT_EQ(line.endSphere, 1 - picked);
                EXPECT_NEAR(distance(far, dipole[static_cast<std::size_t>(1 - picked)]), 1, 1e-3);
                ++reachingMinus;
            } else {
                EXPECT_TRUE(onWall(far));
            }
        }
        // The lines leaving towards the other sphere reach it; those leaving away go to walls.
        EXPECT_GT(reachingMinus, 8) << picked;
        EXPECT_LT(reachingMinus, 32) << picked;
    }
}

TEST(FieldLines, ALoneChargesLinesAreStraightToTheWalls) {
    const std::vector<QVSphere> lone = {sphereAt(10, 5, -3, 2)};
    const QVSphere& c = lone[0];
    for (const FieldLine& line : traceFieldLines(lone, 0, 16, limits)) {
        EXPECT_EQ(line.end, FieldLine::End::wall);
        EXPECT_TRUE(onWall(lastPoint(line)));
        const float* seed = firstPoint(line);
        const double out[3] = {seed[0] - c.x(), seed[1] - c.y(), seed[2] - c.z()};
        const double outLength = std::hypot(out[0], out[1], out[2]);
        for (std::size_t k = 0; k < line.pointCount(); ++k) {
            const float* p = &line.points[3 * k];
            const double d[3] = {p[0] - c.x(), p[1] - c.y(), p[2] - c.z()};
            const double cross[3] = {d[1] * out[2] - d[2] * out[1], d[2] * out[0] - d[0] * out[2],
                                     d[0] * out[1] - d[1] * out[0]};
            // The cross product's length divided by the seed's distance is how far the point lies
            // off the ray from the charge through the seed.
            EXPECT_LT(std::hypot(cross[0], cross[1], cross[2]) / outLength, 1e-3)
                << "point " << k << " off the ray";
        }
    }
}

TEST(FieldLines, NeverPassThroughASphere) {
    Simulation sim;
    sim.numberAdjust(maxSpheres);
    sim.advance(30);
    const std::vector<QVSphere>& spheres = sim.sphereArray;
    // Traces from the first charged sphere of a crowded run.
    const int picked =
        static_cast<int>(std::find_if(spheres.begin(), spheres.end(),
                                      [](const QVSphere& s) { return s.electricCharge() != 0; }) -
                         spheres.begin());
    int endingAtSpheres = 0;
    for (const FieldLine& line : traceFieldLines(spheres, picked, 32, limits)) {
        endingAtSpheres += line.end == FieldLine::End::sphere;
        for (std::size_t k = 0; k + 1 < line.pointCount(); ++k) {
            for (std::size_t j = 0; j < spheres.size(); ++j) {
                // The picked sphere is skipped because every line starts on it; every other sphere
                // must stay at least a radius from each segment.
                if (static_cast<int>(j) != picked) {
                    ASSERT_GE(
                        segmentDistance(&line.points[3 * k], &line.points[3 * k + 3], spheres[j]),
                        1 - 1e-3)
                        << "segment " << k << " through sphere " << j;
                }
            }
        }
    }
    EXPECT_GT(endingAtSpheres, 0) << "among 300 spheres most lines meet one";
}

TEST(FieldLines, FollowTheFieldAtEveryStep) {
    // Each segment points along the field at its start, away from the few spheres nearby.
    const std::vector<QVSphere> spheres = {sphereAt(0, 0, 0, 2), sphereAt(15, 5, 0, -1),
                                           sphereAt(-10, 12, 4, 1), sphereAt(3, -18, -6, -2)};
    for (const FieldLine& line : traceFieldLines(spheres, 0, 24, limits)) {
        for (std::size_t k = 0; k + 1 < line.pointCount(); ++k) {
            const float* a = &line.points[3 * k];
            const double p[3] = {a[0], a[1], a[2]};
            const FieldAtPoint f = fieldAt(spheres, p);
            double along = 0;
            for (int c = 0; c < 3; ++c) {
                // This is the dot product of the field at the segment's start with the segment
                // itself; it is positive when the step runs with the field.
                along += f.field[c] * (a[3 + c] - a[c]);
            }
            EXPECT_GT(along, 0) << "segment " << k;
        }
    }
}

TEST(FieldLines, NoneForANeutralSphereOrNoSphereAndNoLongerThanAsked) {
    const std::vector<QVSphere> spheres = {sphereAt(0, 0, 0, 0), sphereAt(5, 0, 0, 1)};
    // A neutral picked sphere gives nothing, and so does an index past either end or a count of
    // zero; a count above the cap is cut to fieldLinesLimit.
    EXPECT_TRUE(traceFieldLines(spheres, 0, 32, limits).empty());
    EXPECT_TRUE(traceFieldLines(spheres, 2, 32, limits).empty());
    EXPECT_TRUE(traceFieldLines(spheres, -1, 32, limits).empty());
    EXPECT_TRUE(traceFieldLines(spheres, 1, 0, limits).empty());
    EXPECT_EQ(traceFieldLines(spheres, 1, 1000, limits).size(),
              static_cast<std::size_t>(fieldLinesLimit));

    const std::vector<QVSphere> lone = {sphereAt(0, 0, 0, 1)};
    // With the length cap at 10 and no wall or sphere within reach, each line stops by length, and
    // its segments sum to 10.
    for (const FieldLine& line : traceFieldLines(lone, 0, 8, {1, boxSide, 10})) {
        EXPECT_EQ(line.end, FieldLine::End::length);
        double length = 0;
        for (std::size_t k = 0; k + 1 < line.pointCount(); ++k) {
            const float* a = &line.points[3 * k];
            length += std::hypot(a[3] - a[0], a[4] - a[1], a[5] - a[2]);
        }
        EXPECT_NEAR(length, 10, 1e-3);
    }
}

} // namespace
