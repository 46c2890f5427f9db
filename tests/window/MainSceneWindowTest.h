#pragma once

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/window/WindowWorldTest.h"

namespace testsupport {

// The game's own main scene (after the menu, on the device clock) in a real window, played
// with taps as a player would. SetUp plays the scene's first half second and finds its managers.
class MainSceneWindowTest : public MainSceneFixture<WindowWorldTest> {
protected:
    void SetUp() override;

    // Plays frames of a sixtieth of a second, the window's events polled, for the seconds.
    void Play(double seconds);
    // A finger down and up at the point, then tapSettle seconds for what it sets going.
    void Tap(platform::Vector2 at);
    // Plays frames until done, for at most the seconds; whether it is done.
    bool PlayUntil(const std::function<bool()>& done, double seconds);
    // The main view centred on the point, and half a second for it to get there.
    void Look(platform::Vector3 at);
    // Where an element of the interface shows on the screen: the middle of its rectangle.
    static platform::Vector2 Middle(platform::GameObject& element);

    double tapSettle = 0.8;
};

} // namespace testsupport
