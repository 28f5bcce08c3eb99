/*
 * Drives one run of spheres in a view widget: a native GL surface draws it, a precise timer
 * started by awakeFromNib runs a frame each millisecond, and RunHistory records every frame and
 * every edit so that any earlier frame can be shown again. A user edit becomes a RunEdit with the
 * actions that make it and a function that builds the undoing actions from the run as it then is;
 * with an undo stack it goes through RunCommand, without one it is recorded straight into the
 * history. Playing or editing from a frame behind the last drops the later frames into a branch,
 * pushed on the undo stack so that it can come back. Most methods do nothing while run_ is null,
 * as it is after a failed GL start and after the window closes.
 */
#include "BrellumArena.h"

#include "arena_surface.h"
#include "field.h"
#include "kinetic_energy.h"
#include "picking.h"
#include "picture_sink.h"
#include "resource_folder.h"
#include "staged_planet.h"
#include "view_perspective.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

BrellumArena::BrellumArena(QWidget* parent) : BrellumArena(parent, defaultResourceFolder()) {}

// When the context fails, startupError_ keeps the message and run_ and history_ stay null, so the
// null checks elsewhere leave the arena inert; the history is made after the run because it is
// built from it.
BrellumArena::BrellumArena(QWidget* parent, const QString& resourceFolder)
    : QWidget(parent), resourceFolder_(resourceFolder) {
    createSurface();
    startupError_ = surface_->createContext();
    if (!startupError_.isEmpty()) {
        return;
    }
    initGL();
    run_ = std::make_unique<Run>();
    history_ = std::make_unique<RunHistory>(*run_);
}

BrellumArena::~BrellumArena() {
    // The GL objects are given back while their context is current; the surface deletes the
    // context afterwards, before its window.
    if (startupError_.isEmpty()) {
        surface_->makeCurrent();
        frame_.reset();
    }
}

// The container takes ownership of the surface window and fills the arena inside its margins.
void BrellumArena::createSurface() {
    surface_ = new ArenaSurface;
    QWidget* container = QWidget::createWindowContainer(surface_, this);
    // A drag that begins on a sphere moves it; anywhere else it orbits the view, half a degree
    // per pixel, the box turning the way the mouse drags it.
    connect(surface_, &ArenaSurface::pressed, this, [this](QPointF at) {
        setFocus(Qt::MouseFocusReason); // a press in the view gives it the keyboard
        dragTarget_ = sphereAt(at);
    });
    connect(surface_, &ArenaSurface::dragged, this, [this](QPointF by, QPointF at) {
        if (dragTarget_ >= 0) {
            emit sphereDragged(dragTarget_, at);
        } else {
            // A drag of 10 pixels right and 4 down orbits by a yaw of -5 and a pitch of +2
            // degrees.
            orbitView(-by.x() * 0.5, by.y() * 0.5);
        }
    });
    connect(surface_, &ArenaSurface::released, this, [this] {
        if (dragTarget_ >= 0) {
            emit sphereDragEnded(dragTarget_);
        }
        // Cleared on every release, so a later drag that starts off any sphere orbits instead of
        // moving the last sphere.
        dragTarget_ = -1;
    });
    connect(surface_, &ArenaSurface::contextMenuAsked, this, &BrellumArena::contextMenuAsked);
    connect(surface_, &ArenaSurface::hovered, this, &BrellumArena::hovered);
    connect(surface_, &ArenaSurface::wheeled, this, &BrellumArena::zoomView);
    // Keys that reach the native view window go to the arena.
    connect(surface_, &ArenaSurface::keyPressed, this,
            [this](QKeyEvent* key) { QCoreApplication::sendEvent(this, key); });
    connect(surface_, &ArenaSurface::doubleClicked, this, &BrellumArena::resetHomeView);
    connect(surface_, &ArenaSurface::exposed, this, &BrellumArena::redrawLastFrame);
    connect(surface_, &ArenaSurface::clicked, this, [this](QPointF at) { select(sphereAt(at)); });
    // The container takes no focus, so keyboard focus, and with it the focus frame painted in
    // paintEvent, stays with the arena.
    container->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Room for the focus frame around the picture.
    layout->setContentsMargins(focusFrameWidth, focusFrameWidth, focusFrameWidth, focusFrameWidth);
    layout->addWidget(container);
}

// When the textures fail to load the renderer still gets built, with null for both planet images;
// the staged bytes are released once the renderer exists, whether or not they loaded.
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

// If the second image fails the first is released too, so either both are staged or neither.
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

