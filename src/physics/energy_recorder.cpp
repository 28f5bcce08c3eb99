/*
 * Holds at most one frame's energies due and one being worked out on another thread. Each step
 * that records settles the worker's frame before the due one, so samples keep frame order.
 */
#include "energy_recorder.h"

#include "work_beside.h"

RunEnergies EnergyRecorder::energiesOf(const Due& due) {
    return ::energiesOf(due.spheres, due.fieldAdjuster);
}

void EnergyRecorder::frameEnded(unsigned long long frame, const std::vector<QVSphere>& spheres,
                                float fieldAdjuster) {
    drawingEnded(); // a frame that ended without being drawn has its energies recorded first
    recordDueNow();
    due_ = Due{frame, spheres, fieldAdjuster};
}

void EnergyRecorder::drawingStarts() {
    if (!due_.has_value() || working_.valid()) {
        return;
    }
    workingFrame_ = due_->frame;
    // The lambda owns the moved copy, so later frames cannot change the spheres it reads.
    working_ = startBeside([due = std::move(*due_)] { return energiesOf(due); });
    due_.reset();
}

void EnergyRecorder::drawingEnded() {
    if (working_.valid()) {
        // get() waits for the worker and leaves the future invalid, so each result is recorded
        // once.
        record(workingFrame_, working_.get());
    }
}

const EnergyHistory& EnergyRecorder::history() {
    drawingEnded();
    recordDueNow();
    return history_;
}

void EnergyRecorder::clear() {
    if (working_.valid()) {
        // The result is waited for and dropped, so no worker's sample reaches the cleared history.
        working_.wait();
        working_ = {};
    }
    due_.reset();
    history_.clear();
}

void EnergyRecorder::recordDueNow() {
    if (due_.has_value()) {
        record(due_->frame, energiesOf(*due_));
        due_.reset();
    }
}

void EnergyRecorder::record(unsigned long long frame, const RunEnergies& energies) {
    history_.record(frame, energies.kinetic, energies.potential);
}
