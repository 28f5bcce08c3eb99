/*
 * Adds sphere editing to the window: an Edit menu with undo, redo, delete and an undo-history
 * dock, charge and momentum fields in the inspector, a right-click menu on the view, and dragging
 * spheres with the mouse. Every edit goes through the arena's methods, on the undo stack made here
 * and handed to the arena. The inspector fields are refreshed from arena signals and a 250 ms
 * timer, with their signals blocked so that showing a value never sends it back as an edit. Clicks
 * become positions by casting a ray from the camera onto a plane and keeping the point inside the
 * box.
 */
#include "sphere_editing.h"

#include "BrellumArena.h"
#include "arena_surface.h"
#include "control_panel.h"
#include "placement.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>

namespace {

// Positive charges get the locale's plus sign, which toString leaves off. So 3 gives "+3", -2
// gives "-2" and 0 gives "0".
QString signedCharge(int charge) {
    return charge > 0 ? QLocale().positiveSign() + QLocale().toString(charge)
                      : QLocale().toString(charge);
}

} // namespace

SphereEditing::SphereEditing(QMainWindow* window, BrellumArena* arena)
    : QObject(window), window_(window), arena_(arena), undoStack_(new QUndoStack(this)) {
    undoStack_->setObjectName(QStringLiteral("undoStack"));
    // A step made while paused keeps the whole run twice (trails of 300 spheres and 1000
    // positions are megabytes): the oldest steps go beyond this many.
    undoStack_->setUndoLimit(maxUndoSteps);
    arena->setUndoStack(undoStack_);
    buildEditMenu(window);
    buildInspectorFields(window);
    connect(arena, &BrellumArena::valuesChanged, this, &SphereEditing::showRunValues);
    connect(arena, &BrellumArena::selectionChanged, this, &SphereEditing::showPickedValues);
    // A new menu is built for each request and shown modally at the click, mapped to screen
    // coordinates. It is deleted once exec returns.
    connect(arena, &BrellumArena::contextMenuAsked, this, [this](QPointF at) {
        QMenu* menu = contextMenuAt(at);
        menu->exec(arena_->surface()->mapToGlobal(at.toPoint()));
        delete menu;
    });
    connect(arena, &BrellumArena::sphereDragged, this, [this](int index, QPointF at) {
        // -1 means no drag is under way. The first move of a drag asks for a new gesture, and
        // every later move reuses that id until sphereDragEnded resets it.
        if (dragGesture_ < 0) {
            dragGesture_ = arena_->newGesture();
        }
        // A point the ray cannot reach is skipped, and the sphere stays where it was.
        if (const auto to = dragTo(index, at)) {
            arena_->moveSphere(index, to->data(), dragGesture_);
        }
    });
    connect(arena, &BrellumArena::sphereDragEnded, this, [this] { dragGesture_ = -1; });
}

