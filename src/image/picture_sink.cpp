/*
 * Writes each rendered frame as a numbered PNG, hands it to a video encoder, or both, from a
 * single GL read-back per frame. open makes the PNG folder and the video writer first, so a sink
 * exists only when its targets could be opened; takeFrame then reads the frame, saves the PNG and
 * passes the picture to the VideoRecorder, and finish ends the video. currentFramePicture uses the
 * same read-back and flipping for a single picture.
 */
#include "picture_sink.h"

#include "picture_file.h"
#include "picture_readback.h"

#include <QString>

#include <cstdio>
#include <filesystem>

namespace {

bool makeFolder(const std::string& path, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    // Judged by the result, not the error code: an existing folder passes, and an existing file
    // that is not a folder reports "not a folder".
    if (!std::filesystem::is_directory(path)) {
        error = path + ": cannot be made a folder for pictures (" +
                (failure ? failure.message() : std::string("not a folder")) + ")";
        return false;
    }
    return true;
}

VideoRecorder::Picture readFrame(VideoRecorder::Picture storage) {
    // The storage's buffer is handed to the read-back; its rows come bottom first, as GL gives
    // them.
    render::FramePixels pixels{std::move(storage.rgba)};
    render::readFramePixels(pixels);
    return {std::move(pixels.rgba), VideoWriter::Rows::bottomFirst, pixels.width, pixels.height};
}

// GL's rows run bottom to top, a file's top to bottom. Alpha is the cleared buffer's, not a
// transparency: the picture is opaque.
QImage topFirstImage(const VideoRecorder::Picture& picture) {
    // The QImage wraps the bytes with a stride of four per pixel without copying; mirrored() flips
    // it vertically into a new image, so the result no longer depends on the picture.
    return QImage(picture.rgba.data(), picture.width, picture.height, picture.width * 4,
                  QImage::Format_RGBA8888)
        .mirrored()
        .convertToFormat(QImage::Format_RGB888);
}

} // namespace

PictureSink::PictureSink(const PictureTargets& targets) : targets_(targets) {}

PictureSink::~PictureSink() = default;

std::unique_ptr<PictureSink> PictureSink::open(const PictureTargets& targets, std::string& error) {
    // The folder is made before the video is opened, so a failure here leaves no video writer.
    if (!targets.pngFolder.empty() && !makeFolder(targets.pngFolder, error)) {
        return nullptr;
    }
    std::unique_ptr<PictureSink> sink(new PictureSink(targets));
    if (!targets.video.empty()) {
        std::unique_ptr<VideoWriter> writer =
            VideoWriter::open(targets.video, targets.videoSettings, error);
        if (writer == nullptr) {
            return nullptr;
        }
        sink->video_ = std::make_unique<VideoRecorder>(std::move(writer));
    }
    return sink;
}

bool PictureSink::takeFrame(unsigned long long frame, std::string& error) {
    // One read-back serves both: the PNG is saved from it before it goes to the encoder.
    VideoRecorder::Picture picture =
        readFrame(video_ != nullptr ? video_->blankPicture() : std::move(pngOnly_));
    if (!targets_.pngFolder.empty() && !savePng(picture, frame, error)) {
        return false;
    }
    if (video_ == nullptr) {
        pngOnly_ = std::move(picture); // its storage serves the next frame
    } else if (!video_->add(std::move(picture))) {
        error = video_->error();
        return false;
    }
    return true;
}

bool PictureSink::savePng(const VideoRecorder::Picture& picture, unsigned long long frame,
                          std::string& error) const {
    char name[48];
    // Six zero-padded digits keep names in order: frame 42 gives frame-000042.png.
    std::snprintf(name, sizeof name, "frame-%06llu.png", frame);
    const std::filesystem::path path = std::filesystem::path(targets_.pngFolder) / name;
    const QString failure =
        savePicture(topFirstImage(picture), QString::fromStdString(path.string()));
    if (!failure.isEmpty()) {
        error = failure.toStdString();
        return false;
    }
    return true;
}

bool PictureSink::finish(std::string& error) {
    // With no video there is nothing to finish, so it succeeds.
    return video_ == nullptr || video_->finish(error);
}

long long PictureSink::videoPictures() const {
    return video_ != nullptr ? video_->pictures() : 0;
}

const VideoSettings* PictureSink::videoSettings() const {
    return video_ != nullptr ? &video_->settings() : nullptr;
}

QImage currentFramePicture() {
    // An empty Picture, so the read-back supplies its own storage.
    return topFirstImage(readFrame({}));
}
