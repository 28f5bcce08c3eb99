#pragma once
// What the desktop remembers of the window between runs: its size and place, the state of its
// docks and panels, and the folders last used in its file dialogs. The simulation's starting
// values are never remembered: every start is the fresh start.
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The program's settings file (~/.config/Brellum/brellum.conf).
QSettings brellumSettings();

// Puts the window where it was last closed. A settings file that cannot be read is ignored,
// without a message, and written anew when the window closes. With nothing saved, the window
// is fitted to its screen (fitFirstWindow).
void restoreWindowLayout(QWidget* window);
void saveWindowLayout(const QWidget* window);

// Widens the controls' scroll area to what its contents need in the window's language, so that
// it scrolls only up and down and never cuts a control at its side.
void fitControlsWidth(QWidget* window);

// The room that the Plots dock takes beside the view when it opens, in pixels.
inline constexpr int plotsDockWidth = 340;

// Sizes a first window for a screen whose free area is `available` (the screen without its
// panels): as tall as fits, up to a view of 800 pixels, with a square view beside the controls
// and room beside it for the Plots dock, and centres it there.
void fitFirstWindow(QWidget* window, const QRect& available);

// The folder a file dialog of `kind` ("scenes", "screenshots", "plots") last used; home at first.
QString lastFolder(const QString& kind);
void rememberFolder(const QString& kind, const QString& folder);

// What a "Save …" command asks of the user.
struct SaveRequest {
    QString title;        // the dialog's title, and a warning's
    QString kind;         // whose folder is remembered: "scenes", "screenshots", "plots", …
    QString defaultName;  // offered in that folder
    QString filter;       // the dialog's file types
    QStringList suffixes; // a name ending in none of them gets the first
};

// Asks where to save, starting in the folder last used for the request's kind, remembers the
// folder chosen, and gives the name an accepted suffix. Empty when the user cancels.
QString askSavePath(QWidget* parent, const SaveRequest& request);

// `path` as saved: unchanged when it ends in one of `suffixes` (in any case), otherwise with
// the first of them added.
QString withAcceptedSuffix(const QString& path, const QStringList& suffixes);

// The whole command: askSavePath, then `save` with the path; what `save` says went wrong (an
// empty string when nothing did) is shown as a warning.
void saveFromDialog(QWidget* parent, const SaveRequest& request,
                    const std::function<QString(const QString& path)>& save);
