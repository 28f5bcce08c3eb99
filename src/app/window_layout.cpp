#include "window_layout.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>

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

QString askSavePath(QWidget* parent, const SaveRequest& request) {
    const QString path = QFileDialog::getSaveFileName(
        parent, request.title, QDir(lastFolder(request.kind)).filePath(request.defaultName),
        request.filter);
    if (path.isEmpty()) {
        return path;
    }
    rememberFolder(request.kind, QFileInfo(path).absolutePath());
    return withAcceptedSuffix(path, request.suffixes);
}

QString withAcceptedSuffix(const QString& path, const QStringList& suffixes) {
    if (suffixes.isEmpty() || suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) {
        return path;
    }
    return path + QLatin1Char('.') + suffixes.first();
}

void saveFromDialog(QWidget* parent, const SaveRequest& request,
                    const std::function<QString(const QString& path)>& save) {
    const QString path = askSavePath(parent, request);
    if (path.isEmpty()) {
        return;
    }
    const QString error = save(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(parent, request.title, error);
    }
}
