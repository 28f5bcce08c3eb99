// Every vectorised kernel must give exactly the reference's bits: same pushes, same arrows, for
// any count (lane tails included), coincident spheres, spheres on the walls, any strength.
#include "interaction.h"
#include "kernel_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

struct Case {
    std::vector<float> position;
    std::vector<float> charge;
    float strength = 10;
    float arrowScale = 5;
};

Case randomCase(std::size_t count, std::mt19937& rng) {
    std::uniform_real_distribution<float> anywhere(-50, 50);
    std::uniform_int_distribution<int> pick(0, 9);
    const int charges[] = {-2, -1, 1, 2};
    Case c;
    for (std::size_t i = 0; i < count; ++i) {
        float p[3];
        for (float& v : p) {
            const int kind = pick(rng);
            // Whole numbers and the walls are where the program's spheres really sit.
            v = kind == 0   ? 50.0f
                : kind == 1 ? -50.0f
                : kind < 5  ? std::round(anywhere(rng))
                            : anywhere(rng);
        }
        if (i > 0 && pick(rng) == 0) { // share a point with an earlier sphere
            std::memcpy(p, &c.position[3 * (rng() % i)], sizeof p);
        }
        c.position.insert(c.position.end(), p, p + 3);
        c.charge.push_back(static_cast<float>(charges[rng() % 4]));
    }
    return c;
}

std::pair<std::vector<float>, std::vector<float>> run(const Case& c, InteractionFunction kernel) {
    std::vector<float> push(c.position.size(), -7), arrow(c.position.size(), -7);
    kernel(
        {reinterpret_cast<const float(*)[3]>(c.position.data()), c.charge.data(), c.charge.size(),
         c.strength, c.arrowScale},
        {reinterpret_cast<float(*)[3]>(push.data()), reinterpret_cast<float(*)[3]>(arrow.data())});
    return {push, arrow};
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(KernelIdentity, EveryKernelMatchesTheReferenceBitForBit) {
    std::mt19937 rng(2024);
    const std::vector<InteractionKernel>& kernels = interactionKernels();
    ASSERT_GE(kernels.size(), 2u);
    const float strengths[] = {10, 0, -35.5f, 1e-3f, 97.25f};
    for (const std::size_t count : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33, 100, 299, 300}) {
        for (int trial = 0; trial < 3; ++trial) {
            Case c = randomCase(count, rng);
            c.strength = strengths[(count + trial) % 5];
            c.arrowScale = trial == 2 ? -2.5f : 5.0f;
            const auto expected = run(c, interactReference);
            for (const InteractionKernel& kernel : kernels) {
                const auto actual = run(c, kernel.run);
                EXPECT_TRUE(sameBits(actual.first, expected.first))
                    << kernel.name << " pushes differ at count " << count;
                EXPECT_TRUE(sameBits(actual.second, expected.second))
                    << kernel.name << " arrows differ at count " << count;
            }
        }
    }
}

// Charges a sphere can be given by hand, from -5 to 5: 3 and 5 are not powers of two, so the
// shortcut kernels' range checks must send such a frame to the dividing kernels, and 0 (a
// neutral tracer) is let through them, adding a signed zero to every field. Every kernel still
// gives the reference's bits, at every count up to the most spheres there can be, with charges
// drawn from all of -5..5, from the powers of two and 0 alone, and with every charge 0.
TEST(KernelIdentity, EveryKernelMatchesTheReferenceWithTheChargesEditingGives) {
    std::mt19937 rng(35);
    const std::vector<std::vector<float>> chargeSets = {
        {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5}, {-4, -2, -1, 0, 1, 2, 4}, {0}, {3, -3, 5, -5}};
    for (const std::size_t count : {1, 2, 3, 16, 17, 33, 100, 299, 300}) {
        for (std::size_t set = 0; set < chargeSets.size(); ++set) {
            Case c = randomCase(count, rng);
            const std::vector<float>& charges = chargeSets[set];
            for (float& q : c.charge) {
                q = charges[rng() % charges.size()];
            }
            const auto expected = run(c, interactReference);
            for (const InteractionKernel& kernel : interactionKernels()) {
                const auto actual = run(c, kernel.run);
                EXPECT_TRUE(sameBits(actual.first, expected.first))
                    << kernel.name << " pushes differ at count " << count << ", charges " << set;
                EXPECT_TRUE(sameBits(actual.second, expected.second))
                    << kernel.name << " arrows differ at count " << count << ", charges " << set;
            }
        }
    }
}

