#include "run_history.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace {

// Where the entries logged after `frame` begin.
std::vector<LoggedAction>::const_iterator firstAfter(const std::vector<LoggedAction>& log,
                                                     long long frame) {
    return std::upper_bound(log.begin(), log.end(), frame,
                            [](long long f, const LoggedAction& entry) { return f < entry.frame; });
}

std::vector<LoggedAction>::const_iterator firstAt(const std::vector<LoggedAction>& log,
                                                  long long frame) {
    return std::lower_bound(log.begin(), log.end(), frame,
                            [](const LoggedAction& entry, long long f) { return entry.frame < f; });
}

std::size_t snapshotBytes(const Run::Snapshot& state) {
    const Trails& trails = state.trails;
    // A map node: the entry and its links.
    return sizeof(std::pair<const long long, Run::Snapshot>) + 4 * sizeof(void*) +
           state.sim.sphereArray.capacity() * sizeof(QVSphere) +
           trails.spheres() * static_cast<std::size_t>(trails.length()) * sizeof(TrailPoint);
}

} // namespace

unsigned long long RunHistory::newSerial() {
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

RunHistory::RunHistory(Run& run) : run_(run) {
    begin();
}

void RunHistory::begin() {
    keyframes_.clear();
    log_.clear();
    droppedFuture_.reset();
    frame_ = 0;
    last_ = 0;
    serial_ = newSerial();
    // The start keeps its trails whole: there is nothing before it to draw them again from.
    Run::Snapshot start = run_.snapshot();
    start.sim.threads.reset();
    keyframes_.emplace(0, std::move(start));
}

void RunHistory::beginWithLog(std::vector<LoggedAction> log, long long lastFrame) {
    begin();
    log_ = std::move(log);
    last_ = std::max(lastFrame, log_.empty() ? 0 : log_.back().frame);
    applyLoggedAt(0);
}

bool RunHistory::record(const RunAction& action) {
    if (!apply(action, run_)) {
        return false;
    }
    dropTheFuture();
    log_.push_back({frame_, action});
    return true;
}

void RunHistory::frameRan() {
    dropTheFuture();
    ++frame_;
    last_ = frame_;
    if (frame_ % keyframeSpacing == 0) {
        keepKeyframe();
        thinKeyframes();
    }
}

void RunHistory::dropTheFuture() {
    if (behindLastFrame()) {
        droppedFuture_ =
            cutAfter(frame_, static_cast<std::size_t>(firstAfter(log_, frame_) - log_.begin()));
    }
}

bool RunHistory::keyframeDue(long long frame) const {
    return frame % spacingAt(last_ - frame) == 0 && !keyframes_.contains(frame);
}

long long RunHistory::spacingAt(long long age) {
    long long spacing = keyframeSpacing;
    for (long long band = recentFrames; age >= band && spacing < widestSpacing; band *= 2) {
        spacing *= 2;
    }
    return spacing;
}

void RunHistory::keepKeyframe() {
    Run::Snapshot state = run_.snapshotWithoutTrailPoints();
    // A keyframe must not keep the run's helper threads alive.
    state.sim.threads.reset();
    keyframes_.insert_or_assign(frame_, std::move(state));
}

void RunHistory::thinKeyframes() {
    // A keyframe off the spacing of its age is never on it again: the spacing only grows with
    // age, and each spacing is a multiple of the one before.
    for (auto it = std::next(keyframes_.begin()); it != keyframes_.end();) {
        it = it->first % spacingAt(last_ - it->first) == 0 ? std::next(it) : keyframes_.erase(it);
    }
}

void RunHistory::seek(long long frame) {
    const long long target = std::clamp(frame, firstFrame(), last_);
    if (target == frame_) {
        return;
    }
    const long long from = keyframeFor(target);
    // Running on from the present is exact too, and shorter when it lies between.
    if (frame_ < from || frame_ > target) {
        run_.putBack(keyframes_.at(from));
        frame_ = from;
        applyLoggedAt(from);
    }
    replayTo(target);
}

void RunHistory::seekDrawn(long long frame, FrameDrawer& drawer) {
    if (last_ < 1) {
        return;
    }
    const long long target = std::clamp(frame, 1LL, last_);
    seek(target - 1);
    run_.runFrame(&drawer);
    ++frame_;
    if (frame_ % keyframeSpacing == 0 && keyframeDue(frame_)) {
        keepKeyframe();
    }
    applyLoggedAt(frame_);
}

bool RunHistory::takeBack(std::size_t keptActions) {
    if (keptActions > log_.size() || frame_ != last_ ||
        std::any_of(log_.begin() + static_cast<std::ptrdiff_t>(keptActions), log_.end(),
                    [this](const LoggedAction& entry) { return entry.frame != frame_; })) {
        return false;
    }
    log_.erase(log_.begin() + static_cast<std::ptrdiff_t>(keptActions), log_.end());
    // The run is made again up to the present frame, without the actions taken back.
    const long long target = frame_;
    const long long from = keyframeFor(target);
    run_.putBack(keyframes_.at(from));
    frame_ = from;
    applyLoggedAt(from);
    replayTo(target);
    return true;
}

long long RunHistory::keyframeFor(long long target) const {
    auto it = keyframes_.upper_bound(target);
    while (true) {
        --it;
        const long long from = it->first;
        // A keyframe without trail points serves when the trails were off, when they start
        // afresh before `target`, or when every point they hold at `target` is drawn by the
        // replay, the first one's break before it included.
        if (from == 0 || !it->second.trailsOn || target - from > Trails::maxLength ||
            trailsSwitchedBetween(from, target)) {
            return from;
        }
    }
}

bool RunHistory::trailsSwitchedBetween(long long from, long long to) const {
    const auto end = firstAfter(log_, to);
    return std::any_of(firstAt(log_, from), end, [](const LoggedAction& entry) {
        return std::holds_alternative<run_actions::TrailsOn>(entry.action);
    });
}

void RunHistory::replayTo(long long target) {
    while (frame_ < target) {
        run_.runFrame();
        ++frame_;
        // Frames of an opened run, or of an older stretch a branch thinned, are kept on the way.
        if (frame_ % keyframeSpacing == 0 && keyframeDue(frame_)) {
            keepKeyframe();
        }
        applyLoggedAt(frame_);
    }
}

void RunHistory::applyLoggedAt(long long frame) {
    const auto end = firstAfter(log_, frame);
    for (auto it = firstAt(log_, frame); it != end; ++it) {
        apply(it->action, run_);
    }
}

RunHistory::Branch RunHistory::cutAfter(long long frame, std::size_t keptActions) {
    Branch dropped;
    dropped.frame = frame;
    dropped.lastFrame = last_;
    dropped.keptActions = keptActions;
    const auto kept = log_.begin() + static_cast<std::ptrdiff_t>(keptActions);
    dropped.actions.assign(std::make_move_iterator(kept), std::make_move_iterator(log_.end()));
    log_.erase(kept, log_.end());
    auto after = keyframes_.upper_bound(frame);
    while (after != keyframes_.end()) {
        auto node = keyframes_.extract(after++);
        dropped.keyframes.insert(std::move(node));
    }
    last_ = frame;
    dropped.serialBefore = serial_;
    serial_ = newSerial();
    dropped.serial = serial_;
    return dropped;
}

std::optional<RunHistory::Branch> RunHistory::restore(Branch branch) {
    if (!fits(branch)) {
        return std::nullopt;
    }
    Branch displaced = cutAfter(branch.frame, branch.keptActions);
    // Back to the state the branch was cut from; the displaced branch can be put back there,
    // returning to the state this one was cut into.
    serial_ = branch.serialBefore;
    displaced.serial = branch.serialBefore;
    displaced.serialBefore = branch.serial;
    log_.insert(log_.end(), std::make_move_iterator(branch.actions.begin()),
                std::make_move_iterator(branch.actions.end()));
    keyframes_.merge(branch.keyframes);
    last_ = branch.lastFrame;
    // The run stood in the displaced branch: it is put back from a keyframe.
    const long long from = keyframeFor(branch.frame);
    run_.putBack(keyframes_.at(from));
    frame_ = from;
    applyLoggedAt(from);
    replayTo(branch.frame);
    return displaced;
}

std::size_t RunHistory::bytes() const {
    std::size_t total = log_.capacity() * sizeof(LoggedAction);
    for (const auto& [frame, state] : keyframes_) {
        total += snapshotBytes(state);
    }
    if (droppedFuture_) {
        total += droppedFuture_->actions.capacity() * sizeof(LoggedAction);
        for (const auto& [frame, state] : droppedFuture_->keyframes) {
            total += snapshotBytes(state);
        }
    }
    return total;
}
