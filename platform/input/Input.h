#pragma once

#include <array>
#include <vector>

#include "platform/math/Vector.h"

namespace platform {

// Screen positions are pixels of the window, origin top left, y down (as the renderer draws).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;   // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, Return, Count };

// The input of one frame. A source (SDL events, a script) feeds raw changes in
// between frames; BeginFrame turns them into this frame's phases. The mouse's
// left button is touch 0.
class InputState {
public:
    // Raw changes from a source.
    void Press(int fingerId, Vector2 position);
    void MoveTo(int fingerId, Vector2 position);
    void Release(int fingerId);
    void Cancel(int fingerId);
    void Wheel(float delta);          // positive turns zoom in / scroll up
    void KeyDown(Key key);
    void PointerAt(Vector2 position); // the mouse moved with no button held

    // Called once at the start of every frame, before anything reads the state.
    void BeginFrame();

    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(static_cast<std::size_t>(index)); }
    const Touch* FindTouch(int fingerId) const;
    float ScrollWheel() const { return wheel; }
    bool GetKeyDown(Key key) const { return keysDown[static_cast<std::size_t>(key)]; }
    Vector2 PointerPosition() const { return pointer; }

    // Clears everything, as when the window loses focus.
    void Reset();

private:
    struct Raw {
        int fingerId;
        Vector2 position;
        bool down;        // held after the raw changes
        bool pressed;     // went down since the last frame
        bool released;    // went up since the last frame
        bool canceled;
    };
    Raw& RawFor(int fingerId);

    std::vector<Raw> raw;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysPending{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> keysDown{};
    float wheelPending = 0;
    float wheel = 0;
    Vector2 pointer;
};

// The input of the running world, for game code.
class Input {
public:
    static InputState& State();
    static int TouchCount() { return State().TouchCount(); }
    static const Touch& GetTouch(int index) { return State().GetTouch(index); }
    static float ScrollWheel() { return State().ScrollWheel(); }
    static bool GetKeyDown(Key key) { return State().GetKeyDown(key); }
    static Vector2 PointerPosition() { return State().PointerPosition(); }
};

} // namespace platform
