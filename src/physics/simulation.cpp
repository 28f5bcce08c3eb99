/*
 * Runs the sphere physics and the controls' edits of it. Each step copies positions and charges
 * into fixed tables, runs the interaction kernel (on the helper threads when set) to fill push and
 * arrowHead, adds each push to its sphere, then moves every sphere and counts the frame. The
 * setters clamp counts and drop values that are not finite. Chase picks draw only from
 * chaseSource, so picking a sphere never shifts the position or charge sequences.
 */
#include "simulation.h"

#include "interaction.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

QVSphere Simulation::newSphere() {
    return QVSphere(2, boxSide, 1.0f, false, positionSource, chargeSource);
}

Simulation::Simulation() {
    numberOfSpheres = 100;
    sphereArray.reserve(maxSpheres);
    for (int i = 0; i < numberOfSpheres; ++i) {
        sphereArray.push_back(newSphere());
    }
    boxWidth = boxSide;
    stepsToGo = 200;
    arrowLengthener = 5;
    fieldAdjuster = 10;
    sphereRadius = 1;
    colorMapping = false;
}

void Simulation::calculateInteractiveForces() {
    // The stack tables hold maxSpheres entries, so the count given to the kernel never exceeds
    // them.
    const std::size_t count = std::min<std::size_t>(sphereArray.size(), maxSpheres);
    float position[maxSpheres][3];
    float charge[maxSpheres];
    for (std::size_t i = 0; i < count; ++i) {
        const QVSphere& sphere = sphereArray[i];
        position[i][0] = sphere.x();
        position[i][1] = sphere.y();
        position[i][2] = sphere.z();
        charge[i] = static_cast<float>(sphere.electricCharge());
    }
    const InteractionInput in{position, charge, count, fieldAdjuster, arrowLengthener};
    // Either path gives the same push and arrowHead numbers; the threads only share out the work.
    if (threads != nullptr) {
        threads->run(kernel, in, {push, arrowHead});
    } else {
        kernel(in, {push, arrowHead});
    }
    // Only the first count entries of push were written by the kernel, so only those are added.
    for (std::size_t i = 0; i < count; ++i) {
        sphereArray[i].addForceX(push[i][0], push[i][1], push[i][2]);
    }
}

void Simulation::moveSpheres() {
    for (QVSphere& sphere : sphereArray) {
        sphere.animateOneFrame(boxWidth);
    }
    ++frame;
}

void Simulation::step() {
    calculateInteractiveForces();
    moveSpheres();
}

void Simulation::advance(int steps) {
    for (int done = 0; done < steps; ++done) {
        step();
    }
}

void Simulation::setStepsPerFrame(int steps) {
    // A request of 0 becomes 1, and one of 80 becomes 50.
    stepsPerFrame = std::clamp(steps, 1, maxStepsPerFrame);
}

namespace {

void storeFinite(float& field, float value) {
    if (std::isfinite(value)) {
        field = value;
    }
}

} // namespace

void Simulation::arrowLength(float value) {
    storeFinite(arrowLengthener, value);
}
void Simulation::fieldAdjust(float value) {
    storeFinite(fieldAdjuster, value);
}
void Simulation::radiusAdjust(float value) {
    storeFinite(sphereRadius, value);
}

void Simulation::numberAdjust(int requested) {
    const int newNumberOfSpheres = std::clamp(requested, minSpheres, maxSpheres);
    if (newNumberOfSpheres > numberOfSpheres) {
        // New spheres draw from positionSource and chargeSource in creation order, so they match a
        // run that grew the same way.
        for (int added = numberOfSpheres; added < newNumberOfSpheres; ++added) {
            sphereArray.push_back(newSphere());
        }
    } else {
        // Picked before the removals and from the new count, so the followed sphere stays.
        sphereToFollow = chaseSource.rand() % newNumberOfSpheres;
        sphereArray.erase(sphereArray.begin() + newNumberOfSpheres, sphereArray.end());
    }
    numberOfSpheres = newNumberOfSpheres;
}

void Simulation::toggleCameraFollow(int state) {
    if (state == 0) {
        chaseSphere = false;
        return;
    }
    chaseSphere = true;
    // The pick lies in 0..size - 1, so followedSphere() always reads a sphere in the list.
    sphereToFollow =
        static_cast<int>(static_cast<unsigned>(chaseSource.rand()) % sphereArray.size());
    // Resetting the counter to 200 restarts the glide from the home view.
    stepsToGo = 200;
}

void Simulation::chaseSphereNumber(int sphereNumber) {
    // An out-of-range number leaves the chase, the followed sphere and the counter as they were.
    if (sphereNumber < 0 || sphereNumber >= numberOfSpheres) {
        return;
    }
    chaseSphere = true;
    sphereToFollow = sphereNumber;
    stepsToGo = 200;
}

void Simulation::resetMomenta() {
    for (QVSphere& sphere : sphereArray) {
        sphere.resetMomenta();
    }
}
