#include "run_command.h"

#include "BrellumArena.h"

#include <QUndoStack>

RunCommand::RunCommand(BrellumArena* arena, RunEdit edit) : arena_(arena), edit_(std::move(edit)) {
    setText(edit_.text);
}

bool RunCommand::untouchedSince(unsigned long long stamp) const {
    return arena_->isPaused() && arena_->changeCount() == stamp;
}

void RunCommand::redo() {
    Run* run = arena_->run();
    if (run == nullptr) {
        return;
    }
    const bool exact = done_ && after_ && untouchedSince(undoneAt_);
    if (!done_ && (arena_->isPaused() || edit_.wholeRun)) {
        before_ = run->snapshot();
    }
    if (exact) {
        const Run::Snapshot after = *after_;
        arena_->applyToRun([&after](Run& r) { r.putBack(after); });
    } else {
        arena_->applyToRun(edit_.forward);
    }
    if (arena_->isPaused()) {
        after_ = run->snapshot();
    }
    done_ = true;
    doneAt_ = arena_->changeCount();
}

void RunCommand::undo() {
    Run* run = arena_->run();
    if (run == nullptr) {
        return;
    }
    if (before_ && (edit_.wholeRun || untouchedSince(doneAt_))) {
        const Run::Snapshot before = *before_;
        arena_->applyToRun([&before](Run& r) { r.putBack(before); });
    } else {
        arena_->applyToRun(edit_.backward);
    }
    undoneAt_ = arena_->changeCount();
}

bool RunCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const RunCommand*>(other);
    if (next->edit_.gesture != edit_.gesture || next->edit_.text != edit_.text) {
        return false;
    }
    // One step from where the first began to where the last left the run.
    edit_.forward = next->edit_.forward;
    after_ = next->after_;
    doneAt_ = next->doneAt_;
    return true;
}

void RunCommand::forgetSnapshots() {
    if (!edit_.wholeRun) {
        before_.reset();
        after_.reset();
    }
}

void RunCommand::forgetOldSnapshots(const QUndoStack& stack) {
    const auto forget = [](const QUndoCommand* command) {
        // The stack hands out its commands as const; a step's snapshots are its own cache.
        if (auto* step = dynamic_cast<RunCommand*>(const_cast<QUndoCommand*>(command))) {
            step->forgetSnapshots();
        }
    };
    for (int k = stack.count() - exactSteps - 1; k >= 0; --k) {
        const QUndoCommand* command = stack.command(k);
        forget(command);
        for (int child = 0; child < command->childCount(); ++child) {
            forget(command->child(child));
        }
    }
}
