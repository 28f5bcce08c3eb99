#pragma once
// Building an experiment in the view: place a sphere of a chosen charge where the user
// right-clicks (on the field's slice plane when it is shown, else on the plane through the box's
// centre facing the camera), drag a sphere to
// move it (in the plane facing the camera through it; its momentum is kept), delete the picked
// sphere (Delete, or its context menu), and change its charge and momentum in the inspector.
// Every change, these and the controls', goes on one undo stack: Edit > Undo and Redo name
// it, with the desktop's standard keys, and Edit > Undo History lists them.
#include "placement.h"

#include <QObject>
#include <QPointF>

#include <array>
#include <optional>

class BrellumArena;
class QDoubleSpinBox;
class QMainWindow;
class QMenu;
class QSpinBox;
class QUndoStack;
class QWidget;

class SphereEditing : public QObject {
    Q_OBJECT

  public:
    SphereEditing(QMainWindow* window, BrellumArena* arena);
    static constexpr int maxUndoSteps = 200;

    QUndoStack* undoStack() const { return undoStack_; }
    // The menu that a right click at `at` (pixels of the view) opens: for the sphere there,
    // or for placing one. The caller owns it.
    QMenu* contextMenuAt(QPointF at);
    // Where a sphere placed at `at` goes: on the field's slice plane while it is shown,
    // otherwise on the plane through the box's centre facing the camera, kept inside the box;
    // nothing when the ray misses the plane.
    std::optional<std::array<float, 3>> placeAt(QPointF at) const;
    // Where a drag of sphere `index` to `at` puts it: the plane facing the camera through the
    // sphere where it was drawn, kept inside the box.
    std::optional<std::array<float, 3>> dragTo(int index, QPointF at) const;

  private:
    Plane placementPlane(const ViewCamera& camera) const;
    void buildEditMenu(QMainWindow* window);
    void buildInspectorFields(QWidget* window);
    void showPickedValues();
    void setMomentumComponent(int axis, double value);
    void showRunValues();

    QMainWindow* window_;
    BrellumArena* arena_;
    QUndoStack* undoStack_;
    QSpinBox* charge_ = nullptr;
    std::array<QDoubleSpinBox*, 3> momentum_{};
    int dragGesture_ = -1;
};
