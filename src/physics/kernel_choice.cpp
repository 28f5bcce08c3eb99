#include "kernel_choice.h"

#include "interaction_threads.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

// A frame like a run's: spheres spread through the box by a fixed sequence, charges of both
// signs, the starting tuning values.
struct TimingFrame {
    explicit TimingFrame(std::size_t spheres)
        : position(spheres), charge(spheres), push(spheres), arrow(spheres) {
        unsigned state = 12345;
        const auto next = [&state] {
            state = state * 1103515245u + 12345u;
            return static_cast<float>((state >> 8) % 9000u) / 100.0f - 45.0f;
        };
        for (std::size_t i = 0; i < spheres; ++i) {
            position[i] = {next(), next(), next()};
            charge[i] = (i % 3 == 0) ? -1.0f : 1.0f;
        }
    }
    InteractionInput input() const {
        return {reinterpret_cast<const float(*)[3]>(position.data()), charge.data(),
                position.size(), 10.0f, 5.0f};
    }
    InteractionOutput output() {
        return {reinterpret_cast<float(*)[3]>(push.data()),
                reinterpret_cast<float(*)[3]>(arrow.data())};
    }

    std::vector<std::array<float, 3>> position;
    std::vector<float> charge;
    std::vector<std::array<float, 3>> push;
    std::vector<std::array<float, 3>> arrow;
};

double secondsOf(InteractionFunction kernel, TimingFrame& frame, int calls,
                 InteractionThreads* helpers = nullptr) {
    const InteractionInput in = frame.input();
    const InteractionOutput out = frame.output();
    const Clock::time_point start = Clock::now();
    for (int call = 0; call < calls; ++call) {
        if (helpers != nullptr) {
            helpers->run(kernel, in, out);
        } else {
            kernel(in, out);
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Clock::time_point after(double milliseconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double, std::milli>(milliseconds));
}

} // namespace

KernelChoice timeKernels(std::size_t spheres, double budgetMilliseconds) {
    KernelChoice choice{nullptr, {}};
    const std::vector<InteractionKernel>& kernels = interactionKernels();
    for (const InteractionKernel& kernel : kernels) {
        // The reference is what the others must match, never a contender beside them.
        if (kernels.size() == 1 || kernel.run != interactReference) {
            choice.timings.push_back({&kernel, std::numeric_limits<double>::infinity()});
        }
    }
    TimingFrame frame(std::max<std::size_t>(spheres, 2));
    const double pairs =
        static_cast<double>(frame.position.size()) * static_cast<double>(frame.position.size() - 1);
    constexpr int callsPerTurn = 4;
    const Clock::time_point deadline = after(budgetMilliseconds);
    // In turns, so that a busy moment of the machine falls on every kernel alike; each keeps
    // its best turn. At least three turns, however long they take.
    for (int turn = 0; turn < 3 || Clock::now() < deadline; ++turn) {
        for (KernelTiming& timing : choice.timings) {
            const double seconds = secondsOf(timing.kernel->run, frame, callsPerTurn);
            timing.nanosecondsPerPair =
                std::min(timing.nanosecondsPerPair, seconds * 1e9 / (pairs * callsPerTurn));
        }
    }
    choice.fastest = std::min_element(choice.timings.begin(), choice.timings.end(),
                                      [](const KernelTiming& a, const KernelTiming& b) {
                                          return a.nanosecondsPerPair < b.nanosecondsPerPair;
                                      })
                         ->kernel;
    return choice;
}

const KernelChoice& measuredKernelChoice() {
    static const KernelChoice choice = timeKernels(300, 20);
    return choice;
}

int fasterThreadCount(InteractionFunction kernel, std::size_t spheres, int threads,
                      double budgetMilliseconds) {
    if (threads <= 1) {
        return 1;
    }
    InteractionThreads helpers(threads);
    TimingFrame frame(std::max<std::size_t>(spheres, 1));
    double alone = std::numeric_limits<double>::infinity();
    double shared = alone;
    const Clock::time_point deadline = after(budgetMilliseconds);
    for (int turn = 0; turn < 3 || Clock::now() < deadline; ++turn) {
        alone = std::min(alone, secondsOf(kernel, frame, 4));
        shared = std::min(shared, secondsOf(kernel, frame, 4, &helpers));
    }
    return shared < alone ? threads : 1;
}
