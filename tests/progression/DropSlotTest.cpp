/*
 * Plays the resource drop display frame by frame: a label and icons fly from a start point to a
 * counter that ticks up, and then the display fades. Run() steps the world and records the counter
 * after each frame, so timing is checked by frame number and smoothness by comparing neighbours.
 * ShowDrop animates a gain without changing the stock here, so the counter starts from whatever
 * currentCans holds. The floating pieces are children of floatingParent, the label first and the
 * icons after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ThisPanelShopDropSlot.h"
#include "scenes/MainGameDropSlot.h"
#include "scenes/UiKit.h"
#include "tests/shelter/economy_TestWorld.h"

using platform::GameObject;
using platform::Vector2;

namespace {

// The drop display as the game lays it out, on the shipped economy with 120 cans in stock.
class DropSlotTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        {
            platform::World::CreationBatch batch(world());
            auto& canvas = UiKit::Canvas("Canvas");
            display = &MainGameDropSlot::Build(content, canvas.transform(), UiKit::Anchor::Top(), {0, -390});
        }
        // Sets the count from which the tests with cans start: a gain of 20 must end at 140.
        income->currentCans = 120;
        headless.Step();
    }
    platform::Transform& Floating() const { return display->floatingParent->transform(); }
    std::string Counter() const { return display->amountText->GetText(); }
    float Alpha() const { return display->gameObject().GetComponent<platform::ui::CanvasGroup>()->alpha; }
    // Frames of a sixtieth of a second; the counter's text after each.
    std::vector<int> Run(double seconds) {
        std::vector<int> shown;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            headless.Step();
            // The conversion throws if the counter ever holds something that does not start as a
            // number, which fails the test.
            shown.push_back(std::stoi(Counter()));
        }
        return shown;
    }
    // Gives the frame, counted from 1, at which the value first appears, or -1 if it never does.
    static int Frames(const std::vector<int>& shown, int value) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == value) return static_cast<int>(i) + 1;
        return -1;
    }

    ThisPanelShopDropSlot* display = nullptr;
    const Vector2 start{200, 300};
};

TEST_F(DropSlotTest, TwentyCansRiseFlyInAndCountUpInAboutASecondThenTheDisplayFades) {
    display->ShowDrop("can", 20, start);
    EXPECT_EQ(Counter(), "120");
    ASSERT_EQ(Floating().ChildCount(), 1 + ThisPanelShopDropSlot::iconCount);
    EXPECT_EQ(Floating().GetChild(0)->gameObject().GetComponent<platform::ui::Text>()->GetText(), "+20");
    EXPECT_EQ(display->currencyImg->sprite, platform::SpriteLibrary::Get().Find("Graphics/Icons/can"));
    ASSERT_NE(display->currencyImg->sprite, nullptr);

    std::vector<int> shown = Run(0.05);
    // The first icon is on its way, the last still waits for its turn.
    EXPECT_GT(Floating().GetChild(1)->localScale.x, 0);
    EXPECT_EQ(Floating().GetChild(7)->localScale.x, 0);
    const std::vector<int> rest = Run(1.5);
    shown.insert(shown.end(), rest.begin(), rest.end());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 140);
    // About 30 steps of 0.033 s: done near 0.98 s.
    EXPECT_GE(Frames(shown, 140), 55);
    // At 60 frames a second, 55 to 66 frames are about 0.92 to 1.1 s. A value never reached gives
    // -1 and fails the lower bound.
    EXPECT_LE(Frames(shown, 140), 66);
    EXPECT_EQ(Floating().ChildCount(), 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(DropSlotTest, TheDisplayIsShownUntilTheLastIconArrivesThenFades) {
    display->ShowDrop("token", 3, start);
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Run(0.55);  // 1.05 s: the last icon lands at 1.08
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // About 1.25 s in, the fade is under way; another 0.15 s ends it.
    Run(0.2);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Run(0.15);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(DropSlotTest, LabelsAndCountsOfWholeFractionalZeroAndLargeGains) {
    struct Case {
        float gain;
        const char* label;
        int end;
        double seconds;
    };
    // The gain is rounded to a whole number, with 2.5 going up to 3, and a gain of zero still
    // plays. At one step a frame, 500 needs at least 8.3 s, hence the longer run.
    for (const Case& c : {Case{2.4f, "+2", 122, 1.5}, Case{2.5f, "+3", 123, 1.5}, Case{0, "+0", 120, 1.5},
                          Case{500, "+500", 620, 9.5}}) {
        SCOPED_TRACE(c.label);
        income->currentCans = 120;
        display->ShowDrop("can", c.gain, start);
        EXPECT_EQ(Floating().GetChild(0)->gameObject().GetComponent<platform::ui::Text>()->GetText(), c.label);
        const std::vector<int> shown = Run(c.seconds);
        EXPECT_EQ(shown.back(), c.end);
        // The counter may stand still for a frame but never jump, however large the gain.
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i] - shown[i - 1], 1) << "frame " << i;
    }
}

TEST_F(DropSlotTest, TheIconsFollowTheCurveFromTheStartToTheMiddleOfTheCountersIcon) {
    // The counter's icon is pivoted on its left edge: the icons still end at its middle.
    const auto corners = platform::ui::RectTransform::Of(display->currencyImg->gameObject()).GetWorldCorners();
    const Vector2 target{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // If the icon's position were already its middle, the test could not tell the two targets
    // apart.
    ASSERT_NE(display->currencyImg->transform().GetPosition().x, target.x);
    const auto curve = ThisPanelShopDropSlot::Curve(start, target);
    ASSERT_EQ(curve.size(), 3u);
    // The end point comes first and two control points follow; the start itself is not in the
    // list. With the start at (200, 300), the first control point keeps y at 300 and the second
    // lies at a tenth of the summed heights.
    EXPECT_EQ(curve[0], (platform::Vector3{target.x, target.y, 0}));
    EXPECT_EQ(curve[1], (platform::Vector3{(target.x + start.x) / 2, start.y, 0}));
    EXPECT_EQ(curve[2], (platform::Vector3{target.x, (target.y + start.y) * 0.1f, 0}));

    display->ShowDrop("can", 5, start);
    platform::Transform& first = *Floating().GetChild(1);
    headless.Step();
    // One frame has already moved the icon a little, so 30 units of slack are allowed.
    EXPECT_NEAR(first.GetPosition().x, start.x, 30);
    EXPECT_NEAR(first.GetPosition().y, start.y, 30);
    // Halfway the icon has swung below both ends, towards the second control point.
    Run(0.28);
    EXPECT_LT(first.GetPosition().y, start.y);
    // Brings the first icon to about 0.56 s, the end of its flight, while the display still holds
    // its pieces and the reference stays valid.
    Run(0.26);
    EXPECT_NEAR(first.GetPosition().x, target.x, 1);
    EXPECT_NEAR(first.GetPosition().y, target.y, 1);
}

TEST_F(DropSlotTest, ClosingTheDisplayMidDropTakesEverythingAwayAndItStaysHidden) {
    display->ShowDrop("can", 20, start);
    Run(0.3);
    ASSERT_GT(Floating().ChildCount(), 0);
    display->gameObject().SetActive(false);
    headless.Step();
    EXPECT_EQ(Floating().ChildCount(), 0);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Longer than a whole drop, so an animation that had outlived the closing would show itself
    // once the display is active again.
    Run(1.5);
    display->gameObject().SetActive(true);
    headless.Step();
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The count stopped where it was; the next drop reads the stock again.
    EXPECT_LT(std::stoi(Counter()), 140);
    display->ShowDrop("can", 1, start);
    // The new drop starts from the stock of 120, not from the count where the broken-off one
    // stopped.
    EXPECT_EQ(Counter(), "120");
}

TEST_F(DropSlotTest, AResourceWithoutARowShowsNothing) {
    display->ShowDrop("nothing", 3, start);
    EXPECT_TRUE(headless.log().ContainsError("\"nothing\""));
    EXPECT_EQ(Floating().ChildCount(), 0);
}

}  // namespace