void SphereEditing::buildEditMenu(QMainWindow* window) {
    auto* edit = new QMenu(tr("&Edit"), window);
    edit->setObjectName(QStringLiteral("editMenu"));
    QMenuBar* bar = window->menuBar();
    const QList<QAction*> menus = bar->actions();
    // Inserted before the second menu, so it lands after File. With one menu or none, the null
    // `before` makes it append.
    bar->insertMenu(menus.size() > 1 ? menus[1] : nullptr, edit); // after File
    // Actions made by the stack follow the stack: they grey out when there is nothing to undo or
    // redo, and their text names the command.
    QAction* undo = undoStack_->createUndoAction(edit, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = undoStack_->createRedoAction(edit, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcuts(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction* remove = edit->addAction(tr("&Delete Picked Sphere"));
    remove->setObjectName(QStringLiteral("actionDeleteSphere"));
    remove->setShortcuts(QKeySequence::Delete);
    connect(remove, &QAction::triggered, this,
            [this] { arena_->deleteSphere(arena_->selectedSphere()); });
    edit->addSeparator();

    auto* historyDock = new QDockWidget(tr("Undo History"), window);
    historyDock->setObjectName(QStringLiteral("undoHistoryDock"));
    auto* history = new QUndoView(undoStack_, historyDock);
    history->setEmptyLabel(tr("<start>"));
    history->setAccessibleName(tr("Undo History"));
    historyDock->setWidget(history);
    window->addDockWidget(Qt::RightDockWidgetArea, historyDock);
    historyDock->hide();
    // The dock's own toggle action shows or hides it and stays checked in step with it.
    QAction* showHistory = historyDock->toggleViewAction();
    showHistory->setObjectName(QStringLiteral("actionUndoHistory"));
    showHistory->setText(tr("Undo &History"));
    edit->addAction(showHistory);
    // Every Edit action, the history toggle included, is also added to the window with window
    // context. Shortcuts such as Delete therefore work without opening the menu.
    for (QAction* action : edit->actions()) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
}

void SphereEditing::buildInspectorFields(QWidget* window) {
    auto* box = window->findChild<QGroupBox*>(QStringLiteral("inspectorBox"));
    auto* column = box != nullptr ? qobject_cast<QBoxLayout*>(box->layout()) : nullptr;
    // Without the inspector box, or without a box layout in it, no fields are made. charge_ then
    // stays null and showPickedValues returns at once.
    if (column == nullptr) {
        return;
    }
    // In the layout before its rows are added: their labels are made in its widget.
    auto* fields = new QFormLayout;
    column->addLayout(fields);
    // Labels above their fields, so that the panel stays narrow in every language.
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    charge_ = new QSpinBox(box);
    charge_->setObjectName(QStringLiteral("chargeSpin"));
    // chargeLimit bounds both this field and the charge lists built in contextMenuAt.
    charge_->setRange(-chargeLimit, chargeLimit);
    charge_->setAccessibleName(tr("Charge"));
    charge_->setToolTip(tr("The picked sphere's charge, -5 to +5; 0 is a neutral tracer that "
                           "feels no field and makes none"));
    fields->addRow(tr("Char&ge"), charge_);
    auto* row = new QHBoxLayout;
    const QString axes[3] = {tr("Momentum x"), tr("Momentum y"), tr("Momentum z")};
    for (int k = 0; k < 3; ++k) {
        auto* spin = new QDoubleSpinBox(box);
        spin->setObjectName(QStringLiteral("momentumSpin%1").arg(k));
        spin->setRange(-10, 10);
        spin->setDecimals(4);
        spin->setSingleStep(0.001);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spin->setAccessibleName(axes[k]);
        spin->setToolTip(tr("The picked sphere's momentum: its displacement in one step"));
        // With keyboard tracking off, valueChanged fires once typing is finished rather than at
        // every keystroke, so a half-typed number is never applied.
        spin->setKeyboardTracking(false);
        row->addWidget(spin);
        // Stored by axis, so the lambda's k and momentum_[k] name the same component.
        momentum_[static_cast<std::size_t>(k)] = spin;
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                [this, k](double value) { setMomentumComponent(k, value); });
    }
    auto* momentumLabel = new QLabel(tr("Moment&um"), box);
    // The label's mnemonic moves focus to the x field.
    momentumLabel->setBuddy(momentum_[0]);
    fields->addRow(momentumLabel, row);
    connect(charge_, &QSpinBox::valueChanged, this,
            [this](int charge) { arena_->setSphereCharge(arena_->selectedSphere(), charge); });
    // The fields follow the picked sphere as it flies, a few times a second.
    auto* follow = new QTimer(this);
    connect(follow, &QTimer::timeout, this, &SphereEditing::showPickedValues);
    // Four times a second, so the fields keep up with a moving sphere between the arena's signals.
    follow->start(250);
    // Run once now, so the fields start enabled or disabled to match the current pick.
    showPickedValues();
}

void SphereEditing::setMomentumComponent(int axis, double value) {
    // Only the component typed changes: the others keep every digit, not the field's four.
    const Simulation* sim = arena_->simulation();
    const int picked = arena_->selectedSphere();
    // Nothing changes when there is no simulation or the pick is out of range.
    if (sim == nullptr || picked < 0 || picked >= sim->numberOfSpheres) {
        return;
    }
    const QVSphere& sphere = sim->sphereArray[static_cast<std::size_t>(picked)];
    // Read at full float precision. If px is 0.123456, shown as 0.1235, then typing a new y leaves
    // x at 0.123456 instead of rounding it.
    float momentum[3] = {sphere.px(), sphere.py(), sphere.pz()};
    momentum[axis] = static_cast<float>(value);
    arena_->setSphereMomentum(picked, momentum);
}

void SphereEditing::showPickedValues() {
    const Simulation* sim = arena_->simulation();
    const int picked = arena_->selectedSphere();
    const bool shown = sim != nullptr && picked >= 0 && picked < sim->numberOfSpheres;
    // The fields exist only if buildInspectorFields found its box. charge_ and momentum_ are made
    // together, so checking one covers both.
    if (charge_ == nullptr) {
        return;
    }
    // With nothing picked, the fields are disabled but keep their last values.
    charge_->setEnabled(shown);
    for (QDoubleSpinBox* spin : momentum_) {
        spin->setEnabled(shown);
    }
    if (!shown) {
        return;
    }
    const QVSphere& sphere = sim->sphereArray[static_cast<std::size_t>(picked)];
    // A field with focus is left alone, so a refresh never overwrites what is being typed. The
    // blocker stops setValue from firing valueChanged, and so from sending the value back as an
    // edit.
    if (!charge_->hasFocus()) {
        const QSignalBlocker quiet(charge_);
        charge_->setValue(static_cast<int>(sphere.electricCharge()));
    }
    const float momentum[3] = {sphere.px(), sphere.py(), sphere.pz()};
    for (int k = 0; k < 3; ++k) {
        QDoubleSpinBox* spin = momentum_[static_cast<std::size_t>(k)];
        if (!spin->hasFocus()) { // never under the user's typing
            const QSignalBlocker quiet(spin);
            spin->setValue(momentum[k]);
        }
    }
}

void SphereEditing::showRunValues() {
    Run* run = arena_->run();
    if (run == nullptr) {
        return;
    }
    // The controls follow what the run now has: after an undo, an edit, the count after a
    // sphere placed or deleted; without sending their actions again.
    showSimulationValues(window_, run->sim);
    // Blocked here as well: moving these controls to the run's values must not send those values
    // back to the run.
    if (auto* trails = window_->findChild<QCheckBox*>(QStringLiteral("trailsCheckBox"))) {
        const QSignalBlocker quiet(trails);
        trails->setChecked(run->trailsOn());
    }
    if (auto* length = window_->findChild<QSpinBox*>(QStringLiteral("trailLengthSpin"))) {
        const QSignalBlocker quiet(length);
        length->setValue(run->trails().length());
    }
    showPickedValues();
}

Plane SphereEditing::placementPlane(const ViewCamera& camera) const {
    // The slice plane while it is shown: spheres go where the field is seen. Otherwise the
    // plane through the box's centre facing the camera.
    const FieldSlice& slice = arena_->run()->fieldSlice();
    if (slice.shown) {
        return slicePlane(slice);
    }
    const double centre[3] = {0, 0, 0};
    return planeFacingCamera(camera, centre);
}

std::optional<std::array<float, 3>> SphereEditing::placeAt(QPointF at) const {
    const Simulation* sim = arena_->simulation();
    if (sim == nullptr) {
        return std::nullopt;
    }
    const ViewCamera camera = arena_->viewCamera();
    const ArenaSurface* view = arena_->surface();
    // The pixel becomes a ray from the camera, using the view's size, and the ray is met with the
    // placement plane. When rayMeetsPlane finds no point, nothing is placed.
    const auto hit = rayMeetsPlane(viewRay(camera, at.x(), at.y(), view->width(), view->height()),
                                   placementPlane(camera));
    if (!hit) {
        return std::nullopt;
    }
    return keptInsideBox(*hit, sim->boxWidth, sim->sphereRadius);
}

std::optional<std::array<float, 3>> SphereEditing::dragTo(int index, QPointF at) const {
    Run* run = arena_->run();
    if (run == nullptr || index < 0 || index >= run->sim.numberOfSpheres) {
        return std::nullopt;
    }
    const QVSphere& sphere = run->sim.sphereArray[static_cast<std::size_t>(index)];
    // The drag plane goes through the sphere's current centre and faces the camera. The sphere
    // therefore follows the pointer across the screen while keeping its depth along the view.
    const double through[3] = {sphere.x(), sphere.y(), sphere.z()};
    const ViewCamera camera = arena_->viewCamera();
    const ArenaSurface* view = arena_->surface();
    const auto hit = rayMeetsPlane(viewRay(camera, at.x(), at.y(), view->width(), view->height()),
                                   planeFacingCamera(camera, through));
    if (!hit) {
        return std::nullopt;
    }
    return keptInsideBox(*hit, run->sim.boxWidth, run->sim.sphereRadius);
}

QMenu* SphereEditing::contextMenuAt(QPointF at) {
    // Parented to the window so that it shows as the window's popup. The caller deletes it after
    // exec.
    auto* menu = new QMenu(window_);
    menu->setObjectName(QStringLiteral("viewContextMenu"));
    const int sphere = arena_->sphereAt(at);
    const Simulation* sim = arena_->simulation();
    if (sim == nullptr) {
        // With no simulation, the menu is returned empty.
        return menu;
    }
    if (sphere >= 0) {
        // Right-clicking a sphere also picks it, so the inspector shows the sphere the menu acts
        // on.
        arena_->select(sphere);
        menu->addSection(tr("Sphere %1").arg(sphere));
        QMenu* charges = menu->addMenu(tr("&Charge"));
        // A QActionGroup is exclusive by default, so only one charge shows as checked: the current
        // one.
        auto* group = new QActionGroup(charges);
        const int current =
            static_cast<int>(sim->sphereArray[static_cast<std::size_t>(sphere)].electricCharge());
        // Listed from +chargeLimit down to -chargeLimit: with a limit of 5, +5 comes first and -5
        // last.
        for (int charge = chargeLimit; charge >= -chargeLimit; --charge) {
            QAction* choice = charges->addAction(signedCharge(charge));
            choice->setCheckable(true);
            choice->setChecked(charge == current);
            group->addAction(choice);
            connect(choice, &QAction::triggered, this,
                    [this, sphere, charge] { arena_->setSphereCharge(sphere, charge); });
        }
        QAction* remove = menu->addAction(tr("&Delete Sphere"), this,
                                          [this, sphere] { arena_->deleteSphere(sphere); });
        remove->setObjectName(QStringLiteral("deleteSphereHere"));
        // Disabled at minSpheres, so this menu cannot take the run below that count.
        remove->setEnabled(sim->numberOfSpheres > minSpheres);
        return menu;
    }
    const auto place = placeAt(at);
    QMenu* add = menu->addMenu(tr("&Add Sphere Here"));
    add->setObjectName(QStringLiteral("addSphereHere"));
    // Disabled when the click meets no placement plane or the run already has maxSpheres.
    add->setEnabled(place.has_value() && sim->numberOfSpheres < maxSpheres);
    for (int charge = chargeLimit; charge >= -chargeLimit; --charge) {
        QAction* choice = add->addAction(tr("Charge %1").arg(signedCharge(charge)));
        choice->setObjectName(QStringLiteral("addCharge%1").arg(charge));
        // The actions are connected only when a place exists. Otherwise they sit in the disabled
        // submenu and do nothing.
        if (place) {
            // The position is copied into the lambda, because `place` is a local that is gone once
            // the menu is returned.
            const std::array<float, 3> position = *place;
            connect(choice, &QAction::triggered, this,
                    [this, position, charge] { arena_->addSphere(position.data(), charge); });
        }
    }
    return menu;
}