// Only the first call with a live run makes the timer; 0.001 seconds becomes an interval of 1
// millisecond.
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

// One timer tick: runs a frame, counts it as a change, shows it, and adds the present time and one
// frame to timing_.
void BrellumArena::drawRect() {
    if (run_ == nullptr) {
        return;
    }
    PhaseClock clock;
    renderFrame(clock);
    ++changes_;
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

// behind is read before frameRan, which moves the history on. Paused at frame 40 of 100 and played
// on, the frame after it is 41, so the dropped frames are kept under "Play from Frame 40". The
// laps split the time: motion takes in the frame run, the history and the energy, recording takes
// in whatever listens to frameRendered.
void BrellumArena::renderFrame(PhaseClock& clock) {
    surface_->makeCurrent();
    surface_->followViewport();
    const bool behind = history_->behindLastFrame();
    if (recordingEnergy_) {
        energy_.drawingStarts();
    }
    frame_->runFrame(*run_, timing_, clock);
    history_->frameRan();
    if (behind) {
        keepDroppedFuture(tr("Play from Frame %1").arg(history_->frame() - 1));
    }
    if (recordingEnergy_) {
        energy_.frameEnded(run_->sim.frame, run_->sim.sphereArray, run_->sim.fieldAdjuster);
    }
    clock.lap(timing_.motion);
    emit frameRendered();
    clock.lap(timing_.recording);
}

// Returns false without drawing before the first complete scene or while the surface is not
// showing, so callers present or read a picture only when one was drawn.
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
    if (run_ != nullptr && on != run_->trailsOn()) {
        // Undone, trails switched back on start afresh, as switching them on always does.
        performSetting(on ? tr("Trails On") : tr("Trails Off"), run_actions::TrailsOn{on},
                       run_actions::TrailsOn{!on}, -1);
    }
}

void BrellumArena::setFieldSlice(const FieldSlice& slice) {
    whileOpen([&slice](Run& run) { run.setFieldSlice(slice); });
    showLayersWhilePaused();
}

// Only while paused; while playing, the next frame shows the new layers anyway.
void BrellumArena::showLayersWhilePaused() {
    if (paused_ && run_ != nullptr && run_->lastScene().complete) {
        // A paused view shows its layers as now set; no frame runs for them.
        run_->refreshLastLayers();
        redrawLastFrame();
    }
}

void BrellumArena::setFieldLines(int count) {
    whileOpen([count](Run& run) { run.setFieldLines(count); });
    showLayersWhilePaused();
}

bool BrellumArena::setColourBy(ColourBy by, const ColourRange& range) {
    bool taken = false;
    whileOpen([&](Run& run) { taken = run.setColourBy(by, range); });
    showLayersWhilePaused();
    return taken;
}

// A length equal to the present one does nothing, so no empty undo step is made; before is read
// before the setting changes it.
void BrellumArena::setTrailLength(int positions) {
    if (run_ == nullptr || positions == run_->trails().length()) {
        return;
    }
    const int before = run_->trails().length();
    performSetting(tr("Trail Length"), run_actions::TrailLength{positions},
                   run_actions::TrailLength{before}, takeGesture());
}

void BrellumArena::setRecordingEnergy(bool on) {
    recordingEnergy_ = on;
    energy_.clear();
}

// A new gesture number starts unless the same slider is still held down. Dragging slider A: the
// first value moves gestures_ from 7 to 8 and marks A; further values while it is down keep 8; a
// value sent after release starts 9.
void BrellumArena::gestureFrom(const QObject* control) {
    const auto* slider = qobject_cast<const QAbstractSlider*>(control);
    const bool dragging = slider != nullptr && slider->isSliderDown();
    if (!dragging || control != draggedControl_) {
        ++gestures_;
    }
    draggedControl_ = dragging ? control : nullptr;
    senderGesture_ = gestures_;
}

// Uses the number gestureFrom left, once; without one it takes a fresh number, so edits not made
// through a control never share a gesture.
int BrellumArena::takeGesture() {
    const int gesture = senderGesture_ >= 0 ? senderGesture_ : ++gestures_;
    senderGesture_ = -1;
    return gesture;
}

void BrellumArena::performSetting(const QString& text, RunAction after, RunAction before,
                                  int gesture) {
    // The undo function ignores the run and gives back the value captured before the change.
    perform({text, {after}, [before](const Run&) { return RunActions{before}; }, gesture});
}

