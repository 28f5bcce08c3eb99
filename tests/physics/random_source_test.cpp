/*
 * Pins down RandomSource's output and counter state through a fixture that exposes its random_draw
 * and random_fill. The tests fix chosen draws of a fresh run and follow the low counter word
 * random_in[0] and the position random_pos as draws go on. They also check the first three draws
 * modulo 100, carries across the four counter words, and that a refill from a set counter repeats
 * a fresh run's value.
 */
#include "random_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {

class RandomSourceTest : public ::testing::Test {
  protected:
    ::RandomSource source;
    std::uint32_t random_draw() { return source.random_draw(); }
    std::uint32_t random_fill() { return source.random_fill(); }
};

TEST_F(RandomSourceTest, FirstDrawsOfARunMatchTheTable) {
    const std::map<int, std::uint32_t> expected = {
        {0, 0x902BE5B8},  {1, 0xB3021785},  {2, 0x090D8402},  {3, 0xBFACCE6A},
        {4, 0x1E98892E},  {5, 0xDA05DDE8},  {14, 0x7010E300}, {15, 0x903D133F},
        {16, 0xA42EEEA9}, {17, 0x0F6FDBBD}, {32, 0xE5AF3AAF},
    };
    // seen keeps only the indices listed in expected, so comparing the maps checks exactly those
    // draws: a missing or differing one fails.
    std::map<int, std::uint32_t> seen;
    // Draws 0 through 32, 33 in all, reach into a third block of 16 values, as the checkpoints
    // below show.
    for (int draw = 0; draw <= 32; ++draw) {
        const std::uint32_t value = random_draw();
        if (expected.count(draw)) {
            seen[draw] = value;
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(RandomSourceTest, CounterAndPositionFollowTheDraws) {
    struct Checkpoint {
        int draws;
        std::uint32_t counter;
        int pos;
    };
    // Each block gives 16 draws and adds one to the counter, and random_pos counts down what is
    // left. For example, 200 draws are 12 full blocks plus 8 from a 13th, so the counter is 13
    // with 8 left.
    const Checkpoint checkpoints[] = {{1, 1, 15}, {16, 1, 0}, {17, 2, 15}, {200, 13, 8}};
    int drawn = 0;
    for (const Checkpoint& c : checkpoints) {
        for (; drawn < c.draws; ++drawn) {
            random_draw();
        }
        EXPECT_EQ(source.random_in[0], c.counter) << "after " << c.draws << " draws";
        // The second word stays 0 because these few refills never carry out of the first word.
        EXPECT_EQ(source.random_in[1], 0u);
        EXPECT_EQ(source.random_pos, c.pos) << "after " << c.draws << " draws";
    }
}

// Three reductions modulo 100 of the first draws of a fresh run.
TEST_F(RandomSourceTest, FirstThreeDrawsPlaceTheFirstSphere) {
    EXPECT_EQ(random_draw() % 100, 60u);
    EXPECT_EQ(random_draw() % 100, 57u);
    EXPECT_EQ(random_draw() % 100, 6u);
}

TEST_F(RandomSourceTest, CounterCarriesOnlyIntoTheNextWordThatWraps) {
    struct Case {
        std::uint32_t before[4];
        std::uint32_t after[4];
    };
    const Case cases[] = {
        {{0xFFFFFFFF, 0, 0, 0}, {0, 1, 0, 0}},
        {{0xFFFFFFFF, 0xFFFFFFFF, 5, 0}, {0, 0, 6, 0}},
        {{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 7}, {0, 0, 0, 8}},
        // The counter counts modulo 2^128: the top word carries nowhere.
        {{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}, {0, 0, 0, 0}},
    };
    // The fixture's source is shared by every case, but each case overwrites all four words first,
    // so the cases do not depend on their order.
    for (const Case& c : cases) {
        for (int k = 0; k < 4; ++k) {
            source.random_in[k] = c.before[k];
        }
        // One refill adds one to the counter, for example {FFFFFFFF, FFFFFFFF, 5, 0} becomes {0,
        // 0, 6, 0}.
        random_fill();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(source.random_in[k], c.after[k]) << "word " << k;
        }
    }
}

TEST_F(RandomSourceTest, BlockDependsOnlyOnTheCounter) {
    // Nothing but the counter carries from block to block: refilling from counter 1 again
    // gives draw 16 of a fresh run.
    source.random_in[0] = 1;
    EXPECT_EQ(random_fill(), 0xA42EEEA9u);
}

} // namespace
