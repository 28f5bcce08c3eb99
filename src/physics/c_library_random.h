#pragma once
// The sequence that the C library's random() and rand() give a program that never seeds them,
// held as a value of its own. On glibc both functions draw from one hidden state, so every
// chase pick would use up a number of the charge sequence; the simulation holds one of these
// for charges and another for chase picks, each starting where an unseeded program starts.
//
// This is glibc's default generator (TYPE_3): an additive lagged Fibonacci sequence over 31
// words, r[i] = r[i-3] + r[i-31] (mod 2^32), each output r[i] >> 1, seeded with 1 by the
// minimal standard generator and run 310 steps before the first output.
#include <array>
#include <cstdint>

class CLibraryRandom {
  public:
    static constexpr int degree = 31;    // words of state
    static constexpr int separation = 3; // distance between the two taps

    // The state of an unseeded program (seed 1).
    CLibraryRandom() { seed(1); }

    // The next number, 0 to 2^31 - 1, as random() hands it out; rand() gives the same draw.
    long random() { return next(); }
    int rand() { return static_cast<int>(next()); }

    // The whole state, for saving a run and resuming it exactly.
    struct State {
        std::array<std::int32_t, degree> words;
        int front; // the tap that receives the sum
        int rear;  // the other tap
        bool operator==(const State&) const = default;
    };
    const State& state() const { return state_; }
    // False (and nothing changed) when the taps are not `separation` apart inside the words.
    bool setState(const State& state);

    bool operator==(const CLibraryRandom&) const = default;

  private:
    void seed(std::uint32_t value);
    std::int32_t next();

    State state_{};
};
