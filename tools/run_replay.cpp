/*
 * Records script actions into the history once its frame reaches theirs.
 */
#include "run_replay.h"

RunReplay::RunReplay(Run& run, std::vector<LoggedAction> script)
    : history_(run), script_(std::move(script)) {
    actOnScript();
}

void RunReplay::frameRan() {
    history_.frameRan();
    actOnScript();
}

void RunReplay::actOnScript() {
    // Stops at the first action logged for a later frame.
    for (; next_ < script_.size() && script_[next_].frame <= history_.frame(); ++next_) {
        history_.record(script_[next_].action);
    }
}
