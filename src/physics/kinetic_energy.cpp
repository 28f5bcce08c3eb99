/*
 * Half the summed squared momenta of all spheres, added up in double.
 */
#include "kinetic_energy.h"

double kineticEnergy(const std::vector<QVSphere>& spheres) {
    double sum = 0;
    for (const QVSphere& s : spheres) {
        sum += double{s.px()} * s.px() + double{s.py()} * s.py() + double{s.pz()} * s.pz();
    }
    return sum / 2;
}
