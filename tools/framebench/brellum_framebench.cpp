// brellum-framebench: frames per second of the real window, phase by phase.
//
// Loads the real window from the real .ui with an 800 x 800 view, then for each case sets the
// sphere count and look and runs frames back to back for a fixed time, timing each phase. An
// empty frame (clear and swap only) on the same surface is the baseline of the same run.
//
// The field slice cases draw the same frames on the same surface with a run and a renderer of
// the benchmark's own (the window has no control for the slice yet), against the plain frame
// drawn that same way; so do the cases of a picked sphere's field lines and of the spheres
// coloured by charge.
#include "BrellumArena.h"
#include "app_runner.h"
#include "arena_surface.h"
#include "frame_renderer.h"
#include "frame_timing.h"
#include "gl_headers.h"
#include "plots_panel.h"
#include "resource_folder.h"
#include "staged_planet.h"
#include "video_recording.h"
#include "window_system.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seconds since this process started, from the kernel's record of its start.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return -1;
    }
    // Field 22, starttime, counts clock ticks since boot; fields 3.. follow the name.
    const char* p = text.c_str() + afterName + 2;
    for (int field = 3; field < 22; ++field) {
        p = std::strchr(p, ' ') + 1;
    }
    const double started = std::strtod(p, nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

enum class Look { plain, textured, empty };
const char* lookName(Look look) {
    return look == Look::plain ? "plain" : look == Look::textured ? "textured" : "empty";
}

FrameTiming difference(const FrameTiming& after, const FrameTiming& before) {
    FrameTiming d;
    d.cameraAndBox = after.cameraAndBox - before.cameraAndBox;
    d.interaction = after.interaction - before.interaction;
    d.drawing = after.drawing - before.drawing;
    d.motion = after.motion - before.motion;
    d.present = after.present - before.present;
    d.recording = after.recording - before.recording;
    d.frames = after.frames - before.frames;
    d.steps = after.steps - before.steps;
    return d;
}

// Frames drawn by `draw(timing, clock)` on the surface and shown, back to back, for `seconds`.
template <typename Draw>
FrameTiming presentFrames(ArenaSurface& surface, double seconds, Draw draw) {
    FrameTiming timing;
    const Clock::time_point start = Clock::now();
    while (secondsSince(start) < seconds) {
        PhaseClock clock;
        surface.makeCurrent();
        draw(timing, clock);
        surface.present();
        clock.lap(timing.present);
        if (++timing.frames % 64 == 0) {
            QCoreApplication::processEvents();
        }
    }
    return timing;
}

// The baseline: what the surface costs with nothing drawn, a clear and a swap.
FrameTiming runEmptyFrames(ArenaSurface& surface, double seconds) {
    return presentFrames(surface, seconds, [](FrameTiming& timing, PhaseClock& clock) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        clock.lap(timing.cameraAndBox);
    });
}

// The arena's own frames, back to back, read from its own timing record.
FrameTiming runFrames(BrellumArena& arena, double seconds) {
    const FrameTiming before = arena.frameTiming();
    const Clock::time_point start = Clock::now();
    while (secondsSince(start) < seconds) {
        arena.drawRect();
        if (arena.framesRun() % 64 == 0) {
            QCoreApplication::processEvents();
        }
    }
    return difference(arena.frameTiming(), before);
}

// What the benchmark's own run draws besides the plain frame: nothing, a layer of the slice,
// 32 field lines of one picked sphere, or the spheres coloured by charge.
enum class Slice { window, none, mapAndContours, arrows, fieldLines, colourBy };
const char* sliceName(Slice slice) {
    return slice == Slice::window           ? "window"
           : slice == Slice::none           ? "none"
           : slice == Slice::mapAndContours ? "map+contours"
           : slice == Slice::arrows         ? "arrows"
           : slice == Slice::fieldLines     ? "field-lines"
                                            : "colour-by";
}

struct Case {
    int spheres;
    Look look;
    bool recorded;
    int trail = 0;          // positions per trail; 0 for no trails
    bool plots = false;     // the plots dock open
    int steps = 1;          // physics steps per frame
    bool video = false;     // File > Record Video… recording every frame
    bool backFaces = false; // textured spheres' back faces drawn too, as they once were
    // The arena's own frames (window), or the benchmark's run with the slice off or on.
    Slice slice = Slice::window;
};