// Three routes: the undo stack when there is one, starting afresh for edits that replace the run's
// start, and recording into the history for the rest.
void BrellumArena::perform(RunEdit edit) {
    if (run_ == nullptr) {
        return;
    }
    if (undoStack_ != nullptr) {
        undoStack_->push(new RunCommand(this, std::move(edit)));
    } else if (edit.newStart) {
        startAfresh(edit);
    } else {
        recordOutsideUndo(edit.forward);
    }
}

void BrellumArena::announceChange(int pickedBefore, bool counted) {
    if (counted) {
        ++changes_;
    }
    emit runChangedByUser();
    if (selectedSphere() != pickedBefore) {
        emit selectionChanged(selectedSphere());
    }
    emit valuesChanged();
}

// The selection is read first so announceChange can tell whether these actions changed it;
// historyChanged is sent only when the last frame moved.
void BrellumArena::record(const RunActions& actions) {
    if (run_ == nullptr) {
        return;
    }
    const int picked = selectedSphere();
    const long long last = history_->lastFrame();
    for (const RunAction& action : actions) {
        history_->record(action);
    }
    announceChange(picked);
    if (history_->lastFrame() != last) {
        emit historyChanged();
    }
}

// behind is read before recording, because recording from a frame behind the last drops the later
// frames; these are kept as a branch named after the frame the new one begins at.
void BrellumArena::recordOutsideUndo(const RunActions& actions) {
    if (run_ == nullptr) {
        return;
    }
    const bool behind = history_->behindLastFrame();
    record(actions);
    if (behind) {
        keepDroppedFuture(tr("New Branch at Frame %1").arg(history_->frame()));
    }
}

// historyChanged is sent whether or not anything was dropped; without an undo stack a dropped
// branch is discarded.
void BrellumArena::keepDroppedFuture(const QString& text) {
    std::optional<RunHistory::Branch> future = history_->takeDroppedFuture();
    emit historyChanged();
    if (future && undoStack_ != nullptr) {
        undoStack_->push(new RunCommand(this, text, std::move(*future)));
    }
}

// When the history refuses, false is returned and nothing is announced.
bool BrellumArena::takeBack(std::size_t keptActions) {
    if (run_ == nullptr) {
        return false;
    }
    const int picked = selectedSphere();
    if (!history_->takeBack(keptActions)) {
        return false;
    }
    announceChange(picked);
    return true;
}

// A branch that does not fit the history is refused with nothing changed; the branch the restore
// displaces is handed back to the caller.
std::optional<RunHistory::Branch> BrellumArena::restoreBranch(RunHistory::Branch branch) {
    if (run_ == nullptr || !history_->fits(branch)) {
        return std::nullopt;
    }
    setPaused(true); // played on, the restored future would be dropped again at once
    const int picked = selectedSphere();
    std::optional<RunHistory::Branch> displaced = history_->restore(std::move(branch));
    announceChange(picked);
    emit historyChanged();
    showPresentFrame();
    return displaced;
}

// newStart edits the run before the new history is built around it, so the history starts from the
// edited run; the log is begun only when there is one or a last frame past 0, and the ended
// history goes back to the caller.
std::unique_ptr<RunHistory> BrellumArena::startAfresh(const RunEdit& edit) {
    if (run_ == nullptr) {
        return nullptr;
    }
    const int picked = selectedSphere();
    edit.newStart(*run_);
    std::unique_ptr<RunHistory> ended = std::move(history_);
    history_ = std::make_unique<RunHistory>(*run_);
    if (!edit.startLog.empty() || edit.startLastFrame > 0) {
        history_->beginWithLog(edit.startLog, edit.startLastFrame);
    }
    announceChange(picked);
    emit historyChanged();
    return ended;
}

// The run and its history are exchanged with the caller's, and otherRun receives the present
// state, so calling again with the same arguments brings the first run back.
void BrellumArena::swapWholeRun(Run::Snapshot& otherRun,
                                std::unique_ptr<RunHistory>& otherHistory) {
    if (run_ == nullptr || otherHistory == nullptr) {
        return;
    }
    const int picked = selectedSphere();
    Run::Snapshot present = run_->snapshot();
    run_->putBack(otherRun);
    otherRun = std::move(present);
    std::swap(history_, otherHistory);
    announceChange(picked);
    emit historyChanged();
    showPresentFrame();
}

// Nothing is drawn at frame 0, nor while playing, when the timer draws anyway.
void BrellumArena::showPresentFrame() {
    if (paused_ && history_->frame() >= 1 && surface_->isShowing()) {
        drawHistoryFrame(history_->frame());
    }
}

