/*
 * Draws each frame of a headless run in an offscreen GL context and passes every n-th picture to a
 * picture sink opened from the PNG directory and video options. start builds its parts in order:
 * the sink, the context, the planet images and then the renderer. It returns null with error set
 * at the first failure. runFrame has the renderer run and draw the frame, then hands on only the
 * frames that fall on every, and finish closes the sink. All state lives in one Parts block owned
 * by the recording.
 */
#include "frame_recording.h"

#include "frame_renderer.h"
#include "offscreen_context.h"
#include "picture_sink.h"
#include "resource_folder.h"
#include "staged_planet.h"

#include <QString>

#include <filesystem>

namespace {

// A planet image that reads as empty fails, and the error names its file.
bool stagePlanet(const std::filesystem::path& file, StagedPlanet& planet, std::string& error) {
    planet = StagedPlanet::read(QString::fromStdString(file.string()));
    if (planet.isEmpty()) {
        error = file.string() + ": not a usable planet image, needed for the textured look";
        return false;
    }
    return true;
}

} // namespace

struct FrameRecording::Parts {
    SimOptions options;
    std::unique_ptr<render::OffscreenContext> context;
    std::unique_ptr<render::FrameRenderer> renderer;
    std::unique_ptr<PictureSink> pictures;
    FrameTiming timing;
};

FrameRecording::FrameRecording(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

FrameRecording::~FrameRecording() {
    // The explicit resets fix the release order whatever order Parts declares its fields in.
    parts_->pictures.reset();
    parts_->renderer.reset(); // its GL objects go while the context is current
}

std::unique_ptr<FrameRecording> FrameRecording::start(const Run& run, const SimOptions& options,
                                                      std::string& error) {
    auto parts = std::make_unique<Parts>();
    parts->options = options;
    parts->pictures = PictureSink::open({options.pngDirectory,
                                         options.video,
                                         {options.width, options.height, options.framesPerSecond}},
                                        error);
    if (parts->pictures == nullptr) {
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
        // Without both planet images only the textured look fails. A plain-look run carries on
        // untextured, with the error cleared.
        if (run.sim.colorMapping) {
            return nullptr;
        }
        uranus.release();
        error.clear();
    }
    const render::TextureImage planets[2] = {uranus.texture(), mars.texture()};
    // With uranus empty after release, the renderer is given no planet textures at all.
    const bool textured = !uranus.isEmpty();
    parts->renderer = std::make_unique<render::FrameRenderer>(textured ? &planets[0] : nullptr,
                                                              textured ? &planets[1] : nullptr);
    return std::unique_ptr<FrameRecording>(new FrameRecording(std::move(parts)));
}

bool FrameRecording::runFrame(Run& run, std::string& error) {
    Parts& p = *parts_;
    PhaseClock clock;
    p.renderer->runFrame(run, p.timing, clock);
    const Simulation& sim = run.sim;
    const auto every = static_cast<unsigned long long>(p.options.every > 0 ? p.options.every : 1);
    // A frame not on every counts as success without reaching the sink. With every = 3, only
    // frames 3, 6, 9 and so on are taken.
    return sim.frame % every != 0 || p.pictures->takeFrame(sim.frame, error);
}

bool FrameRecording::finish(std::string& error) {
    // Closes the sink. Its error is reported by main even when every frame succeeded.
    return parts_->pictures->finish(error);
}
