#pragma once
// Records while something else draws: pictures go through a short queue to a thread of their
// own that encodes them, so drawing and encoding overlap. When the encoder falls behind, add()
// waits for it rather than dropping a picture: every picture handed over is in the video. A live
// recording's thread runs at a lower priority than the drawing's.
#include "video_writer.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class VideoRecorder {
  public:
    static constexpr std::size_t queueLength = 4;

    struct Picture {
        std::vector<std::uint8_t> rgba;
        VideoWriter::Rows rows = VideoWriter::Rows::topFirst;
        int width = 0;
        int height = 0;
    };

    explicit VideoRecorder(std::unique_ptr<VideoWriter> writer);
    VideoRecorder(const VideoRecorder&) = delete;
    VideoRecorder& operator=(const VideoRecorder&) = delete;
    // Not finished: the encoder stops and the unfinished video is removed.
    ~VideoRecorder();

    // A picture to fill, with storage from earlier pictures when there is some.
    Picture blankPicture();
    // Queues one picture, waiting while the queue is full. False once writing has failed.
    bool add(Picture picture);
    // Waits for every queued picture, then finishes the file. False with `error` on failure
    // (the unfinished video is then removed).
    bool finish(std::string& error);

    // Set once a picture could not be written; the reason stays in error().
    bool failed() const;
    std::string error() const;
    // Pictures handed over so far.
    long long pictures() const { return pictures_; }
    const VideoSettings& settings() const { return writer_->settings(); }

  private:
    void encodeQueued();

    std::unique_ptr<VideoWriter> writer_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Picture> queue_;
    std::vector<Picture> spare_;
    bool closing_ = false;
    bool failed_ = false;
    std::string error_;
    long long pictures_ = 0;
    std::thread worker_;
};
