#pragma once
// The program's single view: it owns the whole simulation, its GL objects and textures, runs
// one frame on every tick of a 1 ms timer, and answers the window's controls.
#include "camera_glide.h"
#include "camera_orbit.h"
#include "control_value.h"
#include "energy_recorder.h"
#include "frame_renderer.h"
#include "frame_timing.h"
#include "gl_headers.h"
#include "picking.h"
#include "run.h"
#include "run_command.h"
#include "run_file.h"
#include "run_history.h"
#include "run_statistics.h"
#include "simulation.h"
#include "sphere_drawing.h"
#include "staged_planet.h"
#include "trails.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class ArenaSurface;
class QTimer;
class QUndoStack;

class BrellumArena : public QWidget {
    Q_OBJECT

  public:
    // Creation: the GL context is made and made current, initGL loads the textures and sets
    // the fixed scene state, then the 100 spheres and the starting values are made.
    explicit BrellumArena(QWidget* parent = nullptr);
    BrellumArena(QWidget* parent, const QString& resourceFolder);
    ~BrellumArena() override;

    // The width of the frame that shows the view has the keyboard focus, in pixels.
    static constexpr int focusFrameWidth = 2;

    // Where the window description, the planets and the example scenes are.
    const QString& resourceFolder() const { return resourceFolder_; }

    // Empty when creation went well; otherwise why the arena cannot draw (no GL context).
    const QString& startupError() const { return startupError_; }

    // Starts the repeating frame timer; called once the whole window is loaded.
    void awakeFromNib();
    // One frame of the run, drawn, then the finished picture shown.
    void drawRect();
    // The frame drawn into the back buffer and not shown.
    void renderFrame();
    // The window is about to close: no frame runs after this and the spheres are gone.
    void windowWillClose();

    // The run; null once the window has closed.
    Run* run() { return run_.get(); }
    // The run's simulation state; null once the window has closed.
    Simulation* simulation() { return run_ != nullptr ? &run_->sim : nullptr; }
    const Simulation* simulation() const { return run_ != nullptr ? &run_->sim : nullptr; }
    bool isClosed() const { return startupError_.isEmpty() && run_ == nullptr; }
    // Where the frames' time went so far; frames counts the frames shown.
    const FrameTiming& frameTiming() const { return timing_; }
    unsigned long long framesRun() const { return timing_.frames; }
    GLuint textureName(int slot) const { return frame_->textureName(slot); }
    ArenaSurface* surface() const { return surface_; }
    // Pausing stops the frame timer; a step runs exactly one frame, only while paused: the
    // next frame of the history when the view shows an earlier one, else a new frame.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void stepFrame();
    // One frame back in the history, paused.
    void stepBack();

    // The run's history since its start, Restart or Open; null once the window has closed.
    RunHistory* history() { return history_.get(); }
    // Pauses and shows frame `frame` of the history (1 to its last), exactly as it ran.
    void seekFrame(long long frame);

    // Puts the arena into `state`, as if it had run to it: the next frame continues from there.
    // The camera's remembered viewing direction starts afresh, as in a new window.
    // `what` names it for Undo ("Open Scene" when empty); Undo puts the run before it back.
    void restore(const Simulation& state, const CameraOrbit& orbit, const QString& what = {});
    // Puts a saved run in place, as restore() does: at its start, with its log to go through on
    // the timeline, shown at its first frame. One undo step, "Open Run".
    void openRun(const RunRecording& recording);

