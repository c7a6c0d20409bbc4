/*
 * Sets up SDL video, a window and its OpenGL ES context in the constructor, and takes them down in
 * reverse order in the destructor.
 */
#include "hosts/desktop/Window.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace desktop {
namespace {

/// Without a display SDL falls back to drivers that show nothing.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

Window::Window(engine::Size size, bool fullscreen) {
    // Otherwise SDL would report each finger as a mouse too, and `Input` would see the touch
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The driver's name is null until SDL's video is up, so `hasDisplay` may run only after
    // `SDL_Init` has succeeded.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
        throw std::runtime_error("there is no display; start the game from a desktop session, or set DISPLAY");
    }
    // SDL reads these attributes when it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    window_ = SDL_CreateWindow("Stellowarde", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // A failed window leaves the context null as well, so one check covers both.
    if (!context_) {
        throw std::runtime_error(fmt::format(
            "OpenGL ES 2.0 is not available ({}); install libgl1-mesa-dri or your card's driver", SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    SDL_PumpEvents();
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    // Asked afresh, since a fullscreen window takes the desktop's size and not the requested one.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

}  // namespace desktop
