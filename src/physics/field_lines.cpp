#include "field_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The spheres are summed in this many lanes side by side, each its own running sum in sphere
// order, added together at the end.
constexpr std::size_t lanes = 4;
// Added to a squared distance to leave a sphere out of the nearest one's search.
constexpr float leftOut = 1e30f;
// A line has at most this many steps whatever its length: a backstop, far beyond any real line.
constexpr int stepLimit = 4096;
// The most the field's direction may turn over half a step: about 6 degrees.
constexpr float largestTurnCosine = 0.995f;

// The spheres as columns, padded with neutral spheres to whole lanes. The picked sphere makes
// its field but is left out of the search for the nearest sphere, which a line starts beside.
struct Sources {
    std::vector<float> x, y, z, charge, excluded;

    Sources(const std::vector<QVSphere>& spheres, int picked) {
        const std::size_t padded = (spheres.size() + lanes - 1) / lanes * lanes;
        x.assign(padded, 0);
        y.assign(padded, 0);
        z.assign(padded, 0);
        charge.assign(padded, 0);
        excluded.assign(padded, leftOut);
        for (std::size_t j = 0; j < spheres.size(); ++j) {
            x[j] = spheres[j].x();
            y[j] = spheres[j].y();
            z[j] = spheres[j].z();
            charge[j] = static_cast<float>(spheres[j].electricCharge());
            excluded[j] = static_cast<int>(j) == picked ? leftOut : 0;
        }
    }
};

struct Sample {
    float field[3];
    float nearestSquared; // the squared distance to the nearest sphere but the picked one
};

typedef float Floats __attribute__((vector_size(sizeof(float) * lanes)));

Floats lanesAt(const std::vector<float>& column, std::size_t j) {
    Floats loaded;
    __builtin_memcpy(&loaded, &column[j], sizeof loaded);
    return loaded;
}

Sample sampleAt(const Sources& s, const float p[3]) {
    Floats fx{}, fy{}, fz{};
    Floats nearest = Floats{} + leftOut;
    for (std::size_t j = 0; j < s.x.size(); j += lanes) {
        const Floats dx = p[0] - lanesAt(s.x, j), dy = p[1] - lanesAt(s.y, j),
                     dz = p[2] - lanesAt(s.z, j);
        const Floats r2 = dx * dx + dy * dy + dz * dz;
        // A sphere exactly at the point adds nothing, as in fieldAt.
        const Floats weight = r2 > 0 ? lanesAt(s.charge, j) / r2 : Floats{};
        fx += weight * dx;
        fy += weight * dy;
        fz += weight * dz;
        const Floats distance = r2 + lanesAt(s.excluded, j);
        nearest = distance < nearest ? distance : nearest;
    }
    Sample sample{{0, 0, 0}, leftOut};
    for (std::size_t l = 0; l < lanes; ++l) {
        sample.field[0] += fx[l];
        sample.field[1] += fy[l];
        sample.field[2] += fz[l];
        sample.nearestSquared = std::min(sample.nearestSquared, nearest[l]);
    }
    return sample;
}

// The unit vector along `sign` times the field; false where it has no direction.
bool directionOf(const Sample& sample, float sign, float out[3]) {
    const float* f = sample.field;
    const float length = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    if (!(length > 0) || !std::isfinite(length)) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        out[k] = sign * f[k] / length;
    }
    return true;
}