// Cases made to reach the places where the shortcut kernels must leave the frame, or a pair, to
// the direct divisions, and the edges of the ranges where their shortcuts hold:
// - dividing each pair once: a quotient in the subnormal range from a tiny offset on one axis,
//   charges other than +-1 and +-2, coordinates of size 2^-77 and 2^10;
// - dividing from a reciprocal: coordinates of size 2^-40 (in) and 2^-41 (out), charges that
//   are not powers of two or beyond 2^-20..2^20, the closest pairs in its range and beyond;
// and coincident spheres.
TEST(KernelIdentity, EveryKernelMatchesTheReferenceWhereTheShortcutWouldRoundApart) {
    std::vector<Case> cases;
    for (const float offset :
         {1e-40f, -3e-41f, 1.4e-45f, 1e-37f, 1.2e-36f, 1e-30f, 0x1p-77f, -0x1p-77f, 0x1.8p-77f,
          0x1p-40f, -0x1.8p-40f, 0x1p-41f, 0x1.fffffep-41f}) {
        // Alone, the pair's tiny term is the whole field on that axis, so any rounding shows.
        for (const auto& [qa, qb] : {std::pair{2.0f, -2.0f}, {-1.0f, 2.0f}, {2.0f, 1.0f}}) {
            Case pair;
            pair.position = {0, 0, 0, 10, offset, 0};
            pair.charge = {qa, qb};
            cases.push_back(pair);
            pair.position = {1024, 0, -1024, -1024, offset, 1024};
            cases.push_back(pair);
        }
    }
    // Pairs as close as coordinates of the reciprocal's range can be (one step of 2^-63, so
    // r2 = 2^-126, the smallest normal float), and one step closer just outside it, alone and
    // among ordinary pairs in one block of lanes.
    for (const auto& [near, apart] : {std::pair{0x1p-40f, 0x1p-63f},
                                      {0x1p-40f, 0x1p-62f},
                                      {0x1p-40f, 0x1.8p-62f},
                                      {0x1p-41f, 0x1p-64f},
                                      {0x1p-20f, 0x1p-31f}}) {
        Case pair;
        pair.position = {near, near, near, near + apart, near, near};
        pair.charge = {1, -2};
        cases.push_back(pair);
        std::mt19937 rng(7);
        Case c = randomCase(37, rng);
        for (const int sphere : {5, 9}) {
            c.position[3 * sphere] = sphere == 5 ? near + apart : near;
            c.position[3 * sphere + 1] = near;
            c.position[3 * sphere + 2] = near;
        }
        cases.push_back(c);
    }
    for (const float odd :
         {3.0f, 0.5f, 0.0f, -7.0f, 1e30f, 4.0f, 0x1p20f, -0x1p-20f, 0x1p21f, 0x1p-21f, 1.5f}) {
        std::mt19937 rng(static_cast<unsigned>(odd * 10 + 100));
        Case c = randomCase(37, rng);
        c.charge[5] = odd;
        cases.push_back(c);
    }
    Case together; // every sphere on one point but the last
    for (int i = 0; i < 20; ++i) {
        together.position.insert(together.position.end(), {1, 2, 3});
        together.charge.push_back(i % 2 ? -1.0f : 2.0f);
    }
    together.position.insert(together.position.end(), {-1, 2, 3});
    together.charge.push_back(1);
    cases.push_back(together);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const auto expected = run(cases[index], interactReference);
        for (const InteractionKernel& kernel : interactionKernels()) {
            const auto actual = run(cases[index], kernel.run);
            EXPECT_TRUE(sameBits(actual.first, expected.first)) << kernel.name << " case " << index;
            EXPECT_TRUE(sameBits(actual.second, expected.second))
                << kernel.name << " case " << index;
        }
    }
}

