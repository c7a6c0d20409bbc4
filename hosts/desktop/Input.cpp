/*
 * Drains SDL's event queue once a frame and feeds the engine's touches, keyboard and back key, and
 * the game's background calls. Mouse, wheel and touch screen share one range of touch ids, which
 * `Finger` keeps apart. A wheel turn presses two made-up fingers and sets a goal for their
 * distance; `advancePinch` then moves them toward it frame by frame until the wheel has rested,
 * and a left click ends them early.
 */
#include "hosts/desktop/Input.h"

#include <algorithm>

#include "engine/scene/Touch.h"
#include "engine/ui/TextInput.h"

namespace desktop {
namespace {

using engine::Vec2;
namespace keyboard = engine::keyboard;
namespace touches = engine::touches;

enum Finger { kMouse, kPinchLeft, kPinchRight, kFirstRealFinger };

// SDL counts y down from the top and the engine up from the bottom: in a window 640 high, y = 100
// becomes 540.
Vec2 fromWindow(int x, int y) {
    return {x, engine::windowSize().height - static_cast<float>(y)};
}

void paste() {
    char* clipboard = SDL_GetClipboardText();
    // Only the first line is pasted, since `handleKey` sends "\n" for Return and a pasted break
    // would read as that key. Without a break `strcspn` gives the whole length.
    keyboard::insertText(std::string_view(clipboard).substr(0, std::strcspn(clipboard, "\r\n")));
    SDL_free(clipboard);
}

/// Text input, and with it the input method, is on only while a field wants it.
void followKeyboardFocus() {
    const bool wanted = keyboard::receiver() != nullptr;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

bool Input::pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        handle(event);
        // Checked after every event, so that a click that focuses a field turns text input on
        // before the next event is read.
        followKeyboardFocus();
    }
    followKeyboardFocus();
    advancePinch();
    return true;
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // The made-up fingers go first, or the press would join them as a third finger.
            endPinch();
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            return (mouseDown_ ? touches::begin : touches::end)(kMouse, fromWindow(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return touches::move(kMouse, fromWindow(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return turnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_TEXTINPUT: return keyboard::insertText(event.text.text);
        case SDL_KEYDOWN: return handleKey(event.key.keysym);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) setInBackground(false);
            return;
        default: return;
    }
}

void Input::handleFinger(const SDL_TouchFingerEvent& finger) {
    // Trackpads report places on the pad and not in the window, so only touch screens pass.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The cast keeps the id from going negative, so real fingers stay clear of the mouse and the
    // pinch: finger 0 becomes 3.
    const int id = kFirstRealFinger + static_cast<uint16_t>(finger.fingerId);
    const Vec2 location(finger.x * engine::windowSize().width, (1 - finger.y) * engine::windowSize().height);
    const auto report = finger.type == SDL_FINGERDOWN ? touches::begin
                        : finger.type == SDL_FINGERUP ? touches::end
                                                      : touches::move;
    report(id, location);
}

void Input::handleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) keyboard::deleteBackward();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) keyboard::insertText("\n");
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) paste();
    if (key.sym == SDLK_ESCAPE) {
        // While a field has the keyboard, Escape only takes it away; the back key needs another
        // press.
        keyboard::receiver() ? keyboard::detach(keyboard::receiver()) : engine::Director::instance().pressBackKey();
    }
}

void Input::setInBackground(bool inBackground) {
    // `exchange` hands back the old state, so a repeated window event ends here and the game hears
    // of each change once.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? game_.didEnterBackground() : game_.willEnterForeground();
}

void Input::turnWheel(float notches) {
    constexpr float kStartRadius = 40;
    constexpr float kZoomPerNotch = 1.1f;
    if (mouseDown_) return;
    if (!pinch_) {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        pinch_ = Pinch{fromWindow(x, y), kStartRadius, kStartRadius};
        touches::begin(kPinchLeft, pinch_->centre - Vec2(kStartRadius, 0));
        touches::begin(kPinchRight, pinch_->centre + Vec2(kStartRadius, 0));
    }
    // Notches multiply the goal, so quick turns add up: one notch takes 40 to 44, two to 48.4. The
    // goal stays within 10 to 160.
    pinch_->goal = std::clamp(pinch_->goal * std::pow(kZoomPerNotch, notches), kStartRadius / 4, kStartRadius * 4);
    pinch_->idleFrames = 0;
}

void Input::advancePinch() {
    constexpr int kFramesUntilRelease = 12;
    constexpr float kShareAFrame = 0.35f;
    if (!pinch_) return;
    // Each frame closes 35% of the gap that is left: from 40 toward 44 the radius goes to 41.4,
    // then 42.31.
    pinch_->radius = std::lerp(pinch_->radius, pinch_->goal, kShareAFrame);
    touches::move(kPinchLeft, pinch_->centre - Vec2(pinch_->radius, 0));
    touches::move(kPinchRight, pinch_->centre + Vec2(pinch_->radius, 0));
    // Each wheel event resets the count, so the fingers leave on the thirteenth step after the
    // last one.
    if (++pinch_->idleFrames > kFramesUntilRelease) endPinch();
}

void Input::endPinch() {
    // Does nothing without a pinch, which lets `handle` call it on every left click.
    if (!std::exchange(pinch_, std::nullopt)) return;
    // Cancelled rather than lifted, so that a button under the pointer is not tapped.
    touches::cancel(kPinchLeft);
    touches::cancel(kPinchRight);
}

}  // namespace desktop