    // The stack that the user's changes to the run go on, so that each can be undone; with
    // none, changes are simply made.
    void setUndoStack(QUndoStack* stack) { undoStack_ = stack; }
    QUndoStack* undoStack() const { return undoStack_; }
    // Makes a change of the user's: through the undo stack when there is one.
    void perform(RunEdit edit);
    // What the undo stack's steps do to the run, each as a change of the user's.
    // Records actions in the history (the run refuses those that do not fit).
    void record(const RunActions& actions);
    // Takes back the actions logged since the log held `keptActions` entries, exactly; false
    // when they are not all of the present, last frame.
    bool takeBack(std::size_t keptActions);
    // Puts a dropped future back (pausing, so the view shows where it branched), returning
    // the branch it displaced; nothing when the history has branched or begun anew since.
    std::optional<RunHistory::Branch> restoreBranch(RunHistory::Branch branch);
    // Puts the run in the edit's new start and begins a new history (with the edit's log, if
    // any), returning the one it ends.
    std::unique_ptr<RunHistory> startAfresh(const RunEdit& edit);
    // Exchanges the run and its history with another pair kept aside.
    void swapWholeRun(Run::Snapshot& otherRun, std::unique_ptr<RunHistory>& otherHistory);
    // Counts every frame and every change made to the run: a command that finds the count where
    // it left it knows that nothing else has happened since.
    unsigned long long changeCount() const { return changes_; }
    // A fresh key for the changes of one gesture (a drag), which become one step.
    int newGesture() { return ++gestures_; }

    // The edits of single spheres, each undoable, from the next frame on. Each is refused
    // (false, nothing changed) when the run refuses it: no such sphere, a charge outside
    // -5..+5, the last sphere, more than 300.
    bool addSphere(const float position[3], int charge);
    bool deleteSphere(int index);
    // `gesture`: the moves of one drag, merged into one step.
    bool moveSphere(int index, const float position[3], int gesture = -1);
    bool setSphereCharge(int index, int charge);
    bool setSphereMomentum(int index, const float momentum[3]);
    // The camera of the last frame drawn, for a view of the surface's size.
    ViewCamera viewCamera() const;

    int selectedSphere() const { return run_ != nullptr ? run_->selected() : -1; }
    // The sphere drawn under a point of the view (pixels from its top left) in the last frame,
    // or -1.
    int sphereAt(QPointF point) const;

    // The picture of the last frame, drawn again from GL (nothing on the screen over the view
    // can be in it), top row first; null before the first frame or while the view is hidden.
    QImage grabPicture();

    // Orbit and zoom of the home view; a chase glides from and back to it.
    CameraOrbit& orbit() { return run_->orbit; }

    // The spheres' shapes, replayed from display lists unless recording is switched off.
    render::SphereShapes& sphereShapes() { return frame_->sphereShapes(); }

    // The seven actions, with the value their control sent. Each takes effect from the next
    // frame; after the window has closed they do nothing.
    void arrowLength(const ControlValue& sender);
    void fieldAdjust(const ControlValue& sender);
    void radiusAdjust(const ControlValue& sender);
    void numberAdjust(const ControlValue& sender);
    void toggleCameraFollow(const ControlValue& sender);
    void toggleColorMapping(const ControlValue& sender);
    void resetMomenta(const ControlValue& sender);

  public slots:
    // The same actions as the window's controls call them: each reads its sending control.
    void arrowLength() {
        gestureFrom(sender());
        arrowLength(readControl(sender()));
    }
    void fieldAdjust() {
        gestureFrom(sender());
        fieldAdjust(readControl(sender()));
    }
    void radiusAdjust() {
        gestureFrom(sender());
        radiusAdjust(readControl(sender()));
    }
    void numberAdjust() {
        gestureFrom(sender());
        numberAdjust(readControl(sender()));
    }
    void toggleCameraFollow() {
        gestureFrom(sender());
        toggleCameraFollow(readControl(sender()));
    }
    void toggleColorMapping() {
        gestureFrom(sender());
        toggleColorMapping(readControl(sender()));
    }
    void resetMomenta() {
        gestureFrom(sender());
        resetMomenta(readControl(sender()));
    }

