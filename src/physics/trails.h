#pragma once
// The recent positions of every sphere, from which the window draws their trails.
#include "QVSphere.h"

#include <cstddef>
#include <vector>

struct TrailPoint {
    float position[3];
    // The trail is not drawn from the point before to this one: the sphere jumped more than
    // half the box (thrown from wall to wall by a huge push), or it is a new sphere.
    bool breakBefore;
};

class Trails {
  public:
    static constexpr int minLength = 10;
    static constexpr int maxLength = 1000;

    // Positions kept per sphere, clamped to minLength..maxLength; shortening keeps the newest.
    void setLength(int positions);
    int length() const { return length_; }

    // Adds every sphere's position as its newest point, dropping the oldest beyond the length.
    // Spheres past the end of the list are forgotten.
    void record(const std::vector<QVSphere>& spheres, float boxWidth);
    // Forgets the trails of sphere `first` and every later one (they were removed, and a sphere
    // added at the same index starts afresh), or of all of them.
    void forgetFrom(std::size_t first);
    void clear() { forgetFrom(0); }
    // Follows the sphere list as a sphere is put in at `sphere` (its trail starts afresh, the
    // later ones move up one) or taken out (the later ones move down one).
    void insertAt(std::size_t sphere);
    void eraseAt(std::size_t sphere);
    // The sphere was put elsewhere by hand: its trail is kept, but not joined to where it goes.
    void breakAt(std::size_t sphere);

    // Spheres with a trail (some may have no point yet), and the points of one.
    std::size_t spheres() const { return rings_.size(); }
    std::size_t count(std::size_t sphere) const;
    // Point k of a sphere's trail, 0 the oldest.
    const TrailPoint& point(std::size_t sphere, std::size_t k) const;
    // Every point of a sphere's trail, oldest first: point() for all of them without a division
    // each (drawing walks 60 000 points a frame).
    template <typename Visit> void forEachPoint(std::size_t sphere, Visit visit) const {
        const Ring& ring = rings_[sphere];
        std::size_t slot = ring.oldest;
        for (std::size_t k = 0; k < ring.count; ++k) {
            visit(ring.points[slot]);
            if (++slot == ring.points.size()) {
                slot = 0;
            }
        }
    }

  private:
    struct Ring {
        std::vector<TrailPoint> points;
        std::size_t oldest = 0;
        std::size_t count = 0;
        bool breakNext = false;
    };
    void push(Ring& ring, const TrailPoint& point) const;

    int length_ = 100;
    std::vector<Ring> rings_;
};
