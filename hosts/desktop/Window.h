#pragma once

#include <SDL.h>

#include "engine/core/Geometry.h"

namespace desktop {

/// The game's window with a current OpenGL ES 2.0 context.
class Window {
public:
    /// Throws `std::runtime_error`, saying what to do, when there is no display or no OpenGL.
    Window(engine::Size size, bool fullscreen);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    engine::Size size() const;
    void present() { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace desktop
