#include "window_layout.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>

namespace {

const char* const geometryKey = "window/geometry";
const char* const stateKey = "window/state";

QString folderKey(const QString& kind) {
    return QStringLiteral("folders/") + kind;
}

} // namespace

QSettings brellumSettings() {
    return QSettings(QStringLiteral("Brellum"), QStringLiteral("brellum"));
}

void restoreWindowLayout(QWidget* window) {
    QSettings settings = brellumSettings();
    if (settings.status() != QSettings::NoError) {
        // Broken or foreign: start from the defaults and let the next save write a good file.
        QFile::remove(settings.fileName());
        return;
    }
    window->restoreGeometry(settings.value(QString::fromLatin1(geometryKey)).toByteArray());
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window)) {
        mainWindow->restoreState(settings.value(QString::fromLatin1(stateKey)).toByteArray());
    }
}

void saveWindowLayout(const QWidget* window) {
    QSettings settings = brellumSettings();
    settings.setValue(QString::fromLatin1(geometryKey), window->saveGeometry());
    if (const auto* mainWindow = qobject_cast<const QMainWindow*>(window)) {
        settings.setValue(QString::fromLatin1(stateKey), mainWindow->saveState());
    }
}

QString lastFolder(const QString& kind) {
    const QString folder = brellumSettings().value(folderKey(kind)).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolder(const QString& kind, const QString& folder) {
    brellumSettings().setValue(folderKey(kind), folder);
}

QString askSavePath(QWidget* parent, const QString& title, const QString& kind,
                    const QString& defaultName, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(
        parent, title, QDir(lastFolder(kind)).filePath(defaultName), filter);
    if (!path.isEmpty()) {
        rememberFolder(kind, QFileInfo(path).absolutePath());
    }
    return path;
}
