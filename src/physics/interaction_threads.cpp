#include "interaction_threads.h"

namespace {

// Waits a moment: spinning first, since a frame's share takes microseconds, then giving the
// core away, so that more threads than cores (or a busy machine) do not starve each other.
void spinPause(unsigned& spins) {
    if (++spins < 4096) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    } else {
        std::this_thread::yield();
    }
}

} // namespace

InteractionThreads::InteractionThreads(int threads) {
    for (int part = 1; part < threads; ++part) {
        helpers_.emplace_back([this, part] { help(part); });
    }
}

InteractionThreads::~InteractionThreads() {
    stopping_.store(true, std::memory_order_release);
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

void InteractionThreads::run(InteractionFunction kernel, const InteractionInput& in,
                             const InteractionOutput& out) {
    if (helpers_.empty()) {
        kernel(in, out);
        return;
    }
    kernel_ = kernel;
    in_ = in;
    out_ = out;
    pending_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
    generation_.fetch_add(1, std::memory_order_release);
    runPart(0);
    unsigned spins = 0;
    while (pending_.load(std::memory_order_acquire) != 0) {
        spinPause(spins);
    }
}

void InteractionThreads::help(int part) {
    unsigned seen = 0;
    for (;;) {
        unsigned now = generation_.load(std::memory_order_acquire);
        unsigned spins = 0;
        while (now == seen) {
            if (stopping_.load(std::memory_order_acquire)) {
                return;
            }
            spinPause(spins);
            now = generation_.load(std::memory_order_acquire);
        }
        seen = now;
        runPart(part);
        pending_.fetch_sub(1, std::memory_order_release);
    }
}

void InteractionThreads::runPart(int part) {
    // Whole blocks of the widest lane count, shared out as evenly as they go.
    const std::size_t blocks = (in_.count + widestLanes - 1) / widestLanes;
    const std::size_t parts = static_cast<std::size_t>(threads());
    const std::size_t index = static_cast<std::size_t>(part);
    InteractionInput share = in_;
    share.first = blocks * index / parts * widestLanes;
    share.last = blocks * (index + 1) / parts * widestLanes;
    if (share.first < share.end()) {
        kernel_(share, out_);
    }
}