const Case cases[] = {{300, Look::empty, true},
                      {100, Look::plain, true},
                      {100, Look::textured, true},
                      {300, Look::plain, true},
                      {300, Look::textured, true},
                      {300, Look::plain, false},
                      {300, Look::textured, false},
                      {300, Look::plain, true, 200},
                      {300, Look::plain, true, 0, true},
                      {300, Look::plain, true, 0, false, 10},
                      {100, Look::plain, true, 0, false, 1, true},
                      {300, Look::plain, true, 0, false, 1, true},
                      {100, Look::textured, true, 0, false, 1, true},
                      {300, Look::textured, true, 0, false, 1, true},
                      {100, Look::textured, true, 0, false, 1, false, true},
                      {300, Look::textured, true, 0, false, 1, false, true},
                      {300, Look::plain, true, 0, false, 1, false, false, Slice::none},
                      {300, Look::plain, true, 0, false, 1, false, false, Slice::mapAndContours},
                      {300, Look::plain, true, 0, false, 1, false, false, Slice::arrows},
                      {300, Look::plain, true, 0, false, 1, false, false, Slice::fieldLines},
                      {300, Look::plain, true, 0, false, 1, false, false, Slice::colourBy}};

// The arena's frame drawn by the benchmark's own run and renderer on the arena's surface, as
// the arena draws it: the planets uploaded (the last stays bound and tints the plain spheres),
// the sphere shapes from display lists, the interaction on this thread.
FrameTiming runOwnFrames(ArenaSurface& surface, const Case& c, double seconds) {
    surface.makeCurrent();
    const std::filesystem::path folder = defaultResourceFolder().toStdString();
    const StagedPlanet uranus =
        StagedPlanet::read(QString::fromStdString((folder / planetFileNames[0]).string()));
    const StagedPlanet mars =
        StagedPlanet::read(QString::fromStdString((folder / planetFileNames[1]).string()));
    const render::TextureImage planets[2] = {uranus.texture(), mars.texture()};
    const bool textured = !uranus.isEmpty() && !mars.isEmpty();
    render::FrameRenderer renderer(textured ? &planets[0] : nullptr,
                                   textured ? &planets[1] : nullptr);
    Run run;
    run.numberAdjust(c.spheres);
    run.sim.colorMapping = c.look == Look::textured;
    FieldSlice slice;
    slice.shown = c.slice == Slice::mapAndContours || c.slice == Slice::arrows;
    slice.axis = SliceAxis::x; // facing the home view
    slice.potentialMap = slice.contours = c.slice == Slice::mapAndContours;
    slice.arrows = c.slice == Slice::arrows;
    run.setFieldSlice(slice);
    if (c.slice == Slice::fieldLines) {
        // The first charged sphere: a neutral one has no lines.
        const auto& spheres = run.sim.sphereArray;
        const auto charged = std::find_if(spheres.begin(), spheres.end(), [](const QVSphere& s) {
            return s.electricCharge() != 0;
        });
        run.select(static_cast<int>(charged - spheres.begin()));
        run.setFieldLines(32);
    }
    if (c.slice == Slice::colourBy) {
        run.setColourBy(ColourBy::charge);
    }
    return presentFrames(surface, seconds, [&](FrameTiming& timing, PhaseClock& clock) {
        surface.followViewport();
        renderer.runFrame(run, timing, clock);
        clock.lap(timing.motion);
    });
}

// Processor time of the whole process so far, every thread's (Mesa's rasteriser threads
// included): on a machine shared with other work it moves far less than the frames' wall time.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void report(const FrameTiming& p, const Case& c, double firstFrameMs, double processorMs) {
    const double frames = static_cast<double>(p.frames);
    auto ms = [frames](double phase) { return phase * 1000.0 / frames; };
    std::printf(
        "framebench spheres=%d look=%s shapes=%s%s trail=%d plots=%s steps_per_frame=%d "
        "video=%s fps=%.1f steps_per_s=%.0f frame_ms=%.3f camera_box_ms=%.3f interaction_ms=%.3f "
        "drawing_ms=%.3f motion_ms=%.3f record_ms=%.3f swap_ms=%.3f first_frame_ms=%.0f "
        "slice=%s cpu_ms=%.3f\n",
        c.look == Look::empty ? 0 : c.spheres, lookName(c.look),
        c.look == Look::empty ? "none"
        : c.recorded          ? "lists"
                              : "direct",
        c.backFaces ? "+back_faces" : "", c.trail, c.plots ? "open" : "closed", c.steps,
        c.video ? "recording" : "off", frames / p.total(), static_cast<double>(p.steps) / p.total(),
        ms(p.total()), ms(p.cameraAndBox), ms(p.interaction), ms(p.drawing), ms(p.motion),
        ms(p.recording), ms(p.present), firstFrameMs, sliceName(c.slice), processorMs / frames);
}

