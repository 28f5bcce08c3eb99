/*
 * Writes the bytes through an AtomicFile and turns its failure reason into a QString.
 */
#include "saved_file.h"

#include "atomic_file.h"

#include <QFile>

#include <string_view>

QString replaceFile(const QString& path, const QByteArray& bytes) {
    AtomicFile file(QFile::encodeName(path).toStdString());
    // The && skips the commit when the write failed.
    if (file.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) &&
        file.commit()) {
        return {};
    }
    return QString::fromLocal8Bit(file.reason());
}