void BrellumArena::drawHistoryFrame(long long frame) {
    surface_->makeCurrent();
    surface_->followViewport();
    history_->seekDrawn(frame, *frame_);
    if (surface_->isShowing()) {
        surface_->present();
    }
}

// Needs at least one recorded frame; pausing first keeps the timer from running a frame over the
// one sought.
void BrellumArena::seekFrame(long long frame) {
    if (run_ == nullptr || history_->lastFrame() < 1) {
        return;
    }
    setPaused(true);
    const int picked = selectedSphere();
    drawHistoryFrame(frame);
    // Not counted: the history is as it was, and a step made at its last frame still finds
    // the run there as it left it once the view is back.
    announceChange(picked, false);
    emit historyChanged();
}

// Stops at frame 1.
void BrellumArena::stepBack() {
    if (history_ != nullptr && history_->frame() > 1) {
        seekFrame(history_->frame() - 1);
    }
}

void BrellumArena::arrowLength(const ControlValue& sender) {
    if (run_ != nullptr) {
        performSetting(tr("Arrow Length"), run_actions::ArrowLength{sender.floatValue},
                       run_actions::ArrowLength{run_->sim.arrowLengthener}, takeGesture());
    }
}

void BrellumArena::fieldAdjust(const ControlValue& sender) {
    if (run_ != nullptr) {
        performSetting(tr("Interaction Strength"), run_actions::Strength{sender.floatValue},
                       run_actions::Strength{run_->sim.fieldAdjuster}, takeGesture());
    }
}

void BrellumArena::radiusAdjust(const ControlValue& sender) {
    if (run_ != nullptr) {
        performSetting(tr("Sphere Radius"), run_actions::Radius{sender.floatValue},
                       run_actions::Radius{run_->sim.sphereRadius}, takeGesture());
    }
}

// removed holds the spheres past the smaller count and is empty when the count grows. Undone, a
// grown count is set back; a shrunk one puts each removed sphere back in order. From 10 down to 6,
// spheres 6 to 9 are removed, and the undo inserts them at 6, 7, 8 and 9.
void BrellumArena::numberAdjust(const ControlValue& sender) {
    if (run_ == nullptr) {
        return;
    }
    // Undone, spheres that the count removed come back with their states at their places, and
    // spheres that it added go again.
    const int before = run_->sim.numberOfSpheres;
    const int after = std::clamp(sender.intValue, minSpheres, maxSpheres);
    const std::vector<QVSphere> removed(run_->sim.sphereArray.begin() + std::min(before, after),
                                        run_->sim.sphereArray.end());
    perform({tr("Number of Spheres"),
             {run_actions::SphereCount{after}},
             [before, after, removed](const Run& run) {
                 if (after >= before) {
                     return RunActions{run_actions::SphereCount{before}};
                 }
                 RunActions back;
                 const int count = run.sim.numberOfSpheres;
                 for (std::size_t k = 0; k < removed.size(); ++k) {
                     const int index = std::min(after, count) + static_cast<int>(k);
                     back.push_back(run_actions::InsertSphere{index, removed[k]});
                 }
                 return back;
             },
             takeGesture()});
}

void BrellumArena::toggleCameraFollow(const ControlValue& sender) {
    if (run_ == nullptr) {
        return;
    }
    // Used up though perform gets no gesture, so the sender's number cannot reach a later edit.
    takeGesture();
    const bool chasing = run_->sim.chaseSphere;
    const int followed = run_->sim.sphereToFollow;
    // Undone, a chase goes back to the sphere it followed, or the camera home.
    perform({tr("Chase Camera"),
             {run_actions::Chase{sender.state}},
             [chasing, followed](const Run& run) {
                 if (!chasing) {
                     return RunActions{run_actions::Chase{0}};
                 }
                 // Clamped to the last sphere, in case spheres have gone since.
                 return RunActions{
                     run_actions::ChaseSphere{std::min(followed, run.sim.numberOfSpheres - 1)}};
             }});
}

void BrellumArena::toggleColorMapping(const ControlValue& sender) {
    if (run_ == nullptr) {
        return;
    }
    takeGesture();
    const int before = run_->sim.colorMapping ? 1 : 0;
    performSetting(tr("Planet Textures"), run_actions::PlanetTextures{sender.state},
                   run_actions::PlanetTextures{before}, -1);
}

