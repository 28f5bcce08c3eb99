// A long run at the sphere limit with a random stream of control actions, extreme values
// included, checking the simulation's invariants after every frame. Bounded by
// BRELLUM_SOAK_SECONDS (30 by default; set it higher for a longer run).
#include "simulation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>

namespace {

// The second field of /proc/self/statm is the resident size in pages, and the multiplication by 4
// turns 4 kB pages into kilobytes. If the file cannot be read, both fields stay 0 and the result
// is 0.
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// std::atof returns 0 for text that is not a number. With 0 seconds the timed loop never runs, and
// the frame-count expectation then fails.
double soakSeconds() {
    const char* value = std::getenv("BRELLUM_SOAK_SECONDS");
    return value != nullptr ? std::atof(value) : 30.0;
}

// Values a user, a script or a broken control might send to a float action.
float nastyFloat(std::mt19937& rng) {
    const float values[] = {0.0f,
                            -1.0f,
                            -250.0f,
                            1e-30f,
                            1e-45f,
                            1e10f,
                            3e38f,
                            -3e38f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nanf(""),
                            5.0f,
                            10.0f,
                            100.0f,
                            2.5f};
    // The modulo picks one of the 15 listed values, so infinities, NaN and subnormals come up as
    // often as ordinary numbers.
    return values[rng() % std::size(values)];
}

void applyRandomAction(Simulation& sim, std::mt19937& rng) {
    // There are eight outcomes. The default case resets the count to 300, so the run keeps
    // returning to the limit after lower counts.
    switch (rng() % 8) {
    case 0:
        // rng() % 411 gives 0 to 410, and subtracting 10 gives -10 to 400. That reaches below one
        // sphere and above the 300 the invariants allow.
        sim.numberAdjust(static_cast<int>(rng() % 411) - 10); // -10 .. 400
        break;
    case 1:
        sim.arrowLength(nastyFloat(rng));
        break;
    case 2:
        sim.fieldAdjust(nastyFloat(rng));
        break;
    case 3:
        sim.radiusAdjust(nastyFloat(rng));
        break;
    case 4:
        // The three indices 0, 1 and 2 exercise values on either side of a plain on/off flag.
        sim.toggleCameraFollow(static_cast<int>(rng() % 3));
        break;
    case 5:
        sim.toggleColorMapping(static_cast<int>(rng() % 3));
        break;
    case 6:
        sim.resetMomenta();
        break;
    default:
        sim.numberAdjust(300);
        break;
    }
}

::testing::AssertionResult invariantsHold(const Simulation& sim) {
    const int count = sim.numberOfSpheres;
    if (count < 1 || count > 300 || static_cast<std::size_t>(count) != sim.sphereArray.size()) {
        return ::testing::AssertionFailure()
               << "count " << count << " list " << sim.sphereArray.size();
    }
    // The followed index must stay valid after the count shrinks. For example, with 5 spheres it
    // must lie in 0 to 4.
    if (sim.sphereToFollow < 0 || sim.sphereToFollow >= count) {
        return ::testing::AssertionFailure() << "followed sphere " << sim.sphereToFollow;
    }
    const float half = sim.boxWidth / 2;
    for (const QVSphere& s : sim.sphereArray) {
        for (const float c : {s.x(), s.y(), s.z()}) {
            // A NaN fails std::isfinite before the range comparisons, which would be false for it
            // anyway.
            if (!std::isfinite(c) || c < -half || c > half) {
                return ::testing::AssertionFailure() << "coordinate " << c;
            }
        }
        for (const float p : {s.px(), s.py(), s.pz()}) {
            if (!std::isfinite(p)) {
                return ::testing::AssertionFailure() << "momentum " << p;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Soak, ThreeHundredSpheresAndRandomActionsKeepEveryInvariant) {
    // The fixed seed makes the action sequence repeatable, so a failing frame number reproduces.
    std::mt19937 rng(7);
    Simulation sim;
    sim.numberAdjust(300);
    // The warm-up frames are not checked against the invariants. They only bring the run into a
    // mixed state before memory is measured.
    for (int warmUp = 0; warmUp < 2000; ++warmUp) {
        sim.step();
        applyRandomAction(sim, rng);
    }
    // The warm-up actions may have left fewer spheres, so the count is raised back to the limit
    // here.
    sim.numberAdjust(300);
    // The baseline is taken after the warm-up, so one-time allocations do not count as growth.
    const long memoryBefore = residentKilobytes();
    const auto start = std::chrono::steady_clock::now();
    const double seconds = soakSeconds();
    long frames = 0, actions = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
           seconds) {
        // The clock is read only once per 1000 frames, so the run can exceed the limit by up to
        // one burst.
        for (int burst = 0; burst < 1000; ++burst, ++frames) {
            sim.step();
            // On average, one frame in 40 gets an action.
            if (rng() % 40 == 0) {
                applyRandomAction(sim, rng);
                ++actions;
            }
            ASSERT_TRUE(invariantsHold(sim)) << "after frame " << frames;
        }
    }
    const long memoryGrowth = residentKilobytes() - memoryBefore;
    std::printf("soak: %ld frames, %ld actions, %.0f s, memory growth %ld kB\n", frames, actions,
                seconds, memoryGrowth);
    // Resident memory may grow by less than 1024 kB over the whole timed run.
    EXPECT_LT(memoryGrowth, 1024) << "kB";
    EXPECT_GT(frames, 10000);
}

} // namespace
