/*
 * Turns key presses in the view into view commands. An event filter on the arena catches KeyPress
 * events, drops the keypad modifier and hands the key to act. act orbits, zooms, resets, picks or
 * chases, and reports whether it used the key. Keys that act declines go on to the arena as usual.
 */
#include "view_keyboard.h"

#include "BrellumArena.h"

#include <QEvent>
#include <QKeyEvent>

int nextPick(int picked, int count, bool forward) {
    if (count <= 0) {
        return -1;
    }
    if (picked < 0 || picked >= count) {
        return forward ? 0 : count - 1;
    }
    // Adding count - 1 steps back by one without a negative remainder. With 5 spheres, picked 0
    // backward gives 4, and picked 4 forward gives 0.
    return (picked + (forward ? 1 : count - 1)) % count;
}

ViewKeyboard::ViewKeyboard(BrellumArena* arena, std::function<void()> chasePicked)
    : QObject(arena), arena_(arena), chasePicked_(std::move(chasePicked)) {
    arena->installEventFilter(this);
}

bool ViewKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == arena_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without the keypad modifier, the keypad's + and - and Enter act like the main
        // keyboard's.
        if (act(key->key(), key->modifiers() & ~Qt::KeypadModifier)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ViewKeyboard::act(int key, Qt::KeyboardModifiers modifiers) {
    const double step = orbitStepDegrees;
    // The box turns the way the arrow points, as it follows a drag of the mouse.
    switch (key) {
    case Qt::Key_Left:
        arena_->orbitView(step, 0);
        return true;
    case Qt::Key_Right:
        arena_->orbitView(-step, 0);
        return true;
    case Qt::Key_Up:
        arena_->orbitView(0, -step);
        return true;
    case Qt::Key_Down:
        arena_->orbitView(0, step);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most layouts
        arena_->zoomView(1);
        return true;
    case Qt::Key_Minus:
        arena_->zoomView(-1);
        return true;
    case Qt::Key_Home:
        arena_->resetHomeView();
        return true;
    case Qt::Key_N: {
        const Simulation* sim = arena_->simulation();
        // N acts only alone or with Shift; Ctrl+N and other combinations pass on to whoever else
        // handles them.
        if (sim != nullptr && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier) {
            const bool forward = !(modifiers & Qt::ShiftModifier);
            arena_->select(nextPick(arena_->selectedSphere(), sim->numberOfSpheres, forward));
            return true;
        }
        return false;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even with no sphere picked, so it never falls through to the view.
        if (arena_->selectedSphere() >= 0) {
            chasePicked_();
        }
        return true;
    default:
        return false;
    }
}
