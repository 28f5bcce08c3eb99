#pragma once
// brellum-sim's pictures: every frame drawn offscreen by the window's own frame code, and the
// chosen frames saved as PNG files, encoded into a video, or both.
#include "run.h"
#include "sim_options.h"

#include <memory>
#include <string>

class FrameRecording {
  public:
    // Makes the offscreen context, loads the planet images when the textured look needs them,
    // and opens the video. Null with `error` (one line) when any of it fails.
    static std::unique_ptr<FrameRecording> start(const Run& run, const SimOptions& options,
                                                 std::string& error);
    FrameRecording(const FrameRecording&) = delete;
    FrameRecording& operator=(const FrameRecording&) = delete;
    // Unfinished: the video is removed.
    ~FrameRecording();

    // One frame of `run`, drawn; its picture saved when its number is a chosen one.
    bool runFrame(Run& run, std::string& error);
    // Finishes the video. False with `error` when it cannot be written.
    bool finish(std::string& error);

  private:
    struct Parts;
    explicit FrameRecording(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};
