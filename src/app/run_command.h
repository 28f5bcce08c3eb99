#pragma once
// One change of the user's to the run, on Qt's undo stack: a control moved, a sphere placed,
// moved, changed or deleted, a scene opened, a restart, a branch of the run's history.
//
// A change is a list of the run's actions, logged in the run's history like every other. While
// paused, with nothing else done to the run since, Undo takes the actions back, which makes the
// run exactly as it was before them; otherwise (frames have run or other changes were made
// since) Undo makes the change's own part undone as the run now is (a value set back, a sphere
// put back at its index with its state at deletion). A change made at an earlier frame starts a
// new branch: its Undo puts the future it dropped back, and Redo the branch again.
#include "run.h"
#include "run_action.h"
#include "run_history.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BrellumArena;

using RunActions = std::vector<RunAction>;

struct RunEdit {
    QString text;       // what Undo and Redo name
    RunActions forward; // the change
    // Its own part undone, on the run as it is then.
    std::function<RunActions(const Run&)> backward = {};
    // Changes with the same key one after another are one step: a slider's drag, a sphere's.
    int gesture = -1;
    // A change of the whole run (opening a scene, restarting) puts the run in a new start and
    // begins a new history instead; its Undo brings the run before it back, history and all,
    // and its Redo the new one, as each was left.
    std::function<void(Run&)> newStart = {};
    // With a new start: a log already made (a run file opened) and its last frame.
    std::vector<LoggedAction> startLog = {};
    long long startLastFrame = 0;
};

class RunCommand : public QUndoCommand {
  public:
    RunCommand(BrellumArena* arena, RunEdit edit);
    // A branch taken by playing on from an earlier frame: the future it dropped.
    RunCommand(BrellumArena* arena, const QString& text, RunHistory::Branch dropped);

    void redo() override;
    void undo() override;
    int id() const override { return edit_.gesture >= 0 ? mergeableId : -1; }
    bool mergeWith(const QUndoCommand* other) override;

    static constexpr int mergeableId = 1;

  private:
    // Records actions, keeping the future they dropped when made at an earlier frame.
    void act(const RunActions& actions);
    // A change undone or made again by its own part applies to the run as it stands at its
    // last frame, where the change was made, not to an earlier frame the view shows.
    void goToLastFrame();
    // Puts the kept branch back, keeping the one it displaces; false when it no longer fits.
    bool swapBranch();
    void swapWholeRun();

    BrellumArena* arena_;
    RunEdit edit_;
    bool done_ = false;
    // A branch taken by playing on is made before its step is pushed.
    bool pushedDone_ = false;
    std::size_t loggedBefore_ = 0;  // the log's length before the change
    unsigned long long doneAt_ = 0; // the arena's change count after the change was made
    std::optional<RunHistory::Branch> branch_;
    // A whole run's change: the run on the other side of it, and its history.
    std::optional<Run::Snapshot> otherRun_;
    std::unique_ptr<RunHistory> otherHistory_;
};
