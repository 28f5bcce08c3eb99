#pragma once
#include <QByteArray>
#include <QString>

// Puts `bytes` at `path` without ever leaving half a file: they are written beside the path and
// renamed over it once complete, so on failure any earlier file stays whole. Returns an empty
// string, or the reason it failed ("File too large"), the system's own where Qt has none.
QString replaceFile(const QString& path, const QByteArray& bytes);
