#include <gtest/gtest.h>

#include "platform/events/Subscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

using platform::ui::Image;  // not the pixel buffer

class ControlsTest : public UiTest {
protected:
    Canvas& canvas = MakeCanvas();
};

TEST_F(ControlsTest, AToggleFlipsOnClickAndShowsItsMark) {
    Image& box = MakeImage("Toggle", canvas);
    Image& mark = MakeImage("Checkmark", box, {}, {60, 60});
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.graphic = &mark;
    std::vector<bool> changes;
    Subscription s = toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_EQ(mark.tint.a, 1);
    Tap({540, 960});
    EXPECT_FALSE(toggle.GetIsOn());
    EXPECT_EQ(mark.tint.a, 0);
    toggle.SetIsOn(false);  // no change, no call
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(mark.tint.a, 1);
    EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(ControlsTest, ASliderKeepsItsValueInRangeAndFollowsTheFinger) {
    // A 400 wide bar (340..740) whose fill and handle live in an area of the same size.
    Image& bar = MakeImage("Slider", canvas, {}, {400, 40});
    auto& slider = bar.gameObject().AddComponent<Slider>();
    RectTransform& area = MakeRect("Fill Area", bar);
    area.Stretch();
    RectTransform& fill = MakeRect("Fill", area);
    RectTransform& handle = MakeRect("Handle", area, {}, {40, 40});
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    std::vector<float> changes;
    Subscription s = slider.onValueChanged.Subscribe([&](float v) { changes.push_back(v); });

    slider.SetMaxValue(10);
    slider.SetValue(7);
    EXPECT_FLOAT_EQ(slider.GetNormalizedValue(), 0.7f);
    EXPECT_FLOAT_EQ(fill.GetAnchorMax().x, 0.7f);
    EXPECT_FLOAT_EQ(handle.GetAnchorMin().x, 0.7f);
    slider.SetMaxValue(5);  // the value follows the new maximum
    EXPECT_FLOAT_EQ(slider.GetValue(), 5);
    slider.SetValue(-3);
    EXPECT_FLOAT_EQ(slider.GetValue(), 0);

    slider.wholeNumbers = true;
    Step();
    Press({440, 960});  // a quarter along: 1.25, rounded half to even
    EXPECT_FLOAT_EQ(slider.GetValue(), 1);
    MoveTo({700, 960});  // 0.9 along: 4.5
    EXPECT_FLOAT_EQ(slider.GetValue(), 4);
    Release();
    EXPECT_EQ(changes, (std::vector<float>{7, 5, 0, 1, 4}));

    slider.SetInteractable(false);
    Tap({740, 960});
    EXPECT_FLOAT_EQ(slider.GetValue(), 4);
}

TEST_F(ControlsTest, AScrollbarHandleIsDraggedAlongItsTrack) {
    Image& track = MakeImage("Scrollbar", canvas, {}, {400, 40});  // 340..740
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    RectTransform& handle = MakeRect("Handle", track);
    handle.Stretch();
    bar.handleRect = &handle;
    bar.SetSize(0.25f);
    EXPECT_EQ(handle.GetAnchorMax().x, 0.25f);
    bar.SetValue(2);
    EXPECT_EQ(bar.GetValue(), 1);
    EXPECT_EQ(handle.GetAnchorMin().x, 0.75f);
    bar.SetValue(0);
    Step();
    // The handle covers 340..440; taken at its centre and moved 150 along the 300 of room.
    Press({390, 960});
    MoveTo({540, 960});
    Release();
    EXPECT_NEAR(bar.GetValue(), 0.5f, 1e-4f);
    bar.SetSize(0);  // a handle of no size still moves along the whole track
    EXPECT_EQ(handle.GetAnchorMin().x, handle.GetAnchorMax().x);
}

TEST_F(ControlsTest, APressElsewhereEndsTheSelection) {
    // A panel that can hold the selection, and notes when it loses it.
    struct Watcher : Component, ISelectHandler, IDeselectHandler {
        int deselected = 0;
        void OnSelect() override {}
        void OnDeselect() override { ++deselected; }
    };
    Image& panel = MakeImage("Panel", canvas, {0, 400}, {300, 300});
    auto& watcher = panel.gameObject().AddComponent<Watcher>();
    Image& ok = MakeImage("Ok", canvas, {0, -400});
    auto& button = ok.gameObject().AddComponent<Button>();
    Step();
    EventSystem& events = world().GetService<EventSystem>();
    events.SetSelectedGameObject(&panel.gameObject());
    Tap({540, 560});  // on the panel: it stays selected
    EXPECT_EQ(watcher.deselected, 0);
    Tap({540, 1360});  // on the button, which takes the selection
    EXPECT_EQ(watcher.deselected, 1);
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), &button.gameObject());
    Tap({10, 10});  // on nothing
    EXPECT_EQ(events.GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(ControlsTest, AnEventTriggerReportsTheEndOfADragOnAScrollbar) {
    Image& track = MakeImage("Scrollbar", canvas, {}, {400, 40});
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    RectTransform& handle = MakeRect("Handle", track);
    handle.Stretch();
    bar.handleRect = &handle;
    auto& trigger = track.gameObject().AddComponent<EventTrigger>();
    std::vector<float> endedAt;
    Subscription watch = trigger.On(EventTrigger::Type::EndDrag).Subscribe([&](PointerEventData&) {
        endedAt.push_back(bar.GetValue());
    });
    Step();
    Press({390, 960});
    MoveTo({540, 960});
    Release();
    ASSERT_EQ(endedAt.size(), 1u);
    EXPECT_GT(endedAt[0], 0);
    watch.Reset();  // the watcher leaves; later drags reach nobody
    Press({540, 960});
    MoveTo({400, 960});
    Release();
    EXPECT_EQ(endedAt.size(), 1u);
}

}  // namespace
