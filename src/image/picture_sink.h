#pragma once
// Where drawn frames go: PNG files named by frame number, a video, or both. The window's
// recording and brellum-sim's pictures go through it alike, and the window's screenshot reads
// its picture the same way: from the GL frame just drawn, never from the screen.
#include "video_recorder.h"

#include <QImage>

#include <memory>
#include <string>

struct PictureTargets {
    std::string pngFolder; // frame-NNNNNN.png files; made when missing; none when empty
    std::string video;     // .mp4 or .webp; none when empty
    VideoSettings videoSettings;
};

class PictureSink {
  public:
    // Makes the PNG folder and opens the video. Null with `error` (one line) when either fails.
    static std::unique_ptr<PictureSink> open(const PictureTargets& targets, std::string& error);
    PictureSink(const PictureSink&) = delete;
    PictureSink& operator=(const PictureSink&) = delete;
    // Unfinished: the video is removed and any earlier file at its path stays.
    ~PictureSink();

    // Reads the frame just drawn in the current GL context once and hands it to every target.
    // False with `error` when a picture cannot be written (a video is then lost).
    bool takeFrame(unsigned long long frame, std::string& error);
    // Finishes the video. False with `error` when it cannot be written.
    bool finish(std::string& error);

    // Pictures handed to the video so far, and its settings; 0 and null without a video.
    long long videoPictures() const;
    const VideoSettings* videoSettings() const;

  private:
    explicit PictureSink(const PictureTargets& targets);
    bool savePng(const VideoRecorder::Picture& picture, unsigned long long frame,
                 std::string& error) const;

    PictureTargets targets_;
    std::unique_ptr<VideoRecorder> video_;
    VideoRecorder::Picture pngOnly_; // the read-back's storage when there is no video
};

// The frame just drawn in the current GL context, top row first, opaque.
QImage currentFramePicture();
