#pragma once
#include <QImage>
#include <QString>

// Saves `picture` as a PNG at `path` without ever leaving half a file: it is written beside
// the path and renamed over it once complete, so on failure any earlier file stays whole.
// Returns an empty string, or one line naming the file and the reason.
QString savePicture(const QImage& picture, const QString& path);
