/*
 * Gives the engine an EGL context on Mesa's surfaceless platform, with a pbuffer of the asked size
 * to draw into. The constructor makes the context current before it tells the Director; the
 * destructor leaves the display initialised, and releaseDisplay ends it.
 */
#include "tools/drive/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

#include "engine/scene/Director.h"

namespace drive {

OffscreenContext::OffscreenContext(engine::Size size)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint extent[] = {EGL_WIDTH, static_cast<EGLint>(size.width), EGL_HEIGHT, static_cast<EGLint>(size.height),
                             EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, wanted, &config, 1, &found) &&
        found > 0) {
        surface_ = eglCreatePbufferSurface(display_, config, extent);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    // A display that does not initialise or offers no fitting configuration leaves context_ null,
    // so this test catches those failures too.
    if (!context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        throw std::runtime_error("cannot draw without a window; install libegl-mesa0 and libgl1-mesa-dri");
    }
    engine::Director::instance().contextRecreated();
}

void OffscreenContext::releaseDisplay() {
    // The same arguments yield the same display handle, so no object is needed here.
    eglTerminate(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
}

// The display stays initialised: unloading the driver would make its own caches look like leaks.
OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying what is still current, so the context is let go first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

}  // namespace drive
