#pragma once
// A one-line progress bar on standard error for long runs: frames done, frames per second and
// the time left. Drawn only when standard error is a terminal, so logs and pipes stay clean.
#include <chrono>
#include <cstdio>

class ProgressBar {
  public:
    ProgressBar(long long total, bool wanted, std::FILE* terminal = stderr);
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar(); // ends the line it drew, if any

    // `done` frames so far; redrawn at most four times a second, from half a second in.
    void update(long long done);

  private:
    using Clock = std::chrono::steady_clock;
    long long total_;
    std::FILE* terminal_;
    bool shown_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_ = start_;
};
