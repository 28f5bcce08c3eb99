#pragma once
// How much of a picture is drawn: pixels in `area` whose red, green and blue add up to more
// than `darkest` (the view's background is black).
#include <QColor>
#include <QImage>
#include <QRect>

inline int litPixels(const QImage& image, QRect area, int darkest) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() + c.green() + c.blue() > darkest;
        }
    }
    return count;
}