// The kernels that form d / r2 from a reciprocal must still give the division's own bits where
// rounding is hardest: offsets whose quotient on one axis lies within 5e-8 of an ulp from a
// rounding midpoint (found by search). Alone with one other sphere, the pair's term is the
// whole field, and an arrow scale of 1 shows the field itself.
TEST(KernelIdentity, EveryKernelMatchesTheReferenceOnQuotientsNearestARoundingMidpoint) {
    const float offsets[][3] = {
        {0x1.63d73cp+5, -0x1.43f428p+5, -0x1.423c68p+4},
        {-0x1.3679ccp+5, 0x1.50a85p+4, -0x1.718698p+5},
        {0x1.8fc22p+4, 0x1.e2774p+0, 0x1.1c81f4p+5},
        {0x1.420ep+5, -0x1.e1762p+4, 0x1.195a7cp+5},
        {0x1.035ecp+2, 0x1.0f0dap+1, 0x1.5c7c3cp+5},
        {0x1.8df4dp+3, -0x1.22cee8p+3, -0x1.30f5cp+1},
        {0x1.1eb62p+4, -0x1.2f69ccp+5, 0x1.576184p+5},
        {-0x1.3ec26ep+5, -0x1.0436ep+4, 0x1.2f49p+1},
        {-0x1.9dce32p+4, 0x1.101dacp+5, -0x1.197f4p+2},
        {-0x1.12c286p+5, 0x1.9f59f8p+4, 0x1.80894p+1},
        {0x1.148954p+5, -0x1.3e8f7ap+4, -0x1.704838p+5},
        {-0x1.69083cp+5, -0x1.22bfd8p+5, -0x1.adc568p+3},
        {0x1.088088p+4, -0x1.21f1a6p+4, -0x1.1081ccp+5},
        {-0x1.3bd8bcp+4, 0x1.1c1068p+5, -0x1.9c729p+2},
        {0x1.00ab4cp+5, -0x1.ed4bc4p+4, 0x1.18ba58p+5},
        {0x1.35fe74p+5, -0x1.1baadcp+5, 0x1.2aa7b8p+4},
    };
    for (const auto& offset : offsets) {
        Case pair;
        pair.position = {0, 0, 0, offset[0], offset[1], offset[2]};
        pair.charge = {-2, 1};
        pair.arrowScale = 1;
        const auto expected = run(pair, interactReference);
        for (const InteractionKernel& kernel : interactionKernels()) {
            const auto actual = run(pair, kernel.run);
            EXPECT_TRUE(sameBits(actual.second, expected.second))
                << kernel.name << " at offset " << offset[0] << " " << offset[1] << " "
                << offset[2];
        }
    }
}

TEST(KernelIdentity, TheSimulationRunsAVectorisedKernel) {
    EXPECT_NE(fastestInteraction(), interactReference);
}

} // namespace

// The kernel is chosen by timing: every kernel but the reference is timed, the fastest is
// taken, and interact() runs it.
TEST(KernelChoice, EveryKernelIsTimedAndTheFastestIsTaken) {
    const KernelChoice choice = timeKernels(300, 5);
    ASSERT_EQ(choice.timings.size(), interactionKernels().size() - 1);
    for (const KernelTiming& timing : choice.timings) {
        EXPECT_NE(timing.kernel->run, interactReference);
        EXPECT_TRUE(std::isfinite(timing.nanosecondsPerPair) && timing.nanosecondsPerPair > 0)
            << timing.kernel->name;
        const double fastest =
            std::find_if(choice.timings.begin(), choice.timings.end(), [&](const KernelTiming& t) {
                return t.kernel == choice.fastest;
            })->nanosecondsPerPair;
        EXPECT_LE(fastest, timing.nanosecondsPerPair) << timing.kernel->name;
    }
    EXPECT_EQ(fastestInteraction(), measuredKernelChoice().fastest->run);
    // Helpers are taken only as all of them or none.
    for (const int threads : {1, 2, 4}) {
        for (const std::size_t spheres : {std::size_t{1}, std::size_t{300}}) {
            const int chosen = fasterThreadCount(interact, spheres, threads, 2);
            EXPECT_TRUE(chosen == 1 || chosen == threads) << threads << " " << spheres;
        }
    }
}
