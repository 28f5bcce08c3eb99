#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

QString savePicture(const QImage& picture, const QString& path) {
    if (picture.isNull()) {
        return path + QStringLiteral(": there is no picture to save");
    }
    // Encoded in memory first: the file's own errors (a full disk, a size limit) then come from
    // the file, by name, instead of from deep inside the PNG encoder.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return path + QStringLiteral(": the picture cannot be encoded as PNG");
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        // Qt names some write failures only "Unknown error"; the system's reason is clearer.
        const QString reason =
            errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return path + QStringLiteral(": cannot be written (") + reason +
               QStringLiteral("); nothing was changed");
    }
    return {};
}
