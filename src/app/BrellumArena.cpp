#include "BrellumArena.h"

#include "arena_surface.h"
#include "kinetic_energy.h"
#include "picking.h"
#include "picture_sink.h"
#include "resource_folder.h"
#include "staged_planet.h"
#include "view_perspective.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

BrellumArena::BrellumArena(QWidget* parent) : BrellumArena(parent, defaultResourceFolder()) {}

BrellumArena::BrellumArena(QWidget* parent, const QString& resourceFolder)
    : QWidget(parent), resourceFolder_(resourceFolder) {
    createSurface();
    startupError_ = surface_->createContext();
    if (!startupError_.isEmpty()) {
        return;
    }
    initGL();
    run_ = std::make_unique<Run>();
}

BrellumArena::~BrellumArena() {
    // The GL objects are given back while their context is current; the surface deletes the
    // context afterwards, before its window.
    if (startupError_.isEmpty()) {
        surface_->makeCurrent();
        frame_.reset();
    }
}

void BrellumArena::createSurface() {
    surface_ = new ArenaSurface;
    QWidget* container = QWidget::createWindowContainer(surface_, this);
    connect(surface_, &ArenaSurface::dragged, this, [this](QPointF by) {
        // Half a degree per pixel; the box turns the way the mouse drags it.
        orbitView(-by.x() * 0.5, by.y() * 0.5);
    });
    connect(surface_, &ArenaSurface::wheeled, this, &BrellumArena::zoomView);
    // A press in the view gives it the keyboard, as a click on any control does; keys that
    // reach the native view window go to the arena all the same.
    connect(surface_, &ArenaSurface::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(surface_, &ArenaSurface::keyPressed, this,
            [this](QKeyEvent* key) { QCoreApplication::sendEvent(this, key); });
    connect(surface_, &ArenaSurface::doubleClicked, this, &BrellumArena::resetHomeView);
    connect(surface_, &ArenaSurface::exposed, this, &BrellumArena::redrawLastFrame);
    connect(surface_, &ArenaSurface::clicked, this, [this](QPointF at) { select(sphereAt(at)); });
    container->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Room for the focus frame around the picture.
    layout->setContentsMargins(focusFrameWidth, focusFrameWidth, focusFrameWidth, focusFrameWidth);
    layout->addWidget(container);
}

void BrellumArena::initGL() {
    const bool loaded = loadGLTextures();
    if (!loaded) {
        std::fputs("loadGLTextures failed. :-(\n", stderr);
    }
    const render::TextureImage planets[2] = {texBytes_[0].texture(), texBytes_[1].texture()};
    frame_ = std::make_unique<render::FrameRenderer>(loaded ? &planets[0] : nullptr,
                                                     loaded ? &planets[1] : nullptr);
    texBytes_[0].release();
    texBytes_[1].release();
}

bool BrellumArena::loadGLTextures() {
    const QString folder = resourceFolder_ + QLatin1Char('/');
    if (!loadBitmap(folder + QLatin1String(planetFileNames[0]), 0)) {
        return false;
    }
    if (!loadBitmap(folder + QLatin1String(planetFileNames[1]), 1)) {
        texBytes_[0].release();
        return false;
    }
    return true;
}

bool BrellumArena::loadBitmap(const QString& filename, int texIndex) {
    texBytes_[texIndex] = StagedPlanet::read(filename);
    return !texBytes_[texIndex].isEmpty();
}

void BrellumArena::awakeFromNib() {
    if (run_ == nullptr || renderTimer_ != nullptr) {
        return;
    }
    timeInterval_ = 0.001;
    renderTimer_ = new QTimer(this);
    renderTimer_->setObjectName(QStringLiteral("renderTimer"));
    renderTimer_->setTimerType(Qt::PreciseTimer);
    renderTimer_->setInterval(static_cast<int>(timeInterval_ * 1000));
    connect(renderTimer_, &QTimer::timeout, this, &BrellumArena::drawRect);
    renderTimer_->start();
}

void BrellumArena::drawRect() {
    if (run_ == nullptr) {
        return;
    }
    PhaseClock clock;
    renderFrame(clock);
    surface_->present();
    clock.lap(timing_.present);
    ++timing_.frames;
}

void BrellumArena::renderFrame() {
    if (run_ != nullptr) {
        PhaseClock clock;
        renderFrame(clock);
    }
}

void BrellumArena::renderFrame(PhaseClock& clock) {
    surface_->makeCurrent();
    surface_->followViewport();
    frame_->runFrame(*run_, timing_, clock);
    if (recordingEnergy_) {
        energy_.record(run_->sim.frame, kineticEnergy(run_->sim.sphereArray));
    }
    clock.lap(timing_.motion);
    emit frameRendered();
    clock.lap(timing_.recording);
}

bool BrellumArena::drawLastScene() {
    if (run_ == nullptr || !run_->lastScene().complete || !surface_->isShowing()) {
        return false;
    }
    surface_->makeCurrent();
    surface_->followViewport();
    frame_->redraw(run_->lastScene());
    return true;
}

void BrellumArena::redrawLastFrame() {
    if (drawLastScene()) {
        surface_->present();
    }
}

QImage BrellumArena::grabPicture() {
    // The back buffer gets the last frame again and is read, not shown: the view shows the
    // same picture already.
    if (!drawLastScene()) {
        return {};
    }
    return currentFramePicture();
}

void BrellumArena::setTrails(bool on) {
    whileOpen([on](Run& run) { run.setTrails(on); });
}

void BrellumArena::setTrailLength(int positions) {
    whileOpen([positions](Run& run) { run.setTrailLength(positions); });
}

void BrellumArena::setRecordingEnergy(bool on) {
    recordingEnergy_ = on;
    energy_.clear();
}

void BrellumArena::arrowLength(const ControlValue& sender) {
    whileOpen([&](Run& run) { run.sim.arrowLength(sender.floatValue); });
}

void BrellumArena::fieldAdjust(const ControlValue& sender) {
    whileOpen([&](Run& run) { run.sim.fieldAdjust(sender.floatValue); });
}

void BrellumArena::radiusAdjust(const ControlValue& sender) {
    whileOpen([&](Run& run) { run.sim.radiusAdjust(sender.floatValue); });
}

void BrellumArena::numberAdjust(const ControlValue& sender) {
    whileOpen([&](Run& run) {
        const int picked = run.selected();
        run.numberAdjust(sender.intValue);
        if (run.selected() != picked) {
            emit selectionChanged(run.selected());
        }
    });
}

void BrellumArena::toggleCameraFollow(const ControlValue& sender) {
    whileOpen([&](Run& run) { run.sim.toggleCameraFollow(sender.state); });
}

void BrellumArena::toggleColorMapping(const ControlValue& sender) {
    whileOpen([&](Run& run) { run.sim.toggleColorMapping(sender.state); });
}

void BrellumArena::resetMomenta(const ControlValue&) {
    whileOpen([](Run& run) { run.sim.resetMomenta(); });
}

void BrellumArena::resetHomeView() {
    whileOpen([](Run& run) { run.orbit.reset(); });
}

void BrellumArena::orbitView(double yawDegrees, double pitchDegrees) {
    whileOpen([=](Run& run) { run.orbit.orbitBy(yawDegrees, pitchDegrees); });
}

void BrellumArena::zoomView(double steps) {
    whileOpen([=](Run& run) { run.orbit.zoomBy(steps); });
}

void BrellumArena::setStepsPerFrame(int steps) {
    whileOpen([steps](Run& run) { run.sim.setStepsPerFrame(steps); });
}

void BrellumArena::select(int sphereNumber) {
    whileOpen([&](Run& run) {
        if (run.select(sphereNumber)) {
            emit selectionChanged(run.selected());
        }
    });
}

void BrellumArena::chaseSelected() {
    whileOpen([](Run& run) { run.sim.chaseSphereNumber(run.selected()); });
}

int BrellumArena::sphereAt(QPointF point) const {
    if (run_ == nullptr || !run_->lastScene().complete) {
        return -1;
    }
    // Picked from the picture the view shows: the last frame's camera and spheres.
    const FrameScene& scene = run_->lastScene();
    const ViewPerspective perspective = perspectiveFor(surface_->width(), surface_->height());
    ViewCamera camera{};
    for (int k = 0; k < 3; ++k) {
        camera.eye[k] = scene.view.eye[k];
        camera.center[k] = scene.view.center[k];
        camera.up[k] = scene.view.up[k];
    }
    camera.fieldOfViewDegrees = perspective.fieldOfViewDegrees;
    camera.aspect = perspective.aspect;
    const Ray ray = viewRay(camera, point.x(), point.y(), surface_->width(), surface_->height());
    return pickSphere(ray, scene.spheres, scene.sphereRadius);
}

void BrellumArena::setPaused(bool paused) {
    if (renderTimer_ == nullptr || run_ == nullptr || paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused_) {
        renderTimer_->stop();
    } else {
        renderTimer_->start();
    }
    emit pausedChanged(paused_);
}

void BrellumArena::stepFrame() {
    if (paused_) {
        drawRect();
    }
}

void BrellumArena::restore(const Simulation& state, const CameraOrbit& orbit) {
    whileOpen([&](Run& run) {
        const int picked = run.selected();
        run.restore(state, orbit);
        if (picked != -1) {
            emit selectionChanged(-1); // its number would name another sphere now
        }
    });
    energy_.clear();
}

void BrellumArena::windowWillClose() {
    if (renderTimer_ != nullptr) {
        renderTimer_->stop();
    }
    paused_ = false;
    run_.reset();
}

bool BrellumArena::eventFilter(QObject* watched, QEvent* event) {
    // The arena is its window's delegate: it hears when the window is about to close.
    if (event->type() == QEvent::Close && watched == window() && event->isAccepted()) {
        windowWillClose();
    }
    return QWidget::eventFilter(watched, event);
}

void BrellumArena::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame =
        hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window);
    painter.fillRect(rect(), frame);
}

void BrellumArena::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void BrellumArena::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
