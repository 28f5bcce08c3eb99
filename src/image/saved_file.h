#pragma once
#include <QByteArray>
#include <QString>

// Puts `bytes` at `path` without ever leaving half a file, through an AtomicFile: on failure any
// earlier file stays whole. Returns an empty string, or the system's reason ("File too large").
QString replaceFile(const QString& path, const QByteArray& bytes);
