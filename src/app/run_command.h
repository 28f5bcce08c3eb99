#pragma once
// One change of the user's to the run, on Qt's undo stack: a control moved, a sphere placed,
// moved, changed or deleted, a scene opened, a restart.
//
// While paused, with nothing else done to the run since, Undo puts the run back exactly as it
// was before the change and Redo exactly as after it (whole snapshots of the run). Otherwise,
// when frames have run or other changes were made since, Undo reverts only the change's own
// part on the run as it now is (a value set back, a sphere put back at its index with its state
// at deletion), and Redo makes the change again.
#include "run.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

class BrellumArena;

using RunChange = std::function<void(Run&)>;

struct RunEdit {
    QString text;       // what Undo and Redo name
    RunChange forward;  // the change
    RunChange backward; // its own part undone, on the run as it is then
    // Changes with the same key one after another are one step: a slider's drag, a sphere's.
    int gesture = -1;
    // The whole run is the change's part (opening a scene, restarting): its undo always puts
    // the run back as it was.
    bool wholeRun = false;
};

class RunCommand : public QUndoCommand {
  public:
    RunCommand(BrellumArena* arena, RunEdit edit);

    void redo() override;
    void undo() override;
    int id() const override { return edit_.gesture >= 0 ? mergeableId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

    static constexpr int mergeableId = 1;
    // Steps this far back or more keep no snapshots: their undo and redo are by their own
    // part. A paused step's two snapshots are megabytes with long trails at 300 spheres.
    static constexpr int exactSteps = 10;
    // Lets go of the snapshots of a step that is no longer among the last exactSteps (a whole
    // run's change keeps its own: it has no other undo).
    void forgetSnapshots();
    // forgetSnapshots for every step of `stack` (and within its macros) before the last
    // exactSteps.
    static void forgetOldSnapshots(const class QUndoStack& stack);

  private:
    // Whether the run is exactly as this command last left it, and paused.
    bool untouchedSince(unsigned long long stamp) const;

    BrellumArena* arena_;
    RunEdit edit_;
    std::optional<Run::Snapshot> before_;
    std::optional<Run::Snapshot> after_;
    unsigned long long doneAt_ = 0;   // the arena's change count after the change was made
    unsigned long long undoneAt_ = 0; // ... and after it was undone
    bool done_ = false;
};
