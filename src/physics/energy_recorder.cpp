#include "energy_recorder.h"

#include <system_error>

RunEnergies EnergyRecorder::energiesOf(const Due& due) {
    return ::energiesOf(due.spheres, due.fieldAdjuster);
}

void EnergyRecorder::frameEnded(unsigned long long frame, const std::vector<QVSphere>& spheres,
                                float fieldAdjuster) {
    drawingEnded(); // a frame that ended without being drawn has its energies recorded first
    if (due_.has_value()) {
        const RunEnergies energies = energiesOf(*due_);
        history_.record(due_->frame, energies.kinetic, energies.potential);
    }
    due_ = Due{frame, spheres, fieldAdjuster};
}

void EnergyRecorder::drawingStarts() {
    if (!due_.has_value() || working_.valid()) {
        return;
    }
    try {
        working_ = std::async(std::launch::async, [due = *due_] { return energiesOf(due); });
    } catch (const std::system_error&) {
        return; // no thread to be had: worked out when next asked for
    }
    workingFrame_ = due_->frame;
    due_.reset();
}

void EnergyRecorder::drawingEnded() {
    if (working_.valid()) {
        const RunEnergies energies = working_.get();
        history_.record(workingFrame_, energies.kinetic, energies.potential);
    }
}

const EnergyHistory& EnergyRecorder::history() {
    drawingEnded();
    if (due_.has_value()) {
        const RunEnergies energies = energiesOf(*due_);
        history_.record(due_->frame, energies.kinetic, energies.potential);
        due_.reset();
    }
    return history_;
}

void EnergyRecorder::clear() {
    if (working_.valid()) {
        working_.wait();
        working_ = {};
    }
    due_.reset();
    history_.clear();
}
