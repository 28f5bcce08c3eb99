// Races on purpose, for the ThreadSanitizer pass to prove that it still finds a data race with
// the options and suppressions it runs under. Not a test of the suite: scripts/run-tests runs it
// once and expects the report and a failed exit.
#include <cstdio>
#include <thread>

namespace {

// Written by two threads with nothing ordering the writes: a data race.
long counter = 0;

void count() {
    for (int i = 0; i < 1000; ++i) {
        counter = counter + 1;
    }
}

} // namespace

int main() {
    std::thread other(count);
    count();
    other.join();
    std::printf("%ld\n", counter);
    return 0;
}