void BrellumArena::resetMomenta(const ControlValue&) {
    if (run_ == nullptr) {
        return;
    }
    takeGesture();
    // Each sphere's momentum is kept; undone, only spheres that still exist get theirs back.
    std::vector<std::array<float, 3>> momenta;
    for (const QVSphere& sphere : run_->sim.sphereArray) {
        momenta.push_back({sphere.px(), sphere.py(), sphere.pz()});
    }
    perform({tr("Stop All Spheres"), {run_actions::StopAll{}}, [momenta](const Run& run) {
                 RunActions back;
                 const std::size_t count = std::min(momenta.size(), run.sim.sphereArray.size());
                 for (std::size_t k = 0; k < count; ++k) {
                     back.push_back(run_actions::SphereMomentum{static_cast<int>(k), momenta[k]});
                 }
                 return back;
             }});
}

// Camera moves are recorded outside the undo stack.
void BrellumArena::resetHomeView() {
    recordOutsideUndo({orbitAction(CameraOrbit{})});
}

void BrellumArena::orbitView(double yawDegrees, double pitchDegrees) {
    if (run_ != nullptr) {
        CameraOrbit orbit = run_->orbit;
        orbit.orbitBy(yawDegrees, pitchDegrees);
        recordOutsideUndo({orbitAction(orbit)});
    }
}

void BrellumArena::zoomView(double steps) {
    if (run_ != nullptr) {
        CameraOrbit orbit = run_->orbit;
        orbit.zoomBy(steps);
        recordOutsideUndo({orbitAction(orbit)});
    }
}

void BrellumArena::setStepsPerFrame(int steps) {
    if (run_ != nullptr && steps != run_->sim.stepsPerFrame) {
        performSetting(tr("Steps per Frame"), run_actions::StepsPerFrame{steps},
                       run_actions::StepsPerFrame{run_->sim.stepsPerFrame}, -1);
    }
}

bool BrellumArena::addSphere(const float position[3], int charge) {
    if (run_ == nullptr) {
        return false;
    }
    if (!isEditableCharge(charge) || !run_->sim.isInsideBox(position) ||
        run_->sim.numberOfSpheres >= maxSpheres) {
        return false;
    }
    const std::array<float, 3> at{position[0], position[1], position[2]};
    // The new sphere goes at the end, at the present count, so the undo deletes that index.
    const int index = run_->sim.numberOfSpheres;
    perform({tr("Add Sphere"), {run_actions::AddSphere{at, charge}}, [index](const Run&) {
                 return RunActions{run_actions::DeleteSphere{index}};
             }});
    return true;
}

// The last remaining sphere cannot be deleted.
bool BrellumArena::deleteSphere(int index) {
    if (run_ == nullptr || index < 0 || index >= run_->sim.numberOfSpheres ||
        run_->sim.numberOfSpheres <= 1) {
        return false;
    }
    const QVSphere gone = run_->sim.sphereArray[static_cast<std::size_t>(index)];
    perform({tr("Delete Sphere"), {run_actions::DeleteSphere{index}}, [index, gone](const Run&) {
                 return RunActions{run_actions::InsertSphere{index, gone}};
             }});
    return true;
}

bool BrellumArena::moveSphere(int index, const float position[3], int gesture) {
    if (run_ == nullptr || index < 0 || index >= run_->sim.numberOfSpheres) {
        return false;
    }
    const QVSphere& sphere = run_->sim.sphereArray[static_cast<std::size_t>(index)];
    const std::array<float, 3> from{sphere.x(), sphere.y(), sphere.z()};
    const std::array<float, 3> to{position[0], position[1], position[2]};
    if (!run_->sim.isInsideBox(position)) {
        return false;
    }
    perform({tr("Move Sphere"),
             {run_actions::MoveSphere{index, to}},
             [index, from](const Run&) {
                 return RunActions{run_actions::MoveSphere{index, from}};
             },
             gesture});
    return true;
}

bool BrellumArena::setSphereCharge(int index, int charge) {
    if (run_ == nullptr || index < 0 || index >= run_->sim.numberOfSpheres ||
        !isEditableCharge(charge)) {
        return false;
    }
    // Read as a float and turned back to int for the undo.
    const float before = run_->sim.sphereArray[static_cast<std::size_t>(index)].electricCharge();
    perform({tr("Change Charge"),
             {run_actions::SphereCharge{index, charge}},
             [index, before](const Run&) {
                 return RunActions{run_actions::SphereCharge{index, static_cast<int>(before)}};
             }});
    return true;
}

