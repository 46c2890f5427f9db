#pragma once

#include <cstdint>
#include <vector>

#include "platform/events/Hook.h"
#include "platform/input/Input.h"
#include "platform/math/Vector.h"

union SDL_Event;

namespace platform {

// Turns the window's SDL events into input changes. The left mouse button is touch
// 0; fingers of a touch screen are touches 1, 2, ... (the lowest free number when a
// finger goes down). Escape and the Android back key are Key::Escape; Return and
// the keypad's Enter are Key::Return. Positions are window pixels.
class SdlInputSource {
public:
    // windowSize: the window's size in the units of its mouse events, which finger
    // positions (shares of the window) are scaled to; resize events keep it current.
    SdlInputSource(InputState& input, Vector2 windowSize);

    void Handle(const SDL_Event& event);

    // The window gained (true) or lost (false) the keyboard focus. On a loss every
    // touch, key and wheel turn has already been dropped, as no release will come.
    Hook<bool> FocusChanged;

private:
    struct Finger {
        std::int64_t device;
        std::int64_t finger;
        int id;
    };
    const Finger* FindFinger(std::int64_t device, std::int64_t finger) const;
    int FreeFingerId() const;
    Vector2 FingerPosition(float x, float y) const { return {x * window.x, y * window.y}; }
    void LoseFocus();

    InputState& input;
    Vector2 window;
    bool mouseDown = false;
    std::vector<Finger> fingers;
};

}  // namespace platform
