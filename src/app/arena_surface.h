#pragma once
#include <QString>
#include <QWindow>

class QOpenGLContext;

// The arena's native double-buffered GL window and its context. Frames run only when the
// arena's timer fires; an expose from the window system only asks for the last picture again.
// The mouse on it orbits (drag) and zooms (wheel) the home view; a double-click asks for the
// home view back.
class ArenaSurface : public QWindow {
    Q_OBJECT

  public:
    ArenaSurface();
    // The context goes before its window, so GL lets go of the window's buffers.
    ~ArenaSurface() override;

    // Creates the context in the arena's format and makes it current. Returns why it cannot
    // draw (no context, no fixed-function pipeline), or an empty string.
    QString createContext();
    // Makes the context current again if something else took it over.
    void makeCurrent();
    // Shows the finished frame; a hidden or minimised window only has GL finish it.
    void present();
    // Whether a finished frame reaches the screen: the window system has the window exposed.
    bool isShowing() const;
    // Keeps the viewport on the whole window, in device pixels.
    void followViewport();

  signals:
    // A drag with the left button, by so many pixels, to a point of the view.
    void dragged(QPointF byPixels, QPointF at);
    void wheeled(double notches);
    void doubleClicked();
    // The left mouse button went down on the view, and came up again.
    void pressed(QPointF at);
    void released();
    // The mouse moved with no button down.
    void hovered(QPointF at);
    // The right button came up: a context menu is asked for there.
    void contextMenuAsked(QPointF at);
    // A key reached the view's window: it belongs to the arena.
    void keyPressed(QKeyEvent* event);
    // A press and release without a drag in between, at a point of the view.
    void clicked(QPointF at);
    // A local file was dropped on the view.
    void fileDropped(const QString& path);
    // The window system wants the picture shown again (uncovered, resized, shown).
    void exposed();

  protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Sets the back buffer's alpha to one, leaving its colours and the GL state as they were.
    void makeOpaque();

    QOpenGLContext* context_ = nullptr;
    int viewportSize_[2] = {-1, -1};
    QPointF lastPosition_;
    QPointF pressPosition_;
    bool dragging_ = false;
    // On Wayland the window is a subsurface of its top-level one.
    bool embeddedOnWayland_ = false;
    // The window's alpha channel reaches the compositor, which blends by it.
    bool alphaShows_ = false;
};

// The format the arena asks for: double buffer, a 32-bit depth buffer if there is one,
// fixed-function GL, no alpha (the clear colour's alpha must not show), no vsync.
QSurfaceFormat arenaSurfaceFormat();
