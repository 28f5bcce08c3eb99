#include "offscreen_context.h"

#include "gl_headers.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace render {

struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;

    ~Egl() {
        if (display == EGL_NO_DISPLAY) {
            return;
        }
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        if (surface != EGL_NO_SURFACE) {
            eglDestroySurface(display, surface);
        }
        eglTerminate(display);
    }
};

namespace {

std::string eglFailure(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string("no offscreen GL: ") + step + " failed (EGL error " + code + ")";
}

// Mesa's surfaceless platform needs no X display, no Wayland and no GPU.
EGLDisplay surfacelessDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr ||
        std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr) {
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        return EGL_NO_DISPLAY;
    }
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

EGLint attribute(EGLDisplay display, EGLConfig config, EGLint name) {
    EGLint value = 0;
    eglGetConfigAttrib(display, config, name, &value);
    return value;
}

// The window's pixel format, so both draw the same picture: 8 bits a colour, no alpha, a
// 32-bit depth buffer (24 bits where there is none deeper).
EGLConfig windowLikeConfig(EGLDisplay display) {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    EGLConfig configs[64];
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, configs, 64, &found) || found < 1) {
        return nullptr;
    }
    EGLConfig best = nullptr;
    int bestScore = -1;
    for (EGLint i = 0; i < found; ++i) {
        const int score = (attribute(display, configs[i], EGL_ALPHA_SIZE) == 0 ? 2 : 0) +
                          (attribute(display, configs[i], EGL_DEPTH_SIZE) == 32 ? 4 : 0) +
                          (attribute(display, configs[i], EGL_STENCIL_SIZE) == 0 ? 1 : 0);
        if (score > bestScore) {
            best = configs[i];
            bestScore = score;
        }
    }
    return best;
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height,
                                                           std::string& error) {
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) {
        error = "no offscreen GL: a picture must be 1 to " + std::to_string(maxSide) +
                " pixels on each side";
        return nullptr;
    }
    auto egl = std::make_unique<Egl>();
    egl->display = surfacelessDisplay();
    EGLint major = 0;
    EGLint minor = 0;
    if (egl->display == EGL_NO_DISPLAY || !eglInitialize(egl->display, &major, &minor)) {
        egl->display = EGL_NO_DISPLAY;
        error = "no offscreen GL: Mesa's surfaceless EGL platform is not available";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        error = eglFailure("eglBindAPI");
        return nullptr;
    }
    EGLConfig config = windowLikeConfig(egl->display);
    if (config == nullptr) {
        error = eglFailure("eglChooseConfig");
        return nullptr;
    }
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    egl->surface = eglCreatePbufferSurface(egl->display, config, size);
    if (egl->surface == EGL_NO_SURFACE) {
        error = eglFailure("eglCreatePbufferSurface");
        return nullptr;
    }
    // No version asked: a compatibility context, with the fixed-function pipeline.
    egl->context = eglCreateContext(egl->display, config, EGL_NO_CONTEXT, nullptr);
    if (egl->context == EGL_NO_CONTEXT) {
        error = eglFailure("eglCreateContext");
        return nullptr;
    }
    if (!eglMakeCurrent(egl->display, egl->surface, egl->surface, egl->context)) {
        error = eglFailure("eglMakeCurrent");
        return nullptr;
    }
    glViewport(0, 0, width, height);
    return std::unique_ptr<OffscreenContext>(new OffscreenContext(std::move(egl), width, height));
}

OffscreenContext::OffscreenContext(std::unique_ptr<Egl> egl, int width, int height)
    : egl_(std::move(egl)), width_(width), height_(height) {}

OffscreenContext::~OffscreenContext() = default;

} // namespace render