    // Beyond the seven: the home view back, orbited (degrees) and zoomed (10 % steps).
    void resetHomeView();
    void orbitView(double yawDegrees, double pitchDegrees);
    void zoomView(double steps);
    // Physics steps per frame drawn, 1 to 50.
    void setStepsPerFrame(int steps);
    // The picked sphere: -1 for none. A click on a sphere in the view picks it, a click on
    // empty space or Escape lets it go, and so does a count lowered below it.
    void select(int sphereNumber);
    void clearSelection() { select(-1); }
    // Chases the picked sphere, gliding as a chase does but without a random pick.
    void chaseSelected();
    // Trails through every sphere's recent positions; off at the start. Switching them on
    // starts every trail afresh.
    void setTrails(bool on);
    // The field's slice plane and its layers; a view setting, changing no number of the run.
    void setFieldSlice(const FieldSlice& slice);
    // The picked sphere's field lines (0: none) and the spheres' colours by a property: view
    // settings too. A fixed range that cannot be used is refused (false).
    void setFieldLines(int count);
    bool setColourBy(ColourBy by, const ColourRange& range);
    bool trailsOn() const { return run_ != nullptr && run_->trailsOn(); }
    void setTrailLength(int positions);
    const Trails& trails() const { return run_->trails(); }
    // The total kinetic energy after every frame, kept while something plots it.
    void setRecordingEnergy(bool on);
    const EnergyHistory& energyHistory() { return energy_.history(); }
    // Shows the last frame's picture again, without running a frame: the window system asked
    // for it (an expose, a resize), or the view is paused under a closed menu or dialog.
    void redrawLastFrame();

  signals:
    void pausedChanged(bool paused);
    // The history's present or last frame changed other than by a frame run on at its end: a
    // seek, a branch, a new history.
    void historyChanged();
    // A frame has been drawn into the back buffer and not yet shown; its context is current.
    void frameRendered();
    void selectionChanged(int sphereNumber);
    // The user changed the run: a control, the camera, a pick, a scene put in place.
    void runChangedByUser();
    // The run's values changed under the controls (an undo, an edit): they show them again.
    void valuesChanged();
    // A drag that began on a sphere (which it moves rather than orbit the view), to a point of
    // the view; and its end.
    void sphereDragged(int sphereNumber, QPointF to);
    void sphereDragEnded(int sphereNumber);
    // The mouse moved over the view with no button down.
    void hovered(QPointF at);
    // The right button came up over the view.
    void contextMenuAsked(QPointF at);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The view takes the keyboard focus and shows it with a frame in the highlight colour.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void createSurface();
    void showLayersWhilePaused();
    void initGL();
    bool loadGLTextures();
    bool loadBitmap(const QString& filename, int texIndex);
    // The frame, each phase timed into the frame timing.
    void renderFrame(PhaseClock& clock);
    // Draws the last frame's scene again into the back buffer; false when there is none.
    bool drawLastScene();
    // Records actions that are no undo step (a pick, the view's orbit); made at an earlier
    // frame, they start a branch, which is one.
    void recordOutsideUndo(const RunActions& actions);
    // An undo step for the branch just taken, with the future it dropped.
    void keepDroppedFuture(const QString& text);
    // Tells the window what changed after a change to the run, counted as one unless it only
    // showed another frame of the history.
    void announceChange(int pickedBefore, bool counted = true);
    // The present frame drawn again from the history, when paused (the view shows a frame
    // the run has jumped away from).
    void showPresentFrame();
    // Frame `frame` of the history, made again and drawn into the view.
    void drawHistoryFrame(long long frame);
    // Runs an action of the user's on the run while the window is open; after it closed,
    // nothing.
    template <class Action> void whileOpen(Action action) {
        if (run_ != nullptr) {
            action(*run_);
            ++changes_;
            emit runChangedByUser();
        }
    }
    // A control's change: its action with the new value, and with the value before.
    void performSetting(const QString& text, RunAction after, RunAction before, int gesture);

    QString resourceFolder_;
    QString startupError_;
    ArenaSurface* surface_ = nullptr;
    QTimer* renderTimer_ = nullptr;
    double timeInterval_ = 0;

    // Each planet image between reading and upload: its layout and rows.
    StagedPlanet texBytes_[2];

    std::unique_ptr<render::FrameRenderer> frame_;
    std::unique_ptr<Run> run_;
    std::unique_ptr<RunHistory> history_;
    EnergyRecorder energy_;
    bool recordingEnergy_ = false;
    bool paused_ = false;
    FrameTiming timing_;
    // The gesture of the control that sent the action being made: a slider's drag is one.
    void gestureFrom(const QObject* control);
    int takeGesture();
    QUndoStack* undoStack_ = nullptr;
    const QObject* draggedControl_ = nullptr;
    int gestures_ = 0;
    int senderGesture_ = -1;
    unsigned long long changes_ = 0;
    int dragTarget_ = -1; // the sphere a drag began on, or -1 when it orbits
};
