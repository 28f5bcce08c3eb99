#include "BrellumArena.h"

#include "arena_surface.h"
#include "kinetic_energy.h"
#include "picking.h"
#include "planet_image.h"
#include "resource_folder.h"
#include "scene_fixtures.h"

#include <QEvent>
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
    sim_ = std::make_unique<Simulation>();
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
        orbit_.orbitBy(-by.x() * 0.5, by.y() * 0.5);
    });
    connect(surface_, &ArenaSurface::wheeled, this,
            [this](double notches) { orbit_.zoomBy(notches); });
    connect(surface_, &ArenaSurface::doubleClicked, this, [this] { orbit_.reset(); });
    connect(surface_, &ArenaSurface::clicked, this, [this](QPointF at) { select(sphereAt(at)); });
    container->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
}

void BrellumArena::initGL() {
    const bool loaded = loadGLTextures();
    if (!loaded) {
        std::fputs("loadGLTextures failed. :-(\n", stderr);
    }
    const render::TextureImage planets[2] = {stagedImage(0), stagedImage(1)};
    frame_ = std::make_unique<render::FrameRenderer>(loaded ? &planets[0] : nullptr,
                                                     loaded ? &planets[1] : nullptr);
    texBytes_[0].reset();
    texBytes_[1].reset();
}

render::TextureImage BrellumArena::stagedImage(int slot) const {
    return {texFormat_[slot], static_cast<int>(texSize_[slot][0]),
            static_cast<int>(texSize_[slot][1]), texBytesPerRow_[slot], texBytes_[slot].get()};
}

bool BrellumArena::loadGLTextures() {
    const QString folder = resourceFolder_ + QLatin1Char('/');
    if (!loadBitmap(folder + QStringLiteral("uranus.jpg"), 0)) {
        return false;
    }
    if (!loadBitmap(folder + QStringLiteral("mars.jpg"), 1)) {
        texBytes_[0].reset();
        return false;
    }
    return true;
}

bool BrellumArena::loadBitmap(const QString& filename, int texIndex) {
    const QImage theImage = readPlanetImage(filename);
    if (theImage.isNull()) {
        return false;
    }
    texFormat_[texIndex] = theImage.depth() == 32 ? GL_RGBA : GL_RGB;
    texSize_[texIndex][0] = static_cast<float>(theImage.width());
    texSize_[texIndex][1] = static_cast<float>(theImage.height());
    texBytes_[texIndex].reset(bottomUpRows(theImage));
    texBytesPerRow_[texIndex] = static_cast<int>(theImage.bytesPerLine());
    return texBytes_[texIndex] != nullptr;
}

void BrellumArena::awakeFromNib() {
    if (sim_ == nullptr || renderTimer_ != nullptr) {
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
    if (sim_ == nullptr) {
        return;
    }
    PhaseClock clock;
    renderFrame(clock);
    surface_->present();
    clock.lap(timing_.present);
    ++timing_.frames;
}

void BrellumArena::renderFrame() {
    if (sim_ != nullptr) {
        PhaseClock clock;
        renderFrame(clock);
    }
}

void BrellumArena::renderFrame(PhaseClock& clock) {
    if (selected_ >= sim_->numberOfSpheres) {
        clearSelection();
    }
    surface_->makeCurrent();
    surface_->followViewport();
    frame_->run(*sim_, orbit_, {trailsOn_ ? &trails_ : nullptr, selected_}, timing_, clock);
    if (recordingEnergy_) {
        energy_.record(sim_->frame, kineticEnergy(sim_->sphereArray));
    }
    clock.lap(timing_.motion);
    emit frameRendered();
    clock.lap(timing_.recording);
}

void BrellumArena::setTrails(bool on) {
    trailsOn_ = on;
    trails_.clear();
}

void BrellumArena::setRecordingEnergy(bool on) {
    recordingEnergy_ = on;
    energy_.clear();
}

void BrellumArena::positionCamera() {
    frame_->positionCamera(*sim_, orbit_);
}

void BrellumArena::drawOutlineBox() {
    render::drawOutlineBox();
}

void BrellumArena::calculateInteractiveForces() {
    sim_->calculateInteractiveForces();
}

void BrellumArena::drawSphere(int sphereNumber) {
    frame_->drawSphere(*sim_, sphereNumber);
}

void BrellumArena::drawFields(int sphereNumber) {
    frame_->drawFields(*sim_, sphereNumber);
}

void BrellumArena::arrowLength(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) { sim.arrowLength(sender.floatValue); });
}

