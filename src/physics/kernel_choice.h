#pragma once
// Which exact kernel is fastest depends on the processor: on one the 16-lane kernel that
// refines reciprocals wins, on another the 16-lane one that divides every term, by a third
// either way. So the choice is measured on this processor, not assumed: every kernel it has
// is timed on the same frame of spheres, in turns, and the fastest is taken. All of them give
// the same numbers bit for bit, so the choice changes only the speed.
#include "interaction.h"

#include <cstddef>
#include <vector>

struct KernelTiming {
    const InteractionKernel* kernel;
    double nanosecondsPerPair; // the best of its turns
};

struct KernelChoice {
    const InteractionKernel* fastest;
    std::vector<KernelTiming> timings; // every kernel timed, in interactionKernels() order
};

// Times every kernel but the reference (when there is another) on a frame of `spheres` spheres
// spread through the box, in turns until about `budgetMilliseconds` have passed.
KernelChoice timeKernels(std::size_t spheres, double budgetMilliseconds);

// The choice interact() runs with, made at its first use: a frame of 300 spheres, ~20 ms.
const KernelChoice& measuredKernelChoice();

// Whether `threads` threads (this one and helpers) run `kernel` faster than this thread alone
// on a frame of `spheres` spheres: helpers pay for hundreds of spheres, not for a few. Returns
// `threads` or 1, timed in turns for about `budgetMilliseconds`.
int fasterThreadCount(InteractionFunction kernel, std::size_t spheres, int threads,
                      double budgetMilliseconds);
