#pragma once
// The view by keyboard, once it has the focus (Tab, or a click in it): the arrow keys orbit,
// + and - zoom, Home brings the home view back, N and Shift+N pick the next and the previous
// sphere by number (round the list), Enter chases the picked one. Escape, which lets the
// picked sphere go, is the window's own shortcut and works wherever the focus is.
#include <QObject>

#include <functional>

class BrellumArena;

// The sphere that N (forward) or Shift+N (backward) picks after `picked` (-1 for none) among
// `count` spheres: the first or the last from none, and round the list past either end.
int nextPick(int picked, int count, bool forward);

class ViewKeyboard : public QObject {
    Q_OBJECT

  public:
    // Degrees that one arrow key turns the view: ten pixels' drag.
    static constexpr double orbitStepDegrees = 5;

    // `chasePicked` is what Enter does: the same as the "Chase picked sphere" button.
    ViewKeyboard(BrellumArena* arena, std::function<void()> chasePicked);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Does what `key` asks of the view; false when the key is not the view's.
    bool act(int key, Qt::KeyboardModifiers modifiers);

    BrellumArena* arena_;
    std::function<void()> chasePicked_;
};
