#pragma once
// The field the spheres make, and the energies of a run, as readouts: worked out in double
// from the spheres' float state, and never fed back into the run.
//
// Each sphere j adds q_j (p - p_j) / |p - p_j|^2 to the field at p (the interaction's own
// formula, so a sphere's push is q_i (fieldAdjuster / 10000) F(p_i)). A contribution of length
// |q_j| / r falls off as 1/r, so the potential with F = -grad V is logarithmic:
//   V(p) = -sum_j q_j ln |p - p_j|.
// With momentum the displacement of one frame and every mass 1, the run's energies are
//   K = 1/2 sum_i |p_i|^2,
//   U = -(fieldAdjuster / 10000) sum_{i<j} q_i q_j ln r_ij,
//   E = K + U,
// and E stays near constant between close encounters (a frame is a kick, then a drift).
//
// As in the interaction, a sphere exactly at the point asked about adds nothing: it has no
// direction from there, and its logarithm would be infinite.
#include "QVSphere.h"

#include <vector>

struct FieldAtPoint {
    double field[3];
    double potential;
};

FieldAtPoint fieldAt(const std::vector<QVSphere>& spheres, const double point[3]);

struct RunEnergies {
    double kinetic;
    double potential;
    double total;
};

RunEnergies energiesOf(const std::vector<QVSphere>& spheres, float fieldAdjuster);
