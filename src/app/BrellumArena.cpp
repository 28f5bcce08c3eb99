#include "BrellumArena.h"

#include "arena_surface.h"
#include "arrow_drawing.h"
#include "camera.h"
#include "kinetic_energy.h"
#include "picking.h"
#include "planet_image.h"
#include "resource_folder.h"
#include "scene_fixtures.h"
#include "selection_mark.h"
#include "texture_upload.h"
#include "trail_drawing.h"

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
        sphereShapes_.reset();
        if (quadratic_ != nullptr) {
            gluDeleteQuadric(quadratic_);
        }
        if (texture_[0] != 0) {
            glDeleteTextures(2, texture_);
        }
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
    if (!loadGLTextures()) {
        std::fputs("loadGLTextures failed. :-(\n", stderr);
    }
    render::setFixedSceneState();
    quadratic_ = render::newSphereQuadric();
    sphereShapes_ = std::make_unique<render::SphereShapes>();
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
    glGenTextures(2, texture_);
    for (int loop = 0; loop < 2; ++loop) {
        render::uploadTexture(texture_[loop],
                              {texFormat_[loop], static_cast<int>(texSize_[loop][0]),
                               static_cast<int>(texSize_[loop][1]), texBytesPerRow_[loop],
                               texBytes_[loop].get()});
        texBytes_[loop].reset();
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
    // A frame of several steps runs all but the last unseen; the last is drawn as written, its
    // camera reading the followed sphere just before it.
    sim_->advance(sim_->stepsPerFrame - 1);
    timing_.steps += static_cast<unsigned long long>(sim_->stepsPerFrame);
    clock.lap(timing_.interaction);
    beginFrame();
    clock.lap(timing_.cameraAndBox);
    calculateInteractiveForces();
    clock.lap(timing_.interaction);
    drawSpheres();
    clock.lap(timing_.drawing);
    moveSpheres();
    clock.lap(timing_.motion);
}

void BrellumArena::beginFrame() {
    if (selected_ >= sim_->numberOfSpheres) {
        clearSelection();
    }
    surface_->makeCurrent();
    surface_->followViewport();
    followFarPlane();
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    positionCamera();
    drawOutlineBox();
}

void BrellumArena::setTrails(bool on) {
    trailsOn_ = on;
    trails_.clear();
}

void BrellumArena::drawSpheres() {
    if (trailsOn_) {
        // Every trail ends where its sphere is drawn now.
        trails_.record(sim_->sphereArray, sim_->boxWidth);
        render::drawTrails(trails_);
    }
    for (int i = 0; i < sim_->numberOfSpheres; ++i) {
        const QVSphere& sphere = sim_->sphereArray[static_cast<std::size_t>(i)];
        glPushMatrix();
        glTranslatef(sphere.x(), sphere.y(), sphere.z());
        drawSphere(i);
        drawFields(i);
        if (i == selected_) {
            render::drawSelectionMark(sim_->sphereRadius);
        }
        glPopMatrix();
    }
}

void BrellumArena::moveSpheres() {
    sim_->moveSpheres();
    if (recordingEnergy_) {
        energy_.record(sim_->frame, kineticEnergy(sim_->sphereArray));
    }
}

void BrellumArena::setRecordingEnergy(bool on) {
    recordingEnergy_ = on;
    energy_.clear();
}

void BrellumArena::followFarPlane() {
    const double farPlane = orbit_.farPlane();
    if (farPlane != farPlane_) {
        render::setProjection(farPlane);
        farPlane_ = farPlane;
    }
}

void BrellumArena::positionCamera() {
    const QVSphere& followed = sim_->followedSphere();
    const float thing[3] = {followed.x(), followed.y(), followed.z()};
    const float momentum[3] = {followed.px(), followed.py(), followed.pz()};
    const CameraPose pose =
        cameraPoseForFrame(sim_->chaseSphere, sim_->stepsToGo, thing, momentum, orbit_.homeView());
    lastView_ = viewDirection_.lookAt(pose);
    render::lookAt(lastView_);
}

void BrellumArena::drawOutlineBox() {
    render::drawOutlineBox();
}

void BrellumArena::calculateInteractiveForces() {
    sim_->calculateInteractiveForces();
}

void BrellumArena::drawSphere(int sphereNumber) {
    const int charge = sim_->sphereArray[static_cast<std::size_t>(sphereNumber)].electricCharge();
    sphereShapes_->draw({sim_->colorMapping, quadratic_, texture_}, charge, sim_->sphereRadius);
}

void BrellumArena::drawFields(int sphereNumber) {
    render::drawArrow(arrowGeometry(sim_->arrowHead[sphereNumber]));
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
    ViewCamera camera{};
    for (int k = 0; k < 3; ++k) {
        camera.eye[k] = lastView_.eye[k];
        camera.center[k] = lastView_.center[k];
        camera.up[k] = lastView_.up[k];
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
        viewDirection_ = ViewDirectionGuard{};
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
