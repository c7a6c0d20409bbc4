#pragma once

#include <SDL.h>

#include <optional>

#include "engine/scene/Director.h"

namespace desktop {

/// Turns the window's events into what a phone would report: the mouse is a finger, the wheel a pinch about the
/// pointer, Escape the back key, and minimising sends the game to the background.
class Input {
public:
    explicit Input(engine::Application& game) : game_(game) {}

    /// Handles the waiting events; call it once a frame. False when the player closed the window.
    bool pump();

private:
    struct Pinch {
        engine::Vec2 centre;
        float radius;
        float goal;
        int idleFrames = 0;
    };

    void handle(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleKey(const SDL_Keysym& key);
    void setInBackground(bool inBackground);
    void turnWheel(float notches);
    void advancePinch();
    void endPinch();

    engine::Application& game_;
    std::optional<Pinch> pinch_;
    bool mouseDown_ = false;
    bool inBackground_ = false;
};

}  // namespace desktop
