/*
 * Keeps the window's size, place and dock state, and the file dialogs' last folders, in one
 * settings store across runs, and sizes a first window to its screen. restoreWindowLayout reads
 * back the geometry and main-window state that saveWindowLayout writes under two keys; when
 * nothing usable is saved it falls back to fitFirstWindow, which measures the controls' scroll
 * area that fitControlsWidth keeps wide enough. Save commands go through askSavePath, which opens
 * in lastFolder for the request's kind, records the chosen folder with rememberFolder and appends
 * a missing suffix; saveFromDialog adds the save call and a warning on failure.
 */
#include "window_layout.h"

#include "BrellumArena.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>

namespace {

const char* const geometryKey = "window/geometry";
const char* const stateKey = "window/state";

// Each kind gets its own key under one group: kind "scenes" gives "folders/scenes".
QString folderKey(const QString& kind) {
    return QStringLiteral("folders/") + kind;
}

} // namespace

// A fresh QSettings on each call, always with the same organisation and application names, so
// every caller reads and writes the same store.
QSettings brellumSettings() {
    return QSettings(QStringLiteral("Brellum"), QStringLiteral("brellum"));
}

void restoreWindowLayout(QWidget* window) {
    QSettings settings = brellumSettings();
    // A read error removes the file and skips the geometry branch, so the window falls through to
    // fitFirstWindow exactly as with nothing saved.
    if (settings.status() != QSettings::NoError) {
        // Broken or foreign: start from the defaults and let the next save write a good file.
        QFile::remove(settings.fileName());
    } else if (window->restoreGeometry(
                   settings.value(QString::fromLatin1(geometryKey)).toByteArray())) {
        // Dock and toolbar state is restored only after the geometry was accepted; a window that
        // is not a QMainWindow gets its geometry alone. Returning here skips the first-window
        // fitting.
        if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
            mainWindow->restoreState(settings.value(QString::fromLatin1(stateKey)).toByteArray());
        }
        return;
    }
    // A window with no screen yet keeps whatever size it has.
    if (const QScreen* screen = window->screen()) {
        fitFirstWindow(window, screen->availableGeometry());
    }
}

void saveWindowLayout(const QWidget* window) {
    QSettings settings = brellumSettings();
    settings.setValue(QString::fromLatin1(geometryKey), window->saveGeometry());
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(window)) {
        settings.setValue(QString::fromLatin1(stateKey), mainWindow->saveState());
    }
}

namespace {

// Keeps the scroll area as wide as its contents need whenever their layout changes: a picked
// sphere's text, the style's fonts once shown.
class ControlsWidthKeeper : public QObject {
  public:
    // Parented to the scroll area, so it is deleted with it. The first fit runs at once because
    // the filter only sees events that come later.
    explicit ControlsWidthKeeper(QScrollArea* scroll) : QObject(scroll), scroll_(scroll) {
        scroll->widget()->installEventFilter(this);
        fit();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A layout request follows a change of the contents' size; Show comes after the style's
        // fonts are applied. The event is passed on unchanged either way.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void fit() {
        // Room for the vertical scroll bar is added so a bar that appears covers no control:
        // contents needing 300 with a 14-pixel bar give 314.
        const int needed = scroll_->widget()->minimumSizeHint().width() +
                           scroll_->verticalScrollBar()->sizeHint().width();
        // The width only ever grows, so a narrower selection text later keeps the wider area. The
        // maximum is raised with it so the minimum never exceeds it.
        if (needed > scroll_->minimumWidth()) {
            scroll_->setMinimumWidth(needed);
            scroll_->setMaximumWidth(std::max(scroll_->maximumWidth(), needed));
        }
    }

    QScrollArea* scroll_;
};

} // namespace

void fitControlsWidth(QWidget* window) {
    // Found by object name; without that scroll area or its contents nothing is fitted.
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("controlScroll"));
    if (scroll != nullptr && scroll->widget() != nullptr) {
        new ControlsWidthKeeper(scroll);
    }
}

void fitFirstWindow(QWidget* window, const QRect& available) {
    // What the window needs beside its view: the title bar that the window manager adds (not
    // known before the window is shown), the menu and status bars, the controls, the focus
    // frame round the view.
    constexpr int titleBar = 36;
    // Worked case with bars of 60 and a frame of 4: on a 1920×1050 free area, tallest is
    // 1050−36−60−4 = 950 and widest is 1920−300−340−4 = 1276 for 300-pixel controls, so the view
    // is capped at 800; on 1366×728 it is 628.
    constexpr int largestView = 800;
    const auto* mainWindow = qobject_cast<QMainWindow*>(window);
    const int bars = mainWindow != nullptr ? mainWindow->menuBar()->sizeHint().height() +
                                                 mainWindow->statusBar()->sizeHint().height()
                                           : 0;
    const QWidget* controls = window->findChild<QWidget*>(QStringLiteral("controlScroll"));
    const int controlsWidth = controls != nullptr ? controls->maximumWidth() : 0;
    const int frame = 2 * BrellumArena::focusFrameWidth;
    const int tallest = available.height() - titleBar - bars - frame;
    const int widest = available.width() - controlsWidth - plotsDockWidth - frame;
    // Never below 320 pixels, even when the screen has less room than that.
    const int view = std::max(320, std::min({largestView, tallest, widest}));
    // Only controls, view and frame make the width: the Plots dock's room was reserved in widest
    // but is not added here, and the title bar is left to the window manager.
    QRect placed(0, 0, controlsWidth + view + frame, view + frame + bars);
    placed.moveCenter(available.center());
    // Centred, then raised by half a title bar so the frame the manager adds stays balanced, but
    // never above the free area's top.
    placed.moveTop(std::max(available.top(), placed.top() - titleBar / 2));
    window->setGeometry(placed);
}

QString lastFolder(const QString& kind) {
    const QString folder = brellumSettings().value(folderKey(kind)).toString();
    // A folder that was never saved or no longer exists gives the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolder(const QString& kind, const QString& folder) {
    brellumSettings().setValue(folderKey(kind), folder);
}

QString askSavePath(QWidget* parent, const SaveRequest& request) {
    const QString path = QFileDialog::getSaveFileName(
        parent, request.title, QDir(lastFolder(request.kind)).filePath(request.defaultName),
        request.filter);
    if (path.isEmpty()) {
        return path;
    }
    // The folder is remembered before any suffix is added, from the path the user chose.
    rememberFolder(request.kind, QFileInfo(path).absolutePath());
    return withAcceptedSuffix(path, request.suffixes);
}

QString withAcceptedSuffix(const QString& path, const QStringList& suffixes) {
    // With suffixes {"png"}, "shot.PNG" stays as it is, "shot" becomes "shot.png" and "shot.jpg"
    // becomes "shot.jpg.png"; an empty list leaves every path unchanged.
    if (suffixes.isEmpty() || suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) {
        return path;
    }
    return path + QLatin1Char('.') + suffixes.first();
}

void saveFromDialog(QWidget* parent, const SaveRequest& request,
                    const std::function<QString(const QString& path)>& save) {
    const QString path = askSavePath(parent, request);
    // A cancelled dialog never calls save and shows nothing.
    if (path.isEmpty()) {
        return;
    }
    const QString error = save(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(parent, request.title, error);
    }
}
