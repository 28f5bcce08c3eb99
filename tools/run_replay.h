#pragma once
// brellum-sim's history: a run file's actions done again at their frames, and everything the
// run does logged, so that the run it made can be saved as a run file (--save-run).
#include "run_file.h"
#include "run_history.h"

#include <vector>

class RunReplay {
  public:
    // Begins the history at the run's present state and does the actions of `script` logged at
    // frame 0.
    RunReplay(Run& run, std::vector<LoggedAction> script);

    // An action of brellum-sim's own (a command-line option), done and logged now.
    void act(const RunAction& action) { history_.record(action); }
    // Call after each frame the run ran: counts it and does the script's actions at it.
    void frameRan();

    RunRecording recording(const std::string& title, const std::string& notes) const {
        return recordingOf(history_, title, notes);
    }

  private:
    void actOnScript();

    RunHistory history_;
    std::vector<LoggedAction> script_;
    std::size_t next_ = 0;
};
