#pragma once
// An interaction kernel run on several threads at once, each working out the pushes and arrows
// of its own share of the spheres. Every sphere's field is still summed by one thread, over all
// the others in index order, so the numbers are those of a single thread, bit for bit.
//
// The helper threads wait by spinning, so that a frame of tens of microseconds is not spent
// waking them: this is for brellum-sim, which has the processor to itself, not for the
// window, whose software GL needs the other core.
#include "interaction.h"

#include <atomic>
#include <thread>
#include <vector>

class InteractionThreads {
  public:
    // `threads` in all, this one included; 1 runs the kernel here alone.
    explicit InteractionThreads(int threads);
    ~InteractionThreads();
    InteractionThreads(const InteractionThreads&) = delete;
    InteractionThreads& operator=(const InteractionThreads&) = delete;

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    // Runs `kernel` over every sphere of `in`, split into shares of whole 16-sphere blocks.
    void run(InteractionFunction kernel, const InteractionInput& in, const InteractionOutput& out);

  private:
    void help(int part);
    void runPart(int part);

    std::vector<std::thread> helpers_;
    std::atomic<unsigned> generation_{0};
    std::atomic<int> pending_{0};
    std::atomic<bool> stopping_{false};
    InteractionFunction kernel_ = nullptr;
    InteractionInput in_{};
    InteractionOutput out_{};
};
