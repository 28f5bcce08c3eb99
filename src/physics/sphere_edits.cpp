// The edits of single spheres (simulation.h): checked, then applied to the sphere list and to
// every table kept per sphere.
#include "simulation.h"

#include "camera_glide.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Opens row `index` of a per-sphere table of `count` rows (rows from there move up one).
void openRow(float (*table)[3], int index, int count) {
    std::memmove(table[index + 1], table[index], sizeof table[0] * (count - index));
    table[index][0] = table[index][1] = table[index][2] = 0;
}

// Closes row `index` of a per-sphere table of `count` rows (rows after it move down one).
void closeRow(float (*table)[3], int index, int count) {
    std::memmove(table[index], table[index + 1], sizeof table[0] * (count - index - 1));
    table[count - 1][0] = table[count - 1][1] = table[count - 1][2] = 0;
}

} // namespace

bool isEditableCharge(int charge) {
    return charge >= -chargeLimit && charge <= chargeLimit;
}

bool withinMomentumLimit(const float momentum[3]) {
    return std::all_of(momentum, momentum + 3,
                       [](float v) { return std::fabs(v) <= momentumLimit; });
}

bool Simulation::isInsideBox(const float position[3]) const {
    const float wall = static_cast<float>(std::fabs(boxWidth) / 2.0);
    return std::all_of(position, position + 3, [wall](float v) { return std::fabs(v) <= wall; });
}

bool Simulation::insertSphere(int index, const QVSphere& sphere) {
    const float position[3] = {sphere.x(), sphere.y(), sphere.z()};
    const float momentum[3] = {sphere.px(), sphere.py(), sphere.pz()};
    if (index < 0 || index > numberOfSpheres || numberOfSpheres >= maxSpheres ||
        !isInsideBox(position) || !withinMomentumLimit(momentum) ||
        !isEditableCharge(sphere.electricCharge())) {
        return false;
    }
    sphereArray.insert(sphereArray.begin() + index, sphere);
    openRow(push, index, numberOfSpheres);
    openRow(arrowHead, index, numberOfSpheres);
    ++numberOfSpheres;
    if (sphereToFollow >= index) {
        ++sphereToFollow;
    }
    return true;
}

bool Simulation::addSphere(const float position[3], int charge) {
    const float atRest[3] = {0, 0, 0};
    return insertSphere(numberOfSpheres, QVSphere(position, atRest, static_cast<float>(charge)));
}

bool Simulation::deleteSphere(int index) {
    if (!isSphere(index) || numberOfSpheres <= minSpheres) {
        return false;
    }
    sphereArray.erase(sphereArray.begin() + index);
    closeRow(push, index, numberOfSpheres);
    closeRow(arrowHead, index, numberOfSpheres);
    --numberOfSpheres;
    if (sphereToFollow > index) {
        --sphereToFollow;
    } else if (sphereToFollow == index) {
        // The followed sphere is gone: no other takes its place unasked, and a glide from
        // where it was would start from nothing.
        chaseSphere = false;
        stepsToGo = glideFrames;
        sphereToFollow = 0;
    }
    return true;
}

bool Simulation::moveSphere(int index, const float position[3]) {
    if (!isSphere(index) || !isInsideBox(position)) {
        return false;
    }
    QVSphere& sphere = sphereArray[index];
    sphere.setX(position[0], position[1], position[2], sphere.px(), sphere.py(), sphere.pz());
    return true;
}

bool Simulation::setSphereCharge(int index, int charge) {
    if (!isSphere(index) || !isEditableCharge(charge)) {
        return false;
    }
    sphereArray[index].setCharge(static_cast<float>(charge));
    return true;
}

bool Simulation::setSphereMomentum(int index, const float momentum[3]) {
    if (!isSphere(index) || !withinMomentumLimit(momentum)) {
        return false;
    }
    QVSphere& sphere = sphereArray[index];
    sphere.setX(sphere.x(), sphere.y(), sphere.z(), momentum[0], momentum[1], momentum[2]);
    return true;
}