void BrellumArena::fieldAdjust(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) { sim.fieldAdjust(sender.floatValue); });
}

void BrellumArena::radiusAdjust(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) { sim.radiusAdjust(sender.floatValue); });
}

void BrellumArena::numberAdjust(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) {
        sim.numberAdjust(sender.intValue);
        trails_.forgetFrom(static_cast<std::size_t>(sim.numberOfSpheres));
    });
}

void BrellumArena::toggleCameraFollow(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) { sim.toggleCameraFollow(sender.state); });
}

void BrellumArena::toggleColorMapping(const ControlValue& sender) {
    whileOpen([&](Simulation& sim) { sim.toggleColorMapping(sender.state); });
}

void BrellumArena::setStepsPerFrame(int steps) {
    whileOpen([steps](Simulation& sim) { sim.setStepsPerFrame(steps); });
}

void BrellumArena::select(int sphereNumber) {
    const int count = sim_ != nullptr ? sim_->numberOfSpheres : 0;
    const int selected = sphereNumber >= 0 && sphereNumber < count ? sphereNumber : -1;
    if (selected != selected_) {
        selected_ = selected;
        emit selectionChanged(selected_);
    }
}

void BrellumArena::chaseSelected() {
    whileOpen([this](Simulation& sim) { sim.chaseSphereNumber(selected_); });
}

int BrellumArena::sphereAt(QPointF point) const {
    if (sim_ == nullptr) {
        return -1;
    }
    const ViewDirectionGuard::LookAt& lastView = frame_->lastView();
    ViewCamera camera{};
    for (int k = 0; k < 3; ++k) {
        camera.eye[k] = lastView.eye[k];
        camera.center[k] = lastView.center[k];
        camera.up[k] = lastView.up[k];
    }
    camera.fieldOfViewDegrees = 80;
    camera.aspect = 1; // the view stretches the square projection to its own shape
    if (camera.up[1] == 0) {
        return -1; // no frame has been drawn yet
    }
    const Ray ray = viewRay(camera, point.x(), point.y(), surface_->width(), surface_->height());
    return pickSphere(ray, sim_->sphereArray, sim_->sphereRadius);
}

void BrellumArena::resetMomenta(const ControlValue&) {
    whileOpen([](Simulation& sim) { sim.resetMomenta(); });
}

void BrellumArena::setPaused(bool paused) {
    if (renderTimer_ == nullptr || sim_ == nullptr || paused == paused_) {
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
    whileOpen([&](Simulation& sim) {
        const InteractionFunction kernel = sim.kernel;
        sim = state;
        sim.kernel = kernel;
        orbit_ = orbit;
        frame_->forgetViewDirection();
    });
    clearSelection(); // its number would name another sphere now
    trails_.clear();
    energy_.clear();
}

QImage BrellumArena::grabPicture() {
    return surface_->grabPicture();
}

void BrellumArena::windowWillClose() {
    if (renderTimer_ != nullptr) {
        renderTimer_->stop();
    }
    paused_ = false;
    sim_.reset();
    closed_ = true;
}

bool BrellumArena::eventFilter(QObject* watched, QEvent* event) {
    // The arena is its window's delegate: it hears when the window is about to close.
    if (event->type() == QEvent::Close && watched == window() && event->isAccepted()) {
        windowWillClose();
    }
    return QWidget::eventFilter(watched, event);
}
