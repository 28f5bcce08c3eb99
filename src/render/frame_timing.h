#pragma once
// Where a frame's time goes, summed over every frame the arena has run. The window's status
// readout and the frame benchmark both read it, as differences between two readings.
#include <chrono>

struct FrameTiming {
    double cameraAndBox = 0; // seconds: clear, camera, box outline
    double interaction = 0;  // pushes and arrows
    double drawing = 0;      // every sphere and its arrow
    double motion = 0;       // one step for every sphere
    double present = 0;      // the buffer swap
    double recording = 0;    // reading the picture for a video and handing it over
    unsigned long long frames = 0;
    unsigned long long steps = 0; // physics steps; more than frames when a frame runs several

    double total() const {
        return cameraAndBox + interaction + drawing + motion + present + recording;
    }
};

// Times consecutive phases: each lap adds the time since the previous one to a phase.
class PhaseClock {
  public:
    void lap(double& phase) {
        const auto now = std::chrono::steady_clock::now();
        phase += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};
