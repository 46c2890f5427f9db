/*
 * Feeds hand-built SDL events to an SdlInputSource and checks what the InputState behind it then
 * reports. Small builders fill in just the event fields a test cares about, and the fixture's
 * Frame hands a batch to the source before it begins a new input frame. The assertions therefore
 * read the frame that contains the batch. Touches, the pointer and the window size carry over from
 * one Frame to the next, so the order of the steps within a test matters, while every test starts
 * with a fresh source and state.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include <vector>

#include "platform/input/sdl/SdlInputSource.h"

using namespace platform;

namespace {

// The defaults describe a left click of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as which
// marks the event as one that SDL made from a finger.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger coordinates as fractions of the window, not as pixels: 0.5 and 0.25 in a window
// of 800 by 600 mean (400, 150). The default device is an arbitrary one, different from
// SDL_MOUSE_TOUCHID.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event WheelEvent(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    // The cast drops the fraction, so a turn of 0.25 leaves 0 here and survives in preciseY alone.
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    return e;
}

// A repeat other than 0 marks an event that the keyboard generates while a key is held down.
SDL_Event KeyEvent(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// For a size change data1 is the new width and data2 the new height; the focus events leave both
// at 0.
SDL_Event WindowEvent(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class SdlInputSourceTest : public ::testing::Test {
protected:
    InputState input;
    // The source is constructed with input, so input has to be declared before it. The size is
    // what finger fractions are multiplied by until a size event arrives.
    SdlInputSource source{input, {800, 600}};

    // BeginFrame comes after the events, because they become visible to the assertions with the
    // frame that starts next.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) source.Handle(e);
        input.BeginFrame();
    }
    // EXPECT is used because googletest's ASSERT macros work only in functions that return void,
    // and this one returns the touch.
    const Touch& Only() {
        EXPECT_EQ(input.TouchCount(), 1);
        return input.GetTouch(0);
    }
};

TEST_F(SdlInputSourceTest, TheLeftButtonIsTouchZero) {
    Frame({MouseMotion(5, 6)});
    EXPECT_EQ(input.TouchCount(), 0) << "moving without a button is no touch";
    EXPECT_EQ(input.PointerPosition(), Vector2(5, 6));

    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)});
    EXPECT_EQ(Only().fingerId, 0);
    EXPECT_EQ(Only().phase, TouchPhase::Began);
    EXPECT_EQ(Only().position, Vector2(10, 20));

    // Two motions within one frame give a single delta, measured from the position of the frame
    // before: from (10, 20) by way of (12, 20) to (15, 24) is (5, 4).
    Frame({MouseMotion(12, 20), MouseMotion(15, 24)});
    EXPECT_EQ(Only().phase, TouchPhase::Moved);
    EXPECT_EQ(Only().deltaPosition, Vector2(5, 4));

    Frame({MouseButton(SDL_MOUSEBUTTONUP, 16, 25)});
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    EXPECT_EQ(Only().position, Vector2(16, 25));

    // An ended touch is reported for one frame only. In the next one it is gone, while the pointer
    // goes on following the mouse.
    Frame({MouseMotion(30, 30)});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vector2(30, 30));
}

TEST_F(SdlInputSourceTest, OtherButtonsAreNoTouch) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
           MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_MIDDLE)});
    EXPECT_EQ(input.TouchCount(), 0);
    Frame({MouseButton(SDL_MOUSEBUTTONUP, 1, 1)});
    EXPECT_EQ(input.TouchCount(), 0) << "a release without its press";
}

TEST_F(SdlInputSourceTest, FingersAreNumberedFromOneAndScaledToTheWindow) {
    Frame({FingerEvent(SDL_FINGERDOWN, 1001, 0.5f, 0.25f), FingerEvent(SDL_FINGERDOWN, 1002, 0.1f, 0.9f)});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(400, 150));
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(80, 540));

    // The release carries a position of its own, and the ended touch must report that one: 0.5 of
    // 600 is 300, no longer the 150 of the press.
    Frame({FingerEvent(SDL_FINGERMOTION, 1002, 0.2f, 0.9f), FingerEvent(SDL_FINGERUP, 1001, 0.5f, 0.5f)});
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(1)->position, Vector2(400, 300));
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.FindTouch(2)->position, Vector2(160, 540));

    // A new finger takes the lowest free number; the size follows the window.
    Frame({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 200), FingerEvent(SDL_FINGERDOWN, 1003, 0.5f, 0.5f)});
    // Finger 1002 still holds number 2, while 1001 gave up number 1 with its release. The size
    // event stands first in the batch, so the new finger is already scaled to 400 by 200, and half
    // of each is (200, 100).
    ASSERT_NE(input.FindTouch(1), nullptr);
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Began);
    EXPECT_EQ(input.FindTouch(1)->position, Vector2(200, 100));
}

TEST_F(SdlInputSourceTest, TheSameFingerNumberOnAnotherDeviceIsAnotherFinger) {
    // Both fingers have SDL's id 0 and differ only in their device, 1 and 2, so a finger has to be
    // recognised by the pair.
    Frame({FingerEvent(SDL_FINGERDOWN, 0, 0, 0, 1), FingerEvent(SDL_FINGERDOWN, 0, 1, 1, 2)});
    EXPECT_EQ(input.TouchCount(), 2);
    Frame({FingerEvent(SDL_FINGERUP, 0, 1, 1, 2)});
    EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Stationary);
}

TEST_F(SdlInputSourceTest, EventsMadeFromTheOtherKindCountOnce) {
    // SDL doubles a finger as mouse events, and may double the mouse as a touch device.
    Frame({FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
           MouseMotion(410, 300, SDL_TOUCH_MOUSEID), WheelEvent(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});
    // The copies carry SDL_TOUCH_MOUSEID and are ignored. The copied motion goes to x 410 on
    // purpose: had it counted, the pointer would not be at (400, 300), which is where the finger
    // is.
    EXPECT_EQ(Only().fingerId, 1);
    EXPECT_EQ(input.ScrollWheel(), 0);
    EXPECT_EQ(input.PointerPosition(), Vector2(400, 300)) << "only the finger moved the pointer";

    Frame({FingerEvent(SDL_FINGERUP, 5, 0.5f, 0.5f),
           MouseButton(SDL_MOUSEBUTTONUP, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Only().phase, TouchPhase::Ended);
    // The other direction: a real mouse press together with a touch from SDL_MOUSE_TOUCHID. Just
    // the press counts, hence finger id 0.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), FingerEvent(SDL_FINGERDOWN, 0, 0, 0, SDL_MOUSE_TOUCHID)});
    EXPECT_EQ(Only().fingerId, 0);
}

TEST_F(SdlInputSourceTest, TheWheelTurnsUpPositive) {
    struct Case {
        float preciseY;
        Uint32 direction;
        float expected;
    };
    for (const Case& c : {Case{1, SDL_MOUSEWHEEL_NORMAL, 1}, Case{-2, SDL_MOUSEWHEEL_NORMAL, -2},
                          Case{0.25f, SDL_MOUSEWHEEL_NORMAL, 0.25f}, Case{1, SDL_MOUSEWHEEL_FLIPPED, -1}}) {
        // Each case has a frame of its own, which also shows that a scroll does not leak into the
        // next one: the second case expects -2, not the sum -1.
        Frame({WheelEvent(c.preciseY, c.direction)});
        EXPECT_FLOAT_EQ(input.ScrollWheel(), c.expected) << c.preciseY << " direction " << c.direction;
    }
    // Turns within the same frame add up.
    Frame({WheelEvent(1), WheelEvent(1)});
    EXPECT_FLOAT_EQ(input.ScrollWheel(), 2);
}

TEST_F(SdlInputSourceTest, KeysMapToEscapeAndReturn) {
    struct Case {
        SDL_Keycode key;
        bool escape, enter;
    };
    // SDLK_AC_BACK is the back button of Android devices and acts as Escape. Since SDLK_RETURN
    // follows it and expects no Escape, a key press must also be over after one frame.
    for (const Case& c :
         {Case{SDLK_ESCAPE, true, false}, Case{SDLK_AC_BACK, true, false}, Case{SDLK_RETURN, false, true},
          Case{SDLK_KP_ENTER, false, true}, Case{SDLK_SPACE, false, false}, Case{SDLK_BACKSPACE, false, false}}) {
        Frame({KeyEvent(c.key)});
        EXPECT_EQ(input.GetKeyDown(Key::Escape), c.escape) << SDL_Keycode(c.key);
        EXPECT_EQ(input.GetKeyDown(Key::Return), c.enter) << SDL_Keycode(c.key);
    }
    Frame({KeyEvent(SDLK_ESCAPE, 1)});
    EXPECT_FALSE(input.GetKeyDown(Key::Escape)) << "a held key's repeats are no new presses";
}

TEST_F(SdlInputSourceTest, LosingTheFocusDropsEveryTouchAndTellsTheProgram) {
    std::vector<bool> focus;
    Subscription sub = source.FocusChanged.Subscribe([&](bool f) { focus.push_back(f); });
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), FingerEvent(SDL_FINGERDOWN, 9, 0.5f, 0.5f), KeyEvent(SDLK_RETURN)});
    ASSERT_EQ(input.TouchCount(), 2);

    // The wheel turns before the focus is lost, in the same batch, and is dropped as well. The
    // touches vanish at once, without a frame in which they are Ended.
    Frame({WheelEvent(1), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.ScrollWheel(), 0);
    EXPECT_FALSE(input.GetKeyDown(Key::Return));
    EXPECT_EQ(focus, std::vector<bool>{false});

    // What the lost presses do afterwards is no input.
    Frame({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), MouseMotion(50, 50), FingerEvent(SDL_FINGERMOTION, 9, 0.1f, 0.1f),
           MouseButton(SDL_MOUSEBUTTONUP, 50, 50), FingerEvent(SDL_FINGERUP, 9, 0.1f, 0.1f)});
    // The source must have forgotten the held button and the finger, or these motions and releases
    // would still be reported. The mouse moves the pointer even so, but the forgotten finger, at
    // (80, 60), does not.
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vector2(50, 50));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

}  // namespace
