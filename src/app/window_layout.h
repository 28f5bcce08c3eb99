#pragma once
// What the desktop remembers of the window between runs: its size and place, the state of its
// docks and panels, and the folders last used in its file dialogs. The simulation's starting
// values are never remembered: every start is the fresh start.
#include <QSettings>
#include <QString>

class QWidget;

// The program's settings file (~/.config/Brellum/brellum.conf).
QSettings brellumSettings();

// Puts the window where it was last closed. A settings file that cannot be read is ignored,
// without a message, and written anew when the window closes.
void restoreWindowLayout(QWidget* window);
void saveWindowLayout(const QWidget* window);

// The folder a file dialog of `kind` ("scenes", "screenshots", "plots") last used; home at first.
QString lastFolder(const QString& kind);
void rememberFolder(const QString& kind, const QString& folder);

// Asks where to save, starting in the folder last used for `kind` with `defaultName`, and
// remembers the folder chosen. Empty when the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& kind,
                    const QString& defaultName, const QString& filter);
