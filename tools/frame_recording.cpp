#include "frame_recording.h"

#include "frame_renderer.h"
#include "offscreen_context.h"
#include "picture_file.h"
#include "resource_folder.h"
#include "staged_planet.h"
#include "video_recorder.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

bool stagePlanet(const std::filesystem::path& file, StagedPlanet& planet, std::string& error) {
    planet = StagedPlanet::read(QString::fromStdString(file.string()));
    if (planet.isEmpty()) {
        error = file.string() + ": not a usable planet image, needed for the textured look";
        return false;
    }
    return true;
}

bool makeFolder(const std::string& path, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (!std::filesystem::is_directory(path)) {
        error = path + ": cannot be made a folder for pictures (" +
                (failure ? failure.message() : std::string("not a folder")) + ")";
        return false;
    }
    return true;
}

} // namespace

struct FrameRecording::Parts {
    SimOptions options;
    std::unique_ptr<render::OffscreenContext> context;
    std::unique_ptr<render::FrameRenderer> renderer;
    std::unique_ptr<VideoRecorder> video;
    FrameTiming timing;
    VideoRecorder::Picture pngOnly; // the read-back's storage when there is no video
};

FrameRecording::FrameRecording(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

FrameRecording::~FrameRecording() {
    parts_->video.reset();
    parts_->renderer.reset(); // its GL objects go while the context is current
}

std::unique_ptr<FrameRecording> FrameRecording::start(const Run& run, const SimOptions& options,
                                                      std::string& error) {
    auto parts = std::make_unique<Parts>();
    parts->options = options;
    if (!options.pngDirectory.empty() && !makeFolder(options.pngDirectory, error)) {
        return nullptr;
    }
    parts->context = render::OffscreenContext::create(options.width, options.height, error);
    if (parts->context == nullptr) {
        return nullptr;
    }
    // The window loads both planets before anything else, whatever the look: the last one
    // uploaded stays bound and tints the plain spheres too. Without them only the textured
    // look cannot be drawn.
    StagedPlanet uranus;
    StagedPlanet mars;
    const std::filesystem::path folder = defaultResourceFolder().toStdString();
    if (!stagePlanet(folder / planetFileNames[0], uranus, error) ||
        !stagePlanet(folder / planetFileNames[1], mars, error)) {
        if (run.sim.colorMapping) {
            return nullptr;
        }
        uranus.release();
        error.clear();
    }
    const render::TextureImage planets[2] = {uranus.texture(), mars.texture()};
    const bool textured = !uranus.isEmpty();
    parts->renderer = std::make_unique<render::FrameRenderer>(textured ? &planets[0] : nullptr,
                                                              textured ? &planets[1] : nullptr);
    if (!options.video.empty()) {
        std::unique_ptr<VideoWriter> writer = VideoWriter::open(
            options.video, {options.width, options.height, options.framesPerSecond}, error);
        if (writer == nullptr) {
            return nullptr;
        }
        parts->video = std::make_unique<VideoRecorder>(std::move(writer));
    }
    return std::unique_ptr<FrameRecording>(new FrameRecording(std::move(parts)));
}

bool FrameRecording::runFrame(Run& run, std::string& error) {
    Parts& p = *parts_;
    PhaseClock clock;
    p.renderer->runFrame(run, p.timing, clock);
    const Simulation& sim = run.sim;
    const auto every = static_cast<unsigned long long>(p.options.every > 0 ? p.options.every : 1);
    if (sim.frame % every != 0) {
        return true;
    }
    // One read-back serves both: the PNG is saved from it before it goes to the encoder.
    VideoRecorder::Picture picture =
        p.video != nullptr ? p.video->blankPicture() : std::move(p.pngOnly);
    p.context->readPictureBottomUp(picture.rgba);
    picture.rows = VideoWriter::Rows::bottomFirst;
    picture.width = p.context->width();
    picture.height = p.context->height();
    if (!p.options.pngDirectory.empty() && !savePng(picture, sim.frame, error)) {
        return false;
    }
    if (p.video == nullptr) {
        p.pngOnly = std::move(picture); // its storage serves the next frame
    } else if (!p.video->add(std::move(picture))) {
        error = p.video->error();
        return false;
    }
    return true;
}

bool FrameRecording::savePng(const VideoRecorder::Picture& shown, unsigned long long frame,
                             std::string& error) {
    const Parts& p = *parts_;
    // GL's rows run bottom to top; the file's top to bottom.
    const QImage picture = QImage(shown.rgba.data(), shown.width, shown.height, shown.width * 4,
                                  QImage::Format_RGBA8888)
                               .mirrored();
    char name[48];
    std::snprintf(name, sizeof name, "frame-%06llu.png", frame);
    const std::filesystem::path path = std::filesystem::path(p.options.pngDirectory) / name;
    // Alpha is the cleared buffer's, not a transparency: the picture is saved opaque.
    const QString failure = savePicture(picture.convertToFormat(QImage::Format_RGB888),
                                        QString::fromStdString(path.string()));
    if (!failure.isEmpty()) {
        error = failure.toStdString();
        return false;
    }
    return true;
}

bool FrameRecording::finish(std::string& error) {
    return parts_->video == nullptr || parts_->video->finish(error);
}