// Runs every case in a fresh process of its own, so no case inherits another's heap.
int runEachCaseAlone(const char* self, double seconds) {
    int status = 0;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        std::fflush(stdout);
        const std::string command = std::string("'") + self + "' --seconds " +
                                    std::to_string(seconds) + " --case " + std::to_string(index) +
                                    (index == 0 ? "" : " --quiet");
        status |= std::system(command.c_str());
    }
    return status == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 2.0;
    int onlyCase = -1;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::strtod(argv[++i], nullptr);
        } else if (std::strcmp(argv[i], "--case") == 0 && i + 1 < argc) {
            onlyCase = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: brellum-framebench [--seconds S] [--case N]\n"
                        "Frames per second of the real window, phase by phase, each case in a\n"
                        "fresh process; --case N runs case N (0 to %zu) in this one.\n",
                        std::size(cases) - 1);
            return 0;
        }
    }
    if (onlyCase < 0) {
        return runEachCaseAlone(argv[0], seconds);
    }
    if (onlyCase >= static_cast<int>(std::size(cases))) {
        std::fprintf(stderr, "brellum-framebench: --case takes 0 to %zu\n", std::size(cases) - 1);
        return 2;
    }
    initialiseProgram();
    QByteArray why;
    if (!prepareWindowSystem(why)) {
        std::fprintf(stderr, "brellum-framebench: %s\n", why.constData());
        return 1;
    }
    provideRuntimeFolder();
    QApplication app(argc, argv);
    QString error;
    QWidget* window = loadBrellumWindow(defaultResourceFolder(), error);
    if (window == nullptr) {
        std::fprintf(stderr, "brellum-framebench: %s\n", qPrintable(error));
        return 1;
    }
    BrellumArena* arena = arenaOf(window);
    arena->setFixedSize(800, 800);
    window->show();
    while (!arena->surface()->isShowing()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    arena->drawRect();
    glFinish();
    const double firstFrameMs = secondsSinceProcessStart() * 1000.0;
    if (!quiet) {
        const GLubyte* renderer = glGetString(GL_RENDERER);
        std::printf("# renderer: %s, platform %s, view 800x800, %.1f s per case, each in a fresh "
                    "process\n",
                    renderer ? reinterpret_cast<const char*>(renderer) : "?",
                    qPrintable(QGuiApplication::platformName()), seconds);
    }
    const Case& c = cases[onlyCase];
    Simulation& sim = *arena->simulation();
    sim.numberAdjust(c.spheres);
    sim.colorMapping = c.look == Look::textured;
    arena->sphereShapes().setRecording(c.recorded);
    arena->sphereShapes().setSkippingBackFaces(!c.backFaces);
    if (c.trail > 0) {
        arena->setTrailLength(c.trail);
        arena->setTrails(true);
    }
    if (c.plots) {
        window->findChild<PlotsPanel*>()->dock()->show();
    }
    arena->setStepsPerFrame(c.steps);
    const QTemporaryDir videoFolder;
    VideoRecording* recording = window->findChild<VideoRecording*>();
    if (c.video) {
        const QString failure = recording->start(videoFolder.filePath(QStringLiteral("run.mp4")));
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "brellum-framebench: %s\n", qPrintable(failure));
            return 1;
        }
    }
    const double processorBefore = processorSeconds();
    const FrameTiming timing = c.look == Look::empty ? runEmptyFrames(*arena->surface(), seconds)
                               : c.slice != Slice::window
                                   ? runOwnFrames(*arena->surface(), c, seconds)
                                   : runFrames(*arena, seconds);
    report(timing, c, firstFrameMs, (processorSeconds() - processorBefore) * 1000.0);
    recording->stop();
    delete window;
    return 0;
}
