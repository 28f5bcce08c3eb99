#include "saved_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

QString replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // Qt names some write failures only "Unknown error"; the system's reason is clearer.
        return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
    }
    return {};
}
