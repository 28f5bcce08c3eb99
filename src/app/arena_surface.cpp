#include "arena_surface.h"

#include "gl_headers.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>

ArenaSurface::ArenaSurface()
    : embeddedOnWayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(arenaSurfaceFormat());
}

ArenaSurface::~ArenaSurface() {
    if (context_ != nullptr) {
        context_->doneCurrent();
    }
    delete context_;
}

QString ArenaSurface::createContext() {
    create();
    context_ = new QOpenGLContext;
    context_->setFormat(format());
    if (!context_->create()) {
        return QCoreApplication::translate("Brellum", "cannot create an OpenGL context");
    }
    if (context_->format().profile() == QSurfaceFormat::CoreProfile) {
        return QCoreApplication::translate("Brellum",
                                           "the OpenGL context has no fixed-function pipeline");
    }
    if (!context_->makeCurrent(this)) {
        return QCoreApplication::translate("Brellum", "cannot make the OpenGL context current");
    }
    // Qt's Wayland platform gives every GL window an alpha channel (its title bar may be
    // translucent), and the compositor blends by it: the picture's own alpha (the clear
    // colour's is a half) would let the window's grey through.
    alphaShows_ = embeddedOnWayland_ && context_->format().alphaBufferSize() > 0;
    return {};
}

void ArenaSurface::makeCurrent() {
    if (context_ != nullptr && QOpenGLContext::currentContext() != context_) {
        context_->makeCurrent(this);
    }
}

bool ArenaSurface::isShowing() const {
    if (isExposed()) {
        return true;
    }
    // Qt's Wayland platform never tells an embedded window that it is exposed; it shows
    // whatever it is given while it is visible and its top-level window is exposed.
    if (!embeddedOnWayland_ || !isVisible()) {
        return false;
    }
    const QWindow* top = this;
    while (top->parent() != nullptr) {
        top = top->parent();
    }
    return top != this && top->isExposed();
}

void ArenaSurface::present() {
    if (isShowing()) {
        if (alphaShows_) {
            makeOpaque();
        }
        context_->swapBuffers(this);
    } else {
        glFlush();
    }
}

void ArenaSurface::makeOpaque() {
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
}

void ArenaSurface::followViewport() {
    // The picture fills the view at any size; the frame fits the projection to its shape.
    const qreal ratio = devicePixelRatio();
    const int width = qRound(this->width() * ratio);
    const int height = qRound(this->height() * ratio);
    if (width != viewportSize_[0] || height != viewportSize_[1]) {
        // Making the context current again has GL look up the window's new size.
        context_->makeCurrent(this);
        glViewport(0, 0, width, height);
        viewportSize_[0] = width;
        viewportSize_[1] = height;
    }
}

void ArenaSurface::exposeEvent(QExposeEvent*) {
    if (isExposed()) {
        emit exposed();
    }
}

void ArenaSurface::resizeEvent(QResizeEvent*) {
    // Where no expose follows a resize, the picture is asked for again here; the compositor
    // keeps showing the last one while the window is uncovered.
    if (embeddedOnWayland_ && isShowing()) {
        emit exposed();
    }
}

bool ArenaSurface::event(QEvent* event) {
    // A file dragged over the view is welcome; the window decides what it means.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
        event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData() ? drop->mimeData()->urls() : QList<QUrl>{};
        if (urls.isEmpty() || !urls.first().isLocalFile()) {
            return QWindow::event(event);
        }
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop) {
            emit fileDropped(urls.first().toLocalFile());
        }
        return true;
    }
    return QWindow::event(event);
}

void ArenaSurface::mousePressEvent(QMouseEvent* event) {
    lastPosition_ = pressPosition_ = event->position();
    dragging_ = false;
    if (event->button() == Qt::LeftButton) {
        emit pressed(event->position());
    }
}

void ArenaSurface::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event);
}

void ArenaSurface::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        emit hovered(event->position());
    }
    if (event->buttons() & Qt::LeftButton) {
        // A few pixels of wobble are still a click; beyond them it is a drag that orbits.
        dragging_ = dragging_ || (event->position() - pressPosition_).manhattanLength() > 4;
        if (dragging_) {
            emit dragged(event->position() - lastPosition_, event->position());
        }
    }
    lastPosition_ = event->position();
}

void ArenaSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !dragging_) {
        emit clicked(event->position());
    }
    if (event->button() == Qt::LeftButton) {
        emit released();
    }
    if (event->button() == Qt::RightButton) {
        emit contextMenuAsked(event->position());
    }
    dragging_ = false;
}

void ArenaSurface::mouseDoubleClickEvent(QMouseEvent*) {
    emit doubleClicked();
}

void ArenaSurface::wheelEvent(QWheelEvent* event) {
    emit wheeled(event->angleDelta().y() / 120.0); // one notch is 120
}

QSurfaceFormat arenaSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setDepthBufferSize(32);
    format.setSwapInterval(0);
    return format;
}
