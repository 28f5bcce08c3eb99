#pragma once
// The whole simulation state that the window owns, without any windowing or drawing: the
// sphere list, the tuning values the controls change, the camera switches and counter, and the
// per-sphere arrow table. The window and brellum-sim both run this one, so they behave alike.
#include "QVSphere.h"
#include "c_library_random.h"
#include "interaction.h"
#include "interaction_threads.h"
#include "random_source.h"

#include <memory>
#include <vector>

inline constexpr int maxSpheres = 300; // the size of every per-sphere table
inline constexpr int minSpheres = 1;   // the camera reads a sphere in every frame
// The box's side, in box units; its centre is the origin, so every coordinate of a sphere lies
// within half of it.
inline constexpr float boxSide = 100;

// The edits' own checks, for whoever asks before making one.
bool isEditableCharge(int charge); // a whole number within +-chargeLimit
bool withinMomentumLimit(const float momentum[3]);

class Simulation {
  public:
    // 100 spheres placed by the position generator, then the starting tuning values.
    Simulation();

    std::vector<QVSphere> sphereArray; // creation order: sphere i is entry i
    float boxWidth = 0;
    float stepsToGo = 0;
    float arrowLengthener = 0;
    float sphereRadius = 0;
    float arrowHead[maxSpheres][3] = {};
    float push[maxSpheres][3] = {}; // each sphere's push of the last interaction
    float fieldAdjuster = 0;
    int numberOfSpheres = 0;
    int sphereToFollow = 0;
    bool chaseSphere = false;
    bool colorMapping = false;
    unsigned long long frame = 0; // steps whose motion has run
    // Physics steps the window runs in each frame it draws (the last is the one drawn).
    int stepsPerFrame = 1;
    static constexpr int maxStepsPerFrame = 50;
    // The three random sources, each from its own start and drawn only by its own user: new
    // spheres' positions, their charges (the C library's random()), and the chase picks
    // (rand()). Owned here, so that no two simulations share a sequence and a run's state can
    // be saved and restored whole.
    RandomSource positionSource;
    CLibraryRandom chargeSource;
    CLibraryRandom chaseSource;
    // The interaction kernel; every kernel gives the same numbers bit for bit.
    InteractionFunction kernel = interact;
    // Helper threads that share out the interaction, when set; copies of the simulation share
    // them. The numbers are the same with any number of threads.
    std::shared_ptr<InteractionThreads> threads;

    // Adds this frame's push to every momentum and writes every sphere's arrow.
    void calculateInteractiveForces();
    // One motion step for every sphere, in list order, with reflection at the walls.
    void moveSpheres();
    // The physics of one frame: the interaction, then the motion.
    void step();
    // `steps` steps one after another.
    void advance(int steps);
    // Clamped to 1..maxStepsPerFrame, whatever sends it.
    void setStepsPerFrame(int steps);

    // The tuning values, as the controls set them. A NaN or an infinity would poison every
    // momentum for the rest of the run, so such a value is not taken; zero, negative and huge
    // values are.
    void arrowLength(float value);
    void fieldAdjust(float value);
    void radiusAdjust(float value);

    // The sphere count becomes `requested`, clamped to minSpheres..maxSpheres. Growing appends
    // new spheres; otherwise the followed sphere is picked anew among those that stay (from the
    // chase source) and the last spheres are removed.
    void numberAdjust(int requested);
    // Any state but 0 starts a chase of a sphere picked from the chase source, gliding from the
    // home view.
    void toggleCameraFollow(int state);
    void toggleColorMapping(int state) { colorMapping = state != 0; }
    void resetMomenta();
    // A chase of sphere `sphereNumber`, gliding from the home view as a chase does, without a
    // random pick; a number that names no sphere changes nothing.
    void chaseSphereNumber(int sphereNumber);

    // Edits of single spheres, the user's actions like the controls: each takes effect from the
    // next frame, and draws nothing from the random sources. Each refuses, changing nothing and
    // returning false, a number that names no sphere, a position outside the box, a momentum
    // beyond momentumLimit or not finite, and a charge that is not a whole number within
    // +-chargeLimit. The chase keeps its sphere as the list shifts; a chase of a deleted
    // sphere ends, the camera back at home.
    //
    // Puts `sphere` (position, momentum and charge, as read from sphereArray) at `index`,
    // 0..count; the spheres from there on move up one. Refused at maxSpheres.
    bool insertSphere(int index, const QVSphere& sphere);
    // A sphere at rest at the end of the list, as the count control adds one.
    bool addSphere(const float position[3], int charge);
    // Refused for the last sphere: there is always one to follow.
    bool deleteSphere(int index);
    // Momentum and charge are kept.
    bool moveSphere(int index, const float position[3]);
    bool setSphereCharge(int index, int charge);
    bool setSphereMomentum(int index, const float momentum[3]);

    // Whether a sphere may be put at `position`: inside the box, walls included.
    bool isInsideBox(const float position[3]) const;

    const QVSphere& followedSphere() const { return sphereArray[sphereToFollow]; }

  private:
    QVSphere newSphere();
    bool isSphere(int index) const { return index >= 0 && index < numberOfSpheres; }
};
