#pragma once
// A run played by a script of actions, each at its frame, with its history logging them: what
// the history and run-file tests replay, seek and write.
#include "run_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using RunScript = std::multimap<long long, RunAction>;

// Runs frames 1 to `frames` (frame 0 is the start), recording the script's actions of each frame
// after it ran; `afterFrame`, when given, sees the run at every frame once its actions are in.
inline void playScript(Run& run, RunHistory& history, const RunScript& script, long long frames,
                       const std::function<void(long long frame)>& afterFrame = {}) {
    for (long long frame = 0; frame <= frames; ++frame) {
        if (frame > 0) {
            run.runFrame();
            history.frameRan();
        }
        const auto [first, end] = script.equal_range(frame);
        for (auto it = first; it != end; ++it) {
            EXPECT_TRUE(history.record(it->second)) << "frame " << frame;
        }
        if (afterFrame) {
            afterFrame(frame);
        }
    }
}
