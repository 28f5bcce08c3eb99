/*
 * Turns a decoded planet image into GL texture fields and a bottom-up copy of its rows, owned
 * until release.
 */
#include "staged_planet.h"

#include "planet_image.h"

StagedPlanet StagedPlanet::read(const QString& path) {
    StagedPlanet staged;
    const QImage image = readPlanetImage(path);
    if (image.isNull()) {
        return staged;
    }
    // readPlanetImage gives 32 bits a pixel only for images with alpha, 24 otherwise.
    staged.format_ = image.depth() == 32 ? GL_RGBA : GL_RGB;
    staged.width_ = image.width();
    staged.height_ = image.height();
    staged.bytesPerRow_ = static_cast<int>(image.bytesPerLine());
    // A null buffer leaves the sizes set but the planet empty.
    staged.rows_.reset(bottomUpRows(image));
    return staged;
}

render::TextureImage StagedPlanet::texture() const {
    return {format_, width_, height_, bytesPerRow_, rows_.get()};
}
