#include "resource_folder.h"

#include <QDir>
#include <QFileInfo>

QString defaultResourceFolder() {
    // The running executable's own folder; it needs no application object, so brellum-sim
    // finds the planets the way the window does.
    const QDir binDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
    const QString beside = binDir.filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../share/brellum")));
}
