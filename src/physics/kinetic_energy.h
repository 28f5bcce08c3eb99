#pragma once
// The total kinetic energy of the spheres, 1/2 sum |p|^2, with every sphere of unit mass and
// the momentum in box units per frame. Summed in double, so it is exact for the momenta a run
// holds and never overflows.
#include "QVSphere.h"

#include <vector>

double kineticEnergy(const std::vector<QVSphere>& spheres);
