/*
 * Carries out one user change on the arena's run and history for Qt's undo stack. Each redo or
 * undo takes one of three routes: swapping the whole run and history for a new start, swapping a
 * dropped branch back in, or recording actions at the last frame. A paused undo with no change
 * since first tries to take the logged actions back exactly.
 */
#include "run_command.h"

#include "BrellumArena.h"

RunCommand::RunCommand(BrellumArena* arena, RunEdit edit) : arena_(arena), edit_(std::move(edit)) {
    setText(edit_.text);
}

// Starts as done and already pushed, so the stack's first redo only clears pushedDone_.
RunCommand::RunCommand(BrellumArena* arena, const QString& text, RunHistory::Branch dropped)
    : arena_(arena), done_(true), pushedDone_(true), branch_(std::move(dropped)) {
    edit_.text = text;
    setText(text);
}

void RunCommand::act(const RunActions& actions) {
    RunHistory* history = arena_->history();
    if (history == nullptr) {
        return;
    }
    // takeBack returns the log to this length.
    loggedBefore_ = history->log().size();
    const bool behind = history->behindLastFrame();
    arena_->record(actions);
    if (behind) {
        branch_ = history->takeDroppedFuture();
    }
}

void RunCommand::goToLastFrame() {
    const RunHistory* history = arena_->history();
    if (history != nullptr && history->behindLastFrame()) {
        arena_->seekFrame(history->lastFrame());
    }
}

bool RunCommand::swapBranch() {
    if (!branch_) {
        return false;
    }
    std::optional<RunHistory::Branch> displaced = arena_->restoreBranch(std::move(*branch_));
    branch_ = std::move(displaced);
    return branch_.has_value();
}

void RunCommand::swapWholeRun() {
    arena_->swapWholeRun(*otherRun_, otherHistory_);
}

void RunCommand::redo() {
    if (arena_->run() == nullptr) {
        return;
    }
    if (edit_.newStart) {
        if (!done_) {
            // The first redo of a new start snapshots the run and starts afresh; every later redo
            // or undo swaps the two runs.
            otherRun_ = arena_->run()->snapshot();
            otherHistory_ = arena_->startAfresh(edit_);
        } else {
            swapWholeRun();
        }
    } else if (!done_) {
        act(edit_.forward);
    } else if (pushedDone_) {
        pushedDone_ = false; // the stack's first redo of a branch already taken
    } else if (!swapBranch()) {
        goToLastFrame();
        act(edit_.forward);
    }
    done_ = true;
    doneAt_ = arena_->changeCount();
}

void RunCommand::undo() {
    if (arena_->run() == nullptr) {
        return;
    }
    if (edit_.newStart) {
        swapWholeRun();
    } else if (swapBranch()) {
        // The future the change dropped is back, and the run where the change was made.
    } else if (!edit_.forward.empty()) {
        goToLastFrame();
        if (arena_->isPaused() && arena_->changeCount() == doneAt_ &&
            arena_->takeBack(loggedBefore_)) {
            // Exactly as before the change.
        } else if (edit_.backward) {
            act(edit_.backward(*arena_->run()));
        }
    }
    doneAt_ = 0;
}

bool RunCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const RunCommand*>(other);
    // Merging stops at a command holding a dropped branch. loggedBefore_ stays the first
    // command's, so a paused undo takes back the whole gesture.
    if (next->edit_.gesture != edit_.gesture || next->edit_.text != edit_.text || next->branch_) {
        return false;
    }
    // One step from where the first began to where the last left the run.
    edit_.forward = next->edit_.forward;
    doneAt_ = next->doneAt_;
    return true;
}
