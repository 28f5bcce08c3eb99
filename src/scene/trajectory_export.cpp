/*
 * Writes a chosen stretch of a run's history to a trajectory file by seeking the history to each
 * chosen frame and adding its simulation, then commits the file and returns the history to the
 * frame it stood at, whether or not the write succeeded.
 */
#include "trajectory_export.h"

#include "classic_numbers.h"
#include "trajectory_file.h"

#include <algorithm>

bool exportTrajectory(RunHistory& history, const std::string& path, long long first, long long last,
                      long long every, std::string& error) {
    const ClassicNumbers numbers;
    const long long from = std::clamp(first, history.firstFrame(), history.lastFrame());
    const long long to = std::clamp(last, from, history.lastFrame());
    const long long step = std::max(every, 1LL);
    const long long present = history.frame();
    TrajectoryFile file(path);
    // A file that could not be opened skips the loop and the commit, and its reason is passed on.
    bool written = file.error().empty();
    // Each seek runs on from the frame before, so the whole stretch is replayed once.
    for (long long frame = from; written && frame <= to;
         frame = frame == to ? to + 1 : std::min(frame + step, to)) {
        history.seek(frame);
        written = file.addFrame(history.run().sim);
    }
    written = written && file.finish();
    history.seek(present);
    if (!written) {
        error = file.error();
    }
    return written;
}
