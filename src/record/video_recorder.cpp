#include "video_recorder.h"

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Below the drawing's priority, the encoder takes the processor time that the drawing leaves
// idle (the software rasteriser's threads wait for the frame's geometry) instead of taking it
// from the drawing. It cannot fall behind for long: a full queue makes add() wait, and the
// drawing with it.
void giveWayToDrawing() {
    constexpr int lowerPriority = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lowerPriority);
}

} // namespace

VideoRecorder::VideoRecorder(std::unique_ptr<VideoWriter> writer)
    : writer_(std::move(writer)), worker_([this] { encodeQueued(); }) {}

VideoRecorder::~VideoRecorder() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

VideoRecorder::Picture VideoRecorder::blankPicture() {
    const std::lock_guard lock(mutex_);
    if (spare_.empty()) {
        return {};
    }
    Picture picture = std::move(spare_.back());
    spare_.pop_back();
    return picture;
}

bool VideoRecorder::add(Picture picture) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < queueLength || failed_ || closing_; });
    if (failed_ || closing_) {
        return false;
    }
    queue_.push_back(std::move(picture));
    ++pictures_;
    lock.unlock();
    changed_.notify_all();
    return true;
}

void VideoRecorder::encodeQueued() {
    if (writer_->settings().live) {
        giveWayToDrawing();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queue_.empty() || closing_; });
        if (queue_.empty()) {
            return; // closing, and nothing left to encode
        }
        Picture picture = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::string error;
        const bool written = writer_->addFrame(picture.rgba.data(), picture.width, picture.height,
                                               picture.rows, error);
        lock.lock();
        spare_.push_back(std::move(picture));
        if (!written) {
            failed_ = true;
            error_ = error;
            queue_.clear();
        }
        changed_.notify_all();
        if (failed_) {
            return;
        }
    }
}

bool VideoRecorder::finish(std::string& error) {
    {
        std::unique_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    worker_.join();
    if (failed_) {
        error = error_;
        return false;
    }
    return writer_->finish(error);
}

bool VideoRecorder::failed() const {
    const std::lock_guard lock(mutex_);
    return failed_;
}

std::string VideoRecorder::error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}
