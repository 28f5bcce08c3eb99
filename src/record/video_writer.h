#pragma once
// Encodes pictures into a video file with FFmpeg's libraries: H.264 in MP4, or animated WebP
// (small enough for a web page). No GL and no Qt here: pictures arrive as RGBA rows.
#include <cstdint>
#include <memory>
#include <string>

struct VideoSettings {
    int width = 800; // even: H.264's 4:2:0 sampling halves both sides
    int height = 800;
    int framesPerSecond = 60;
    // Encoded beside a window that draws while it records: x264's fastest preset, tuned for no
    // latency, on the recorder's one thread, which yields the processor to the drawing (see
    // VideoRecorder). The files are larger; brellum-sim, which has no pace to keep, keeps the
    // default and its smaller files.
    bool live = false;
};

class VideoWriter {
  public:
    // What `settings` and `path` must be for a video; empty when they are fine, else one line.
    static std::string refusal(const std::string& path, const VideoSettings& settings);

    // Starts a video at `path`. Until finish() the frames go to a temporary file beside it, so a
    // file already at `path` stays whole until the new video is complete. Null with `error` on
    // failure (one line naming the file).
    static std::unique_ptr<VideoWriter> open(const std::string& path, const VideoSettings& settings,
                                             std::string& error);
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;
    // Not finished: the temporary file is removed and `path` is left as it was.
    ~VideoWriter();

    // Rows run top to bottom, or bottom to top as GL reads them.
    enum class Rows { topFirst, bottomFirst };
    // Adds one picture, 4 bytes a pixel; scaled when its size is not the video's. False with
    // `error` when it cannot be written (the video is then lost).
    bool addFrame(const std::uint8_t* rgba, int width, int height, Rows rows, std::string& error);
    // Writes what the encoder still holds and the file's index, flushes it to disk and puts it
    // at `path`. False with `error` on failure; the temporary file is then removed.
    bool finish(std::string& error);

    const VideoSettings& settings() const;

  private:
    struct Encoder;
    explicit VideoWriter(std::unique_ptr<Encoder> encoder);
    std::unique_ptr<Encoder> encoder_;
};
