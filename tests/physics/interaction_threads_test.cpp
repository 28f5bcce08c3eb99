// The helper threads must change nothing but the time a frame takes: whatever the number of
// threads and spheres, every push and arrow has exactly the bits of one thread running the kernel
// over every sphere, frame after frame, and the threads start and stop cleanly whether or not
// they ever ran.
#include "interaction.h"
#include "interaction_threads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// One frame's spheres, and the outputs laid out as the simulation's.
struct Frame {
    std::vector<float> position; // 3 per sphere
    std::vector<float> charge;

    InteractionInput input() const {
        return {reinterpret_cast<const float(*)[3]>(position.data()), charge.data(), charge.size(),
                10.0f, 5.0f};
    }
};

struct Output {
    explicit Output(std::size_t count) : push(3 * count, -7.0f), arrow(3 * count, -7.0f) {}
    InteractionOutput rows() {
        return {reinterpret_cast<float(*)[3]>(push.data()),
                reinterpret_cast<float(*)[3]>(arrow.data())};
    }
    bool operator==(const Output& other) const {
        return push.size() == other.push.size() && arrow.size() == other.arrow.size() &&
               std::memcmp(push.data(), other.push.data(), push.size() * sizeof(float)) == 0 &&
               std::memcmp(arrow.data(), other.arrow.data(), arrow.size() * sizeof(float)) == 0;
    }
    std::vector<float> push;
    std::vector<float> arrow;
};

Frame randomFrame(std::size_t count, std::mt19937& rng) {
    std::uniform_real_distribution<float> anywhere(-50, 50);
    const float charges[] = {-2, -1, 1, 2};
    Frame frame;
    for (std::size_t i = 0; i < count; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            frame.position.push_back(anywhere(rng));
        }
        frame.charge.push_back(charges[rng() % 4]);
    }
    return frame;
}

// Moves every sphere a little, as a frame of the simulation would.
void drift(Frame& frame, std::mt19937& rng) {
    std::uniform_real_distribution<float> step(-0.5f, 0.5f);
    for (float& v : frame.position) {
        v += step(rng);
    }
}

Output alone(InteractionFunction kernel, const Frame& frame) {
    Output out(frame.charge.size());
    kernel(frame.input(), out.rows());
    return out;
}

// Counts on either side of the 16-sphere blocks the shares are made of, fewer blocks than
// threads, and the most the simulation holds.
const std::size_t sphereCounts[] = {1, 2, 15, 16, 17, 33, 47, 64, 130, 255, 300};

// One pool per thread count serves every sphere count, several frames each, with the reference
// kernel (any share) and the fastest (shares that start on a block).
TEST(InteractionThreads, EveryThreadCountGivesTheBitsOfOneThread) {
    std::mt19937 rng(77);
    for (const InteractionFunction kernel : {interactReference, fastestInteraction()}) {
        for (int threads = 1; threads <= 8; ++threads) {
            InteractionThreads pool(threads);
            ASSERT_EQ(pool.threads(), threads);
            for (const std::size_t count : sphereCounts) {
                Frame frame = randomFrame(count, rng);
                for (int step = 0; step < 2; ++step) {
                    Output shared(count);
                    pool.run(kernel, frame.input(), shared.rows());
                    EXPECT_TRUE(shared == alone(kernel, frame))
                        << threads << " threads, " << count << " spheres, frame " << step
                        << (kernel == interactReference ? ", reference kernel"
                                                        : ", fastest kernel");
                    drift(frame, rng);
                }
            }
        }
    }
}

// A long run on one pool, as brellum-sim makes: the helpers must pick up every frame, never a
// stale one, and never skip one.
TEST(InteractionThreads, ManyFramesInARowStayIdentical) {
    std::mt19937 rng(5);
    Frame frame = randomFrame(100, rng);
    InteractionThreads pool(4);
    for (int step = 0; step < 200; ++step) {
        Output shared(100);
        pool.run(fastestInteraction(), frame.input(), shared.rows());
        ASSERT_TRUE(shared == alone(fastestInteraction(), frame)) << "frame " << step;
        drift(frame, rng);
    }
}

// Pools made and dropped over and over: never run, run once, run a few times; each must start its
// helpers and stop them all when it goes.
TEST(InteractionThreads, StartAndStopWithOrWithoutFrames) {
    std::mt19937 rng(9);
    const Frame frame = randomFrame(40, rng);
    const Output expected = alone(interactReference, frame);
    for (int round = 0; round < 24; ++round) {
        const int threads = 1 + round % 8;
        const int frames = round / 8; // 0, 1 and 2
        InteractionThreads pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        for (int step = 0; step < frames; ++step) {
            Output shared(40);
            pool.run(interactReference, frame.input(), shared.rows());
            EXPECT_TRUE(shared == expected) << threads << " threads, round " << round;
        }
    }
}

} // namespace
