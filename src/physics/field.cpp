/*
 * Sums each sphere's contribution to the field and logarithmic potential at a point, and totals a
 * run's kinetic, pair-potential and combined energies, all in double from the spheres' positions
 * and charges.
 */
#include "field.h"

#include "kinetic_energy.h"

#include <cmath>
#include <cstddef>

namespace {

// Widens the float coordinates into doubles so every difference below is taken in double.
void positionOf(const QVSphere& sphere, double out[3]) {
    out[0] = sphere.x();
    out[1] = sphere.y();
    out[2] = sphere.z();
}

} // namespace

FieldAtPoint fieldAt(const std::vector<QVSphere>& spheres, const double point[3]) {
    FieldAtPoint at{{0, 0, 0}, 0};
    for (const QVSphere& sphere : spheres) {
        double from[3];
        positionOf(sphere, from);
        const double d[3] = {point[0] - from[0], point[1] - from[1], point[2] - from[2]};
        const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        // A sphere exactly at the point is skipped, so neither the division nor the logarithm sees
        // zero.
        if (r2 == 0) {
            continue;
        }
        const double q = sphere.electricCharge();
        for (int k = 0; k < 3; ++k) {
            at.field[k] += q * d[k] / r2;
        }
        at.potential -= q * 0.5 * std::log(r2); // ln r = ln(r^2) / 2
    }
    return at;
}

RunEnergies energiesOf(const std::vector<QVSphere>& spheres, float fieldAdjuster) {
    double pairSum = 0; // sum over i < j of q_i q_j ln r_ij
    for (std::size_t i = 0; i < spheres.size(); ++i) {
        double a[3];
        positionOf(spheres[i], a);
        // Starting j at i + 1 counts each unordered pair once.
        for (std::size_t j = i + 1; j < spheres.size(); ++j) {
            double b[3];
            positionOf(spheres[j], b);
            const double r2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                              (a[2] - b[2]) * (a[2] - b[2]);
            if (r2 == 0) {
                continue;
            }
            pairSum += static_cast<double>(spheres[i].electricCharge()) *
                       spheres[j].electricCharge() * 0.5 * std::log(r2);
        }
    }
    RunEnergies energies{};
    energies.kinetic = kineticEnergy(spheres);
    // The adjuster scales the pair sum by a ten-thousandth: 5000 gives -0.5 times pairSum.
    energies.potential = -(static_cast<double>(fieldAdjuster) / 10000.0) * pairSum;
    energies.total = energies.kinetic + energies.potential;
    return energies;
}
