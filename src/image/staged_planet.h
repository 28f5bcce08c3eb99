#pragma once
// A planet image between reading and upload: read from its file and laid out as GL takes a
// texture (rows bottom row first, 3 or 4 samples a pixel). The window and brellum-sim stage
// their planets through this one type.
#include "texture_upload.h"

#include <QString>

#include <cstdlib>
#include <memory>

// The planet files in the resource folder: [0] for positive charges, [1] for the others.
inline constexpr const char* planetFileNames[2] = {"uranus.jpg", "mars.jpg"};

class StagedPlanet {
  public:
    // Reads `path`; empty when it is not a usable planet image (see readPlanetImage) or its
    // rows cannot be allocated.
    static StagedPlanet read(const QString& path);

    bool isEmpty() const { return rows_ == nullptr; }
    GLenum format() const { return format_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The image for upload; valid while the rows are kept.
    render::TextureImage texture() const;
    // Lets go of the rows once they are uploaded.
    void release() { rows_.reset(); }

  private:
    struct FreeBytes {
        void operator()(unsigned char* bytes) const { std::free(bytes); }
    };
    GLenum format_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bytesPerRow_ = 0;
    std::unique_ptr<unsigned char, FreeBytes> rows_;
};
