/*
 * Keeps a ring buffer of recent positions for each sphere, in the same order as the sphere list.
 * record() appends one point per sphere each step and marks where the trail must not be joined.
 * insertAt, eraseAt and forgetFrom keep the rings lined up with the list as spheres come and go.
 * Every write goes through push(), which sizes a ring to the current length on its first point;
 * setLength rebuilds all rings through it.
 */
#include "trails.h"

#include <algorithm>
#include <cmath>

void Trails::setLength(int positions) {
    const int length = std::clamp(positions, minLength, maxLength);
    if (length == length_) {
        return;
    }
    // Copies each sphere's newest points into fresh rings of the new length, oldest first: with 80
    // points and a new length of 50, k runs from 30 to 79.
    const std::vector<Ring> old = std::move(rings_);
    length_ = length;
    rings_.assign(old.size(), Ring{});
    for (std::size_t sphere = 0; sphere < old.size(); ++sphere) {
        const Ring& ring = old[sphere];
        const std::size_t kept = std::min(ring.count, static_cast<std::size_t>(length_));
        for (std::size_t k = ring.count - kept; k < ring.count; ++k) {
            push(rings_[sphere], ring.points[(ring.oldest + k) % ring.points.size()]);
        }
    }
}

void Trails::push(Ring& ring, const TrailPoint& point) const {
    const std::size_t capacity = static_cast<std::size_t>(length_);
    // A ring left empty by record() or setLength gets its storage here, on its first point.
    if (ring.points.size() != capacity) {
        ring.points.resize(capacity);
    }
    if (ring.count < capacity) {
        ring.points[(ring.oldest + ring.count) % capacity] = point;
        ++ring.count;
    } else {
        ring.points[ring.oldest] = point;
        ring.oldest = (ring.oldest + 1) % capacity;
    }
}

void Trails::record(const std::vector<QVSphere>& spheres, float boxWidth) {
    if (rings_.size() > spheres.size()) {
        forgetFrom(spheres.size());
    }
    rings_.resize(spheres.size());
    // Written below as !(d <= farJump), so a NaN difference breaks the trail as well. With a box
    // 200 wide, a step from x 95 to x -98 differs by 193, more than 100, and breaks it.
    const float farJump = std::fabs(boxWidth) / 2;
    for (std::size_t sphere = 0; sphere < spheres.size(); ++sphere) {
        const QVSphere& s = spheres[sphere];
        TrailPoint point{{s.x(), s.y(), s.z()}, true};
        Ring& ring = rings_[sphere];
        // A sphere's first point, or the one after breakAt(), keeps breakBefore true.
        if (ring.count > 0 && !ring.breakNext) {
            const TrailPoint& last = this->point(sphere, ring.count - 1);
            point.breakBefore = false;
            for (int k = 0; k < 3; ++k) {
                point.breakBefore = point.breakBefore ||
                                    !(std::fabs(point.position[k] - last.position[k]) <= farJump);
            }
        }
        push(ring, point);
        ring.breakNext = false;
    }
}

void Trails::insertAt(std::size_t sphere) {
    // An index at or past the end changes nothing here; record() later adds any missing rings.
    if (sphere < rings_.size()) {
        rings_.insert(rings_.begin() + static_cast<std::ptrdiff_t>(sphere), Ring{});
    }
}

void Trails::eraseAt(std::size_t sphere) {
    if (sphere < rings_.size()) {
        rings_.erase(rings_.begin() + static_cast<std::ptrdiff_t>(sphere));
    }
}

void Trails::breakAt(std::size_t sphere) {
    if (sphere < rings_.size()) {
        rings_[sphere].breakNext = true;
    }
}

void Trails::forgetFrom(std::size_t first) {
    if (first < rings_.size()) {
        rings_.resize(first);
    }
}

std::size_t Trails::count(std::size_t sphere) const {
    return sphere < rings_.size() ? rings_[sphere].count : 0;
}

const TrailPoint& Trails::point(std::size_t sphere, std::size_t k) const {
    const Ring& ring = rings_[sphere];
    return ring.points[(ring.oldest + k) % ring.points.size()];
}
