// The three random sources are independent of each other and of any other simulation.
#include "c_library_random.h"
#include "simulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// glibc's own generator on a private state, set up the way an unseeded program's is.
class GlibcDefaultSequence {
  public:
    GlibcDefaultSequence() { initstate_r(1, state_, sizeof state_, &data_); }
    std::int32_t next() {
        std::int32_t value = 0;
        random_r(&data_, &value);
        return value;
    }

  private:
    char state_[128] = {};
    random_data data_{};
};

TEST(CLibraryRandom, GivesGlibcsDefaultSequence) {
    GlibcDefaultSequence glibc;
    CLibraryRandom ours;
    for (int draw = 0; draw < 100000; ++draw) {
        ASSERT_EQ(ours.random(), glibc.next()) << "draw " << draw;
    }
    // The first numbers an unseeded program gets, as widely published for glibc.
    CLibraryRandom fresh;
    EXPECT_EQ(fresh.rand(), 1804289383);
    EXPECT_EQ(fresh.rand(), 846930886);
}

TEST(CLibraryRandom, StateRoundTripsAndBadTapsAreRefused) {
    CLibraryRandom source;
    for (int draw = 0; draw < 57; ++draw) {
        source.random();
    }
    CLibraryRandom copy;
    ASSERT_TRUE(copy.setState(source.state()));
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(copy.random(), source.random());
    }
    CLibraryRandom::State bad = source.state();
    for (const auto& [front, rear] : {std::pair{31, 28}, {-1, 27}, {5, 5}, {0, 3}}) {
        bad.front = front;
        bad.rear = rear;
        EXPECT_FALSE(copy.setState(bad)) << front << " " << rear;
    }
    EXPECT_EQ(copy.state(), source.state());
}

std::vector<int> chargesOf(const Simulation& sim) {
    std::vector<int> charges;
    for (const QVSphere& sphere : sim.sphereArray) {
        charges.push_back(sphere.electricCharge());
    }
    return charges;
}

TEST(RandomSources, ChasePicksUseNoChargesOfNewSpheres) {
    Simulation busy;
    busy.toggleCameraFollow(1);
    busy.toggleCameraFollow(0);
    busy.toggleCameraFollow(2);
    busy.numberAdjust(40);  // lowers: a pick, and spheres 40..99 go
    busy.numberAdjust(40);  // the same count: another pick
    busy.numberAdjust(120); // 80 new spheres
    busy.numberAdjust(300);
    // The same removal with no pick at all: the spheres added afterwards must be the same.
    Simulation reference;
    reference.sphereArray.erase(reference.sphereArray.begin() + 40, reference.sphereArray.end());
    reference.numberOfSpheres = 40;
    reference.numberAdjust(300);
    EXPECT_EQ(chargesOf(busy), chargesOf(reference));
    for (std::size_t i = 40; i < 300; ++i) {
        EXPECT_EQ(busy.sphereArray[i], reference.sphereArray[i]) << "sphere " << i;
    }
}

TEST(RandomSources, ChasePicksFollowGlibcsDefaultSequence) {
    Simulation sim;
    GlibcDefaultSequence glibc;
    for (int pick = 0; pick < 50; ++pick) {
        sim.toggleCameraFollow(1);
        EXPECT_EQ(sim.sphereToFollow, glibc.next() % 100) << "pick " << pick;
        if (pick % 10 == 9) {
            sim.numberAdjust(100); // the equal-count pick draws from the same sequence
            EXPECT_EQ(sim.sphereToFollow, glibc.next() % 100);
        }
    }
}

TEST(RandomSources, TwoSimulationsSideBySideGiveWhatOneGivesAlone) {
    auto run = [](Simulation& sim) {
        sim.toggleCameraFollow(1);
        sim.numberAdjust(250);
        for (int frame = 0; frame < 5; ++frame) {
            sim.step();
        }
        sim.numberAdjust(30);
    };
    Simulation alone;
    run(alone);

    Simulation first;
    Simulation second; // made between, and interleaved with, the first's actions
    first.toggleCameraFollow(1);
    second.toggleCameraFollow(1);
    second.numberAdjust(300);
    first.numberAdjust(250);
    for (int frame = 0; frame < 5; ++frame) {
        first.step();
        second.step();
    }
    first.numberAdjust(30);

    EXPECT_EQ(first.sphereArray, alone.sphereArray);
    EXPECT_EQ(first.sphereToFollow, alone.sphereToFollow);
}

} // namespace