float distanceBetween(const float a[3], const float b[3]) {
    const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The nearest sphere to `p` but the picked one.
int nearestSphere(const std::vector<QVSphere>& spheres, int picked, const float p[3]) {
    int nearest = -1;
    float best = 0;
    for (int j = 0; j < static_cast<int>(spheres.size()); ++j) {
        const QVSphere& s = spheres[static_cast<std::size_t>(j)];
        const float centre[3] = {s.x(), s.y(), s.z()};
        const float distance = distanceBetween(p, centre);
        if (j != picked && (nearest < 0 || distance < best)) {
            nearest = j;
            best = distance;
        }
    }
    return nearest;
}

// The fraction of the step from `from` to `to` at which it first leaves the box; 1 or more when
// it stays inside.
float fractionInsideBox(const float from[3], const float to[3], float half) {
    float fraction = 1;
    for (int k = 0; k < 3; ++k) {
        const float wall = to[k] > half ? half : to[k] < -half ? -half : to[k];
        if (wall != to[k] && to[k] != from[k]) {
            fraction = std::min(fraction, (wall - from[k]) / (to[k] - from[k]));
        }
    }
    return std::clamp(fraction, 0.0f, 1.0f);
}

struct Tracing {
    const std::vector<QVSphere>& spheres;
    const Sources& sources;
    int picked;
    float pickedCentre[3];
    float capture;
    float shortestStep, longestStep;
    FieldLineLimits limits;
};

void addPoint(FieldLine& line, const float p[3]) {
    line.points.insert(line.points.end(), {p[0], p[1], p[2]});
}

// Ends the line on the surface of the sphere it has come up to.
void endOnSphere(const Tracing& t, const float p[3], FieldLine& line) {
    const int j = nearestSphere(t.spheres, t.picked, p);
    const QVSphere& s = t.spheres[static_cast<std::size_t>(j)];
    const float centre[3] = {s.x(), s.y(), s.z()};
    const float distance = distanceBetween(p, centre);
    float surface[3];
    for (int k = 0; k < 3; ++k) {
        surface[k] = distance > 0 ? centre[k] + (p[k] - centre[k]) * t.capture / distance : p[k];
    }
    addPoint(line, surface);
    line.end = FieldLine::End::sphere;
    line.endSphere = j;
}

// Midpoint steps along the field, each as long as the way is clear: half the gap to the
// nearest other sphere's capture radius (so a step never reaches into one) and half the
// distance from the picked sphere (where lines bend on the scale of that distance), and
// shorter where the field turns (see below).
FieldLine traceFrom(const Tracing& t, const float start[3], float sign) {
    FieldLine line;
    float p[3] = {start[0], start[1], start[2]};
    addPoint(line, p);
    float length = 0;
    float lastStep = t.longestStep;
    const float half = t.limits.boxWidth / 2;
    for (int step = 0; step < stepLimit; ++step) {
        const Sample here = sampleAt(t.sources, p);
        const float gap = std::sqrt(here.nearestSquared) - t.capture;
        if (gap < 2 * t.shortestStep) {
            endOnSphere(t, p, line);
            return line;
        }
        // At most twice the last step, so that a line bending steadily does not halve its way
        // down from the longest step every time.
        float h =
            std::clamp(std::min({gap / 2, distanceBetween(p, t.pickedCentre) / 2, 2 * lastStep}),
                       t.shortestStep, t.longestStep);
        float first[3], second[3];
        if (!directionOf(here, sign, first)) {
            line.end = FieldLine::End::stalled;
            return line;
        }
        // Halved while the field turns too far over half a step, where lines bend sharply
        // between spheres well apart (beside a point where the field vanishes).
        while (true) {
            const float middle[3] = {p[0] + h / 2 * first[0], p[1] + h / 2 * first[1],
                                     p[2] + h / 2 * first[2]};
            if (!directionOf(sampleAt(t.sources, middle), sign, second)) {
                line.end = FieldLine::End::stalled;
                return line;
            }
            const float turn = first[0] * second[0] + first[1] * second[1] + first[2] * second[2];
            if (turn >= largestTurnCosine || h <= t.shortestStep) {
                break;
            }
            h = std::max(h / 2, t.shortestStep);
        }
        lastStep = h;
        const float stepLength = std::min(h, t.limits.maxLength - length);
        float next[3];
        for (int k = 0; k < 3; ++k) {
            next[k] = p[k] + stepLength * second[k];
        }
        const float inside = fractionInsideBox(p, next, half);
        if (inside < 1) {
            for (int k = 0; k < 3; ++k) {
                next[k] = std::clamp(p[k] + inside * (next[k] - p[k]), -half, half);
            }
            addPoint(line, next);
            line.end = FieldLine::End::wall;
            return line;
        }
        addPoint(line, next);
        std::copy(next, next + 3, p);
        length += stepLength;
        if (length >= t.limits.maxLength) {
            break;
        }
    }
    line.end = FieldLine::End::length;
    return line;
}

void reversePoints(std::vector<float>& points) {
    const std::size_t n = points.size() / 3;
    for (std::size_t a = 0, b = n - 1; a < b; ++a, --b) {
        std::swap_ranges(points.begin() + static_cast<std::ptrdiff_t>(3 * a),
                         points.begin() + static_cast<std::ptrdiff_t>(3 * a + 3),
                         points.begin() + static_cast<std::ptrdiff_t>(3 * b));
    }
}

} // namespace

float fieldLineCaptureRadius(float radius) {
    return std::max(std::fabs(radius), 0.25f);
}

std::vector<FieldLine> traceFieldLines(const std::vector<QVSphere>& spheres, int index, int count,
                                       const FieldLineLimits& limits) {
    std::vector<FieldLine> lines;
    if (index < 0 || index >= static_cast<int>(spheres.size()) || count <= 0) {
        return lines;
    }
    const QVSphere& picked = spheres[static_cast<std::size_t>(index)];
    const int charge = picked.electricCharge();
    if (charge == 0) {
        return lines;
    }
    const Sources sources(spheres, index);
    const float capture = fieldLineCaptureRadius(limits.radius);
    const Tracing tracing{spheres,
                          sources,
                          index,
                          {picked.x(), picked.y(), picked.z()},
                          capture,
                          capture / 20,
                          std::max(limits.boxWidth / 20, capture / 20),
                          limits};
    // Lines leave a positive sphere along the field and a negative one against it; a line of a
    // negative sphere is turned round afterwards to run along the field.
    const float sign = charge > 0 ? 1.0f : -1.0f;
    const float seedRadius = 1.02f * capture;
    const double goldenAngle = 3.14159265358979323846 * (3 - std::sqrt(5.0));
    const int n = std::min(count, fieldLinesLimit);
    for (int k = 0; k < n; ++k) {
        const double z = 1 - (2 * k + 1) / static_cast<double>(n);
        const double ring = std::sqrt(1 - z * z);
        const double angle = goldenAngle * k;
        const double direction[3] = {ring * std::cos(angle), ring * std::sin(angle), z};
        float start[3];
        for (int c = 0; c < 3; ++c) {
            start[c] = tracing.pickedCentre[c] + static_cast<float>(seedRadius * direction[c]);
        }
        FieldLine line = traceFrom(tracing, start, sign);
        if (sign < 0) {
            reversePoints(line.points);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
