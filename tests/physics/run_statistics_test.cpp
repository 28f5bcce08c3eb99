#include "energy_recorder.h"
#include "run.h"
#include "run_statistics.h"

#include <gtest/gtest.h>

namespace {

QVSphere moving(float px, float py, float pz, int charge = 1) {
    const float position[3] = {0, 0, 0};
    const float momentum[3] = {px, py, pz};
    return QVSphere(position, momentum, static_cast<float>(charge));
}

TEST(SpeedHistogram, BinsFromRestToTheTopSpeed) {
    struct Case {
        const char* name;
        std::vector<QVSphere> spheres;
        int bins;
        double binWidth;
        std::vector<int> counts;
    };
    const Case cases[] = {
        {"at rest", {moving(0, 0, 0), moving(0, 0, 0)}, 4, 0, {2, 0, 0, 0}},
        // Speeds 0, 1, 2, 5 in bins of 1.25: the top speed belongs to the last bin.
        {"spread",
         {moving(0, 0, 0), moving(0, 1, 0), moving(0, 0, -2), moving(3, 4, 0)},
         4,
         1.25,
         {2, 1, 0, 1}},
        {"on a boundary", {moving(1, 0, 0), moving(2, 0, 0)}, 2, 1, {0, 2}},
        {"no spheres", {}, 3, 0, {0, 0, 0}},
        {"bins below one", {moving(1, 0, 0)}, 0, 1, {1}},
    };
    for (const Case& c : cases) {
        const SpeedHistogram histogram = speedHistogram(c.spheres, c.bins);
        EXPECT_DOUBLE_EQ(histogram.binWidth, c.binWidth) << c.name;
        EXPECT_EQ(histogram.counts, c.counts) << c.name;
    }
}

TEST(ChargeCounts, CountEachCharge) {
    const std::map<int, int> expected = {{-2, 1}, {1, 2}, {2, 1}};
    EXPECT_EQ(chargeCounts({moving(0, 0, 0, 1), moving(0, 0, 0, -2), moving(0, 0, 0, 1),
                            moving(0, 0, 0, 2)}),
              expected);
}

TEST(EnergyHistory, KeepsTheLastStepsOldestFirst) {
    EnergyHistory history(3);
    for (unsigned long long step = 1; step <= 5; ++step) {
        history.record(step, static_cast<double>(step) / 2);
    }
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].step, 3u);
    EXPECT_EQ(history[2].step, 5u);
    EXPECT_EQ(history[2].energy, 2.5);
    history.record(4, 7); // the run went back to step 4 and goes on from there
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].energy, 7);
    history.clear();
    EXPECT_EQ(history.size(), 0u);
}

// Worked out beside the drawing or not, the recorder keeps what the frame's thread would have
// worked out itself, frame by frame and bit for bit.
TEST(EnergyRecorder, KeepsEveryFramesEnergiesAsIfWorkedOutAtOnce) {
    ::Run run;
    run.numberAdjust(60);
    EnergyRecorder recorder;
    EnergyHistory expected;
    const auto endFrame = [&] {
        run.runFrame(nullptr);
        recorder.frameEnded(run.sim.frame, run.sim.sphereArray, run.sim.fieldAdjuster);
        const RunEnergies energies = energiesOf(run.sim.sphereArray, run.sim.fieldAdjuster);
        expected.record(run.sim.frame, energies.kinetic, energies.potential);
    };
    const auto expectSame = [&](const char* when) {
        const EnergyHistory& history = recorder.history();
        ASSERT_EQ(history.size(), expected.size()) << when;
        for (std::size_t k = 0; k < history.size(); ++k) {
            EXPECT_EQ(history[k].step, expected[k].step) << when;
            EXPECT_EQ(history[k].energy, expected[k].energy) << when;
            EXPECT_EQ(history[k].potential, expected[k].potential) << when;
        }
    };
    for (int frame = 0; frame < 5; ++frame) {
        recorder.drawingStarts();
        endFrame(); // the next frame runs while the last one's energies are worked out
    }
    expectSame("drawn frames, the last still due");
    endFrame();
    endFrame(); // frames ended with no drawing between them
    recorder.drawingStarts();
    expectSame("read while it works");
    endFrame();
    recorder.drawingStarts(); // the last frame's energies being worked out
    recorder.clear();
    expected.clear();
    expectSame("cleared while it worked");
    endFrame();
    expectSame("after clearing");
}

} // namespace
