/*
 * Translates SDL events into InputState changes. Handle routes each event: mouse events drive
 * finger 0, touch events go through the fingers list, which maps SDL's device and finger pair to a
 * small id, and window events keep the size and focus current. mouseDown and fingers remember
 * which presses are still open, so moves and releases without a known press make no touch. The
 * InputState is held by reference and must outlive this object.
 */
#include "platform/input/sdl/SdlInputSource.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace platform {

SdlInputSource::SdlInputSource(InputState& input, Vector2 windowSize) : input(input), window(windowSize) {}

// Finger ids are compared together with their device, as two devices may use the same number. The
// pointer is good until fingers changes.
const SdlInputSource::Finger* SdlInputSource::FindFinger(std::int64_t device, std::int64_t finger) const {
    for (const Finger& f : fingers)
        if (f.device == device && f.finger == finger) return &f;
    return nullptr;
}

// Starts at 1 because 0 is the mouse. With 1 and 3 in use it returns 2.
int SdlInputSource::FreeFingerId() const {
    for (int id = 1;; ++id)
        if (std::none_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; })) return id;
}

// State is cleared before the hook runs, so callbacks see no touches. Later motion or release
// events of a forgotten finger find no entry and are ignored.
void SdlInputSource::LoseFocus() {
    input.Reset();
    mouseDown = false;
    fingers.clear();
    FocusChanged.Invoke(false);
}

void SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
        // A touch screen also sends mouse events made from its fingers; the fingers count once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.Press(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            mouseDown = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
            // Moves first, so the touch ends where the button came up even with no motion event
            // before.
            input.MoveTo(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            input.Release(0);
            mouseDown = false;
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            const Vector2 at{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            if (mouseDown)
                input.MoveTo(0, at);
            else
                input.PointerAt(at);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Flipped ("natural") scrolling reports the opposite of the wheel's turn.
            const float turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            // A purely sideways scroll has no vertical part and adds nothing.
            if (turn != 0) input.Wheel(turn);
            break;
        }
        // Touches made from the mouse: the mouse is touch 0 already.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || FindFinger(e.tfinger.touchId, e.tfinger.fingerId)) break;
            // The id is chosen before push_back adds the entry, so the search sees only the other
            // fingers.
            fingers.push_back({e.tfinger.touchId, e.tfinger.fingerId, FreeFingerId()});
            input.Press(fingers.back().id, FingerPosition(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (const Finger* f = FindFinger(e.tfinger.touchId, e.tfinger.fingerId))
                input.MoveTo(f->id, FingerPosition(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (const Finger* f = FindFinger(e.tfinger.touchId, e.tfinger.fingerId)) {
                // Copied because f points into fingers, which erase_if rearranges.
                const int id = f->id;
                input.MoveTo(id, FingerPosition(e.tfinger.x, e.tfinger.y));
                input.Release(id);
                std::erase_if(fingers, [id](const Finger& g) { return g.id == id; });
            }
            break;
        case SDL_KEYDOWN:
            // Holding a key repeats the event; only the first counts as a key press.
            if (e.key.repeat) break;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    input.KeyDown(Key::Escape);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    input.KeyDown(Key::Return);
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    window = {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    LoseFocus();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    FocusChanged.Invoke(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
