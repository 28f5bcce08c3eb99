#include "picture_readback.h"

#include "gl_headers.h"

namespace render {

void readFramePixels(FramePixels& pixels) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The buffer the frame went to: the back buffer of the window, the pbuffer offscreen.
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    pixels.width = viewport[2];
    pixels.height = viewport[3];
    pixels.rgba.resize(static_cast<std::size_t>(pixels.width) * 4 *
                       static_cast<std::size_t>(pixels.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
}

} // namespace render
