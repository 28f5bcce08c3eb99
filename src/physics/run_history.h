#pragma once
// A run's history since its start (a fresh start, Restart or Open): the start, a log of every
// action with the frame it took effect at, and keyframes of the whole state every so many
// frames. Any earlier frame is made again exactly, from the nearest keyframe at or before it
// and the log; acting or playing from an earlier frame starts a new branch, and the future it
// dropped can be put back.
//
// Every change of the run between frames must come through record() (the orbit too, as
// orbitAction() of where it is going), or no seek can make it again.
//
// Frames are counted from the history's start: frame f is the run after f calls of runFrame()
// and every action logged at f (an action logged at f was taken after frame f ran, before
// frame f + 1).
//
// Keyframes are dense for recent frames and thin with age, so that an hour at 500 frames per
// second fits in about 64 MB and any frame is a short replay away. A keyframe leaves out the
// trails' points (megabytes at 300 spheres); they are drawn again by replaying from a keyframe
// more than a trail's longest length before the frame sought.
#include "run.h"
#include "run_action.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

struct LoggedAction {
    long long frame;
    RunAction action;
};

class RunHistory {
  public:
    // Keyframes every this many frames for the most recent `recentFrames`; beyond, the spacing
    // doubles each time the age doubles, up to `widestSpacing`. A seek replays at most one
    // spacing (and a trail's length when trails are on): at 300 spheres 30 to 55 us a frame.
    static constexpr long long keyframeSpacing = 256;
    static constexpr long long recentFrames = 1LL << 19; // over 10 minutes at 500 frames/s
    static constexpr long long widestSpacing = 8192;

    // What a branch dropped: the log and keyframes after `frame`, to be put back.
    struct Branch {
        long long frame = 0;
        long long lastFrame = 0;
        std::size_t keptActions = 0; // the log's entries before the dropped ones
        std::vector<LoggedAction> actions;
        std::map<long long, Run::Snapshot> keyframes;
        // The state of the history the branch was cut from (it can be put back only there, not
        // after another branch or a new beginning, unless those are undone first), and the
        // state putting it back returns to.
        unsigned long long serial = 0;
        unsigned long long serialBefore = 0;
    };

    // Observes `run`, which must outlive the history; begins at the run's present state.
    explicit RunHistory(Run& run);

    // A new history from the run's present state (after Restart or Open), frame 0.
    void begin();
    // A new history from the run's present state with a log already made (a run file opened):
    // its actions in frame order, each at 0..lastFrame. The run is put at frame 0, with the
    // actions logged there applied; later frames are reached by seeking, and every replay keeps
    // the keyframes due on its way, so seeking forward in steps fills the timeline.
    void beginWithLog(std::vector<LoggedAction> log, long long lastFrame);

    // Applies `action` to the run and logs it at the present frame. An action the run refused
    // changed nothing and is not logged. Behind the last frame, an accepted action first drops
    // the future (kept as droppedFuture()).
    bool record(const RunAction& action);
    // Call after each runFrame() of the run: counts the frame and keeps a keyframe when due.
    // Behind the last frame, playing on drops the future first, as acting does.
    void frameRan();

    long long frame() const { return frame_; }
    long long firstFrame() const { return 0; }
    long long lastFrame() const { return last_; }
    // Whether the run stands at an earlier frame, where acting or playing on starts a branch.
    bool behindLastFrame() const { return frame_ < last_; }

    // Puts the run exactly at `frame`, clamped to firstFrame()..lastFrame(). A step forward
    // within the history (paused, behind the last frame) is seek(frame() + 1), which runs one
    // frame on from the present; runFrame() and frameRan() there would start a branch.
    void seek(long long frame);
    // As seek(), with frame `frame` itself run and drawn by `drawer` (a frame's picture is
    // drawn while it runs), so that a view shows it: clamped to 1..lastFrame(), since frame 0
    // has no picture. Nothing when there is no frame yet.
    void seekDrawn(long long frame, FrameDrawer& drawer);

    // Takes back the actions logged since the log held `keptActions` entries, putting the run
    // back exactly as it was before them (an undo). Only actions of the present frame, with
    // nothing after it, can be taken back; otherwise false, and nothing changes.
    bool takeBack(std::size_t keptActions);

    // Puts a dropped future back and the run at the frame it branched from; returns the branch
    // it displaced, so that the undo can itself be undone. Nothing when the history has branched
    // or begun anew since `branch` was dropped.
    std::optional<Branch> restore(Branch branch);

    // Whether `branch` can be put back: the history is as it was cut, its later branches undone.
    bool fits(const Branch& branch) const {
        return branch.serial == serial_ && branch.keptActions <= log_.size();
    }

    // The future the last branch taken by record() or frameRan() dropped, handed over to
    // whoever undoes the branch (a step on an undo stack); restore() puts it back.
    std::optional<Branch> takeDroppedFuture() { return std::exchange(droppedFuture_, {}); }

    const Run& run() const { return run_; }
    const Run::Snapshot& start() const { return keyframes_.at(0); }
    const std::vector<LoggedAction>& log() const { return log_; }
    std::size_t keyframeCount() const { return keyframes_.size(); }
    // Bytes held by keyframes, the log and the dropped future, counted from what they hold.
    std::size_t bytes() const;

    // The keyframe spacing for frames `age` frames before the last.
    static long long spacingAt(long long age);

  private:
    // Behind the last frame, acting or playing on starts a new branch.
    void dropTheFuture();
    void keepKeyframe();
    bool keyframeDue(long long frame) const;
    void thinKeyframes();
    Branch cutAfter(long long frame, std::size_t keptActions);
    // The latest keyframe from which a replay to `target` makes every part of it exactly.
    long long keyframeFor(long long target) const;
    bool trailsSwitchedBetween(long long from, long long to) const;
    void replayTo(long long target);
    void applyLoggedAt(long long frame);

    Run& run_;
    std::map<long long, Run::Snapshot> keyframes_;
    std::vector<LoggedAction> log_;
    long long frame_ = 0;
    long long last_ = 0;
    // Which state of which history this is: unique across every history of the process, so a
    // branch of one never fits another.
    unsigned long long serial_ = 0;
    static unsigned long long newSerial();
    std::optional<Branch> droppedFuture_;
};