bool BrellumArena::setSphereMomentum(int index, const float momentum[3]) {
    if (run_ == nullptr || index < 0 || index >= run_->sim.numberOfSpheres) {
        return false;
    }
    const QVSphere& sphere = run_->sim.sphereArray[static_cast<std::size_t>(index)];
    const std::array<float, 3> before{sphere.px(), sphere.py(), sphere.pz()};
    const std::array<float, 3> after{momentum[0], momentum[1], momentum[2]};
    // Non-finite values and momenta over the limit are refused before anything is recorded.
    if (!std::all_of(momentum, momentum + 3, [](float v) { return std::isfinite(v); }) ||
        !withinMomentumLimit(momentum)) {
        return false;
    }
    perform({tr("Change Momentum"),
             {run_actions::SphereMomentum{index, after}},
             [index, before](const Run&) {
                 return RunActions{run_actions::SphereMomentum{index, before}};
             }});
    return true;
}

void BrellumArena::select(int sphereNumber) {
    // A number out of range becomes -1, no sphere picked; nothing is recorded when the pick does
    // not change.
    const int named =
        sphereNumber >= 0 && run_ != nullptr && sphereNumber < run_->sim.numberOfSpheres
            ? sphereNumber
            : -1;
    if (run_ != nullptr && named != run_->selected()) {
        recordOutsideUndo({run_actions::Pick{named}});
    }
}

void BrellumArena::chaseSelected() {
    if (run_ != nullptr && run_->selected() >= 0) {
        recordOutsideUndo({run_actions::ChaseSphere{run_->selected()}});
    }
}

ViewCamera BrellumArena::viewCamera() const {
    // The last frame's camera, as the view shows it; the home view before the first frame.
    const ViewDirectionGuard::LookAt& view =
        run_ != nullptr && run_->lastScene().complete ? run_->lastScene().view : run_->view();
    return viewCameraOf(view, surface_->width(), surface_->height());
}

// Returns -1 before the first complete scene.
int BrellumArena::sphereAt(QPointF point) const {
    if (run_ == nullptr || !run_->lastScene().complete) {
        return -1;
    }
    // Picked from the picture the view shows: the last frame's camera and spheres.
    const FrameScene& scene = run_->lastScene();
    const Ray ray =
        viewRay(viewCamera(), point.x(), point.y(), surface_->width(), surface_->height());
    return pickSphere(ray, scene.spheres, scene.sphereRadius);
}

// Does nothing before awakeFromNib has made the timer, or when the state would not change.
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

// Behind the last frame a step shows the recorded next frame; at the last frame it runs a new one.
void BrellumArena::stepFrame() {
    if (!paused_) {
        return;
    }
    if (history_->behindLastFrame()) {
        seekFrame(history_->frame() + 1);
    } else {
        drawRect();
    }
}

// The forward list is empty: the whole change is made by newStart, which replaces the run's start.
void BrellumArena::restore(const Simulation& state, const CameraOrbit& orbit, const QString& what) {
    if (run_ == nullptr) {
        return;
    }
    // Undone, the run that was there comes back whole, as it was left.
    perform({what.isEmpty() ? tr("Open Scene") : what, {}, {}, -1, [state, orbit](Run& run) {
                 run.restore(state, orbit);
             }});
    energy_.clear();
}

void BrellumArena::openRun(const RunRecording& recording) {
    if (run_ == nullptr) {
        return;
    }
    RunEdit edit{tr("Open Run"), {}, {}, -1, [recording](Run& run) { startRun(run, recording); }};
    edit.startLog = recording.actions;
    edit.startLastFrame = recording.lastFrame;
    perform(std::move(edit));
    energy_.clear();
    // After opening, the view is sought to frame 1, which pauses it, when the recording has
    // frames.
    if (history_->lastFrame() >= 1) {
        seekFrame(1);
    }
}

// Stops the timer and drops the history, then the run; with run_ null the other methods do nothing
// afterwards.
void BrellumArena::windowWillClose() {
    if (renderTimer_ != nullptr) {
        renderTimer_->stop();
    }
    paused_ = false;
    history_.reset();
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
    // The container covers all but the focusFrameWidth margin, so this fill shows as a band in the
    // highlight colour while the arena has focus.
    const QColor frame =
        hasFocus() ? palette().color(QPalette::Highlight) : palette().color(QPalette::Window);
    painter.fillRect(rect(), frame);
}

void BrellumArena::focusInEvent(QFocusEvent* event) {
    // Repaints the focus frame when focus comes or goes.
    update();
    QWidget::focusInEvent(event);
}

void BrellumArena::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
