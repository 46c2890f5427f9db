/*
 * Collects raw changes per finger between frames and turns them, in BeginFrame, into at most one
 * phase per finger. Press, MoveTo, Release and Cancel only record on a finger's raw entry;
 * BeginFrame compares that entry with the previous frame's touches and clears the flags it has
 * shown. Wheel turns and keys wait in pending fields until the same call, so touches, wheel and
 * keys hold still between frames unless Reset clears them, while the pointer position moves at
 * once.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// The reference lasts until the next new finger, since push_back may move the entries.
InputState::Raw& InputState::RawFor(int fingerId) {
    for (auto& r : raw)
        if (r.fingerId == fingerId) return r;
    raw.push_back({fingerId, {}, false, false, false, false});
    return raw.back();
}

void InputState::Press(int fingerId, Vector2 position) {
    Raw& r = RawFor(fingerId);
    r.position = position;
    r.down = true;
    r.pressed = true;
    pointer = position;
}

void InputState::MoveTo(int fingerId, Vector2 position) {
    Raw& r = RawFor(fingerId);
    r.position = position;
    pointer = position;
}

void InputState::Release(int fingerId) {
    Raw& r = RawFor(fingerId);
    if (r.down || r.pressed) r.released = true;
    r.down = false;
}

void InputState::Cancel(int fingerId) {
    Raw& r = RawFor(fingerId);
    r.canceled = true;
    r.down = false;
}

void InputState::Wheel(float delta) { wheelPending += delta; }
void InputState::KeyDown(Key key) { keysPending[static_cast<std::size_t>(key)] = true; }
void InputState::PointerAt(Vector2 position) { pointer = position; }

const Touch* InputState::FindTouch(int fingerId) const {
    for (const auto& t : touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::BeginFrame() {
    std::vector<Touch> next;
    for (auto& r : raw) {
        const Touch* prev = FindTouch(r.fingerId);
        // A touch that ended last frame counts as not live, which lets a press kept from that
        // frame begin anew instead of continuing the old touch.
        const bool wasLive = prev && prev->phase != TouchPhase::Ended && prev->phase != TouchPhase::Canceled;
        Touch t;
        t.fingerId = r.fingerId;
        t.position = r.position;
        t.deltaPosition = wasLive ? r.position - prev->position : Vector2{};
        if (wasLive && r.canceled) {
            t.phase = TouchPhase::Canceled;
            r.canceled = false;
        } else if (wasLive && r.released) {
            // A new press of the same finger in the same frame is kept for the next frame.
            t.phase = TouchPhase::Ended;
            r.released = false;
        } else if (wasLive) {
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        } else if (r.pressed) {
            // A release in the same frame is kept too, so every tap shows its press first.
            t.phase = TouchPhase::Began;
            r.pressed = false;
            r.canceled = false;
        } else {
            continue;
        }
        next.push_back(t);
    }
    // A tap has down false, but its entry survives the Began frame because released is still set;
    // the next frame shows Ended and the entry goes.
    std::erase_if(raw, [](const Raw& r) { return !r.down && !r.pressed && !r.released; });
    // Touches are listed by finger, so index 0 is the first finger down (the mouse).
    std::sort(next.begin(), next.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    touches = std::move(next);
    wheel = wheelPending;
    wheelPending = 0;
    keysDown = keysPending;
    keysPending = {};
}

InputState& Input::State() { return World::Get().input; }

void InputState::Reset() {
    raw.clear();
    touches.clear();
    keysPending = {};
    keysDown = {};
    wheel = wheelPending = 0;
}

} // namespace platform
