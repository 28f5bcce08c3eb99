#include "picture_file.h"

#include "saved_file.h"

#include <QBuffer>
#include <QByteArray>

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
    const QString reason = replaceFile(path, png);
    if (!reason.isEmpty()) {
        return path + QStringLiteral(": cannot be written (") + reason +
               QStringLiteral("); nothing was changed");
    }
    return {};
}
