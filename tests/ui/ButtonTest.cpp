/*
 * Sends touches to a button in a laid-out canvas and checks clicks, tint and event order. The
 * fixture wires one image, one button and a click counter, and tests then press, move and release
 * at screen positions. A click needs both the press and the release on the button, and the button
 * must be interactable at the time. Tints fade over several frames, so colour checks step frames
 * first, while click counts are read straight after the release.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/events/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/EventRecorder.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

using platform::ui::Image;  // not the pixel buffer

// A 200 x 100 button in the middle of the 1080 x 1920 screen: 440..640 by 910..1010.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        button.targetGraphic = &image;
        clickCount = button.onClick.Subscribe([this] { ++clicks; });
        Step();
    }

    // Declaration order matters: the image is built under the canvas and the button on the image's
    // object, all before the constructor body uses them.
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Button", canvas, {}, {200, 100});
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    Subscription clickCount;
    const Vector2 centre{540, 960};
};

TEST_F(ButtonTest, ClicksWhenReleasedOverItself) {
    struct Case {
        const char* name;
        Vector2 moveTo;
        int clicks;
    };
    const Case cases[] = {
        {"tap", {540, 960}, 1},
        {"a small slide inside", {600, 990}, 1},
        {"slid off and released outside", {540, 1200}, 0},
        {"slid off and back", {540, 960}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        Press(centre);
        // This case ends at the same point as the plain tap, so the trip outside has to be added
        // here.
        if (std::string(c.name) == "slid off and back") MoveTo({540, 1200});
        MoveTo(c.moveTo);
        Release();
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonTest, APressThatStartsOutsideDoesNotClick) {
    // The release lands on the button, but the press did not, and both are needed.
    Press({100, 100});
    MoveTo(centre);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonsIgnoreTapsAndShowTheirDisabledColour) {
    button.colors.disabledColor = Color::FromBytes(175, 175, 175, 255);
    button.SetInteractable(false);
    headless.StepFrames(10);  // longer than the 0.1 s fade
    EXPECT_EQ(image.tint, Color::FromBytes(175, 175, 175, 255));
    Tap(centre);
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    headless.StepFrames(10);
    // Held down while the fade runs, since the release would start a change to another colour.
    Press(centre);
    headless.StepFrames(10);
    EXPECT_EQ(image.tint, button.colors.pressedColor);
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ACanvasGroupSwitchesItsControlsOff) {
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    // The button's own setting is untouched; IsInteractable takes the group above it into account
    // at once, before any frame runs.
    group.interactable = false;
    EXPECT_FALSE(button.IsInteractable());
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    headless.StepFrames(10);
    EXPECT_EQ(image.tint, button.colors.disabledColor);
    group.interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressesOnAChildGoToTheButton) {
    // Lies over the centre and has no handler of its own, so the tap hits the label first and must
    // be passed up to the button.
    Image& label = MakeImage("Label", image, {}, {50, 50});
    (void)label;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AFailingListenerIsLoggedAndTheOthersStillRun) {
    Subscription failing = button.onClick.Subscribe([] { throw std::runtime_error("boom"); });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(headless.log().ContainsError("boom"));
    // A second tap shows that the throw did not end the counting listener's subscription.
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, EventsArriveInOrder) {
    std::vector<std::string> journal;
    Image& pad = MakeImage("Pad", canvas, {0, 400}, {200, 200});
    pad.gameObject().AddComponent<EventRecorder>(journal, "pad");
    Step();
    // The pad sits 400 above the middle. Screen y grows downwards, so its centre is 960 - 400 =
    // 560 and it covers 440..640 across; x = 700 is therefore outside. The first move logs
    // nothing, the second gives both beginDrag and drag, and the exit is reported before the drag
    // of the same move.
    const Vector2 at{540, 560};
    Press(at);
    MoveTo({545, 560});  // below the drag threshold
    MoveTo({600, 560});  // a drag begins
    MoveTo({700, 560});  // off the pad, still dragging
    Release();
    const std::vector<std::string> expected = {"pad.enter", "pad.down", "pad.beginDrag", "pad.drag",
                                               "pad.exit",  "pad.drag", "pad.up",        "pad.endDrag"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ButtonTest, ACancelledTouchDoesNotClick) {
    Press(centre);
    // Ends the press without a release; the step lets the UI take notice.
    world().input.Cancel(0);
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ATouchLostWithTheInputEndsWithoutAClick) {
    Press(centre);
    world().input.Reset();  // the window lost focus
    Step();
    EXPECT_EQ(clicks, 0);
    headless.StepFrames(10);
    EXPECT_EQ(image.tint, button.colors.selectedColor);  // let go, still selected by the press
    // The lost press must leave nothing behind that blocks the next tap or adds a click to it.
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
