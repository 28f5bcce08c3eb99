/*
 * Builds and steps the 31-word additive state and checks restored ones: seed fills the words from
 * the minimal standard generator, and next adds the rear word into the front one, moving both taps
 * one place.
 */
#include "c_library_random.h"

void CLibraryRandom::seed(std::uint32_t value) {
    // A zero seed would make every word, and so every output, zero.
    std::int32_t word = static_cast<std::int32_t>(value == 0 ? 1 : value);
    state_.words[0] = word;
    for (int i = 1; i < degree; ++i) {
        // 16807 * word mod (2^31 - 1), without overflowing 31 bits (Schrage's method).
        const std::int32_t hi = word / 127773;
        const std::int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) {
            word += 2147483647;
        }
        state_.words[static_cast<std::size_t>(i)] = word;
    }
    state_.front = separation;
    state_.rear = 0;
    for (int discard = 0; discard < 10 * degree; ++discard) {
        next();
    }
}

std::int32_t CLibraryRandom::next() {
    std::int32_t& front = state_.words[static_cast<std::size_t>(state_.front)];
    const std::uint32_t sum =
        static_cast<std::uint32_t>(front) +
        static_cast<std::uint32_t>(state_.words[static_cast<std::size_t>(state_.rear)]);
    front = static_cast<std::int32_t>(sum);
    state_.front = (state_.front + 1) % degree;
    state_.rear = (state_.rear + 1) % degree;
    // The top 31 bits of the 32-bit sum, so 0 to 2^31 - 1.
    return static_cast<std::int32_t>(sum >> 1);
}

bool CLibraryRandom::setState(const State& state) {
    const bool tapsInside =
        state.front >= 0 && state.front < degree && state.rear >= 0 && state.rear < degree;
    // For example front 1 and rear 29 give (1 - 29 + 31) % 31 = 3, which is accepted.
    if (!tapsInside || (state.front - state.rear + degree) % degree != separation) {
        return false;
    }
    state_ = state;
    return true;
}
