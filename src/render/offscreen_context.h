#pragma once
// A GL context with no window and no display: EGL on Mesa's surfaceless platform, drawing into
// a pbuffer of a fixed size. The same fixed-function GL as the window's context, so the same
// frame code draws the same picture into it.
#include <memory>
#include <string>

namespace render {

class OffscreenContext {
  public:
    // Largest side accepted; Mesa's software rasteriser draws up to 16384.
    static constexpr int maxSide = 8192;

    // A context made current with a width x height pbuffer, or null with `error` saying why in
    // one line.
    static std::unique_ptr<OffscreenContext> create(int width, int height, std::string& error);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    struct Egl;
    OffscreenContext(std::unique_ptr<Egl> egl, int width, int height);
    std::unique_ptr<Egl> egl_;
    int width_;
    int height_;
};

} // namespace render
