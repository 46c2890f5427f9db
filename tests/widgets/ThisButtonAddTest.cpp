/*
 * Checks how a ThisButtonAdd swaps its label between a stored text and waiting dots while it looks
 * for a rewarded video. The tests start a check, step the headless world frame by frame, then read
 * the label, the checking flag and whether the button can be pressed. They share one FakeAds whose
 * available flag decides the answer; it starts false, so a check finds nothing until a test sets
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/ThisButtonAdd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/widgets/WidgetTest.h"

using namespace platform;

namespace {

// A token-or-ad button on a panel; its label is the text of its first child.
class ThisButtonAddTest : public widgettest::WidgetTest {
protected:
    // The body runs after the member initialisers below, so the button, its label and the
    // component already exist when the first text is stored.
    ThisButtonAddTest() { add.SetButtonText("PRICE"); }

    // Steps frames for `seconds` and returns each new label the button showed after a frame.
    std::vector<std::string> Labels(double seconds) {
        std::vector<std::string> shown;
        // A copy of the label as it stands before the first frame, so that text is not reported: a
        // check already showing one dot yields two dots as its first entry.
        std::string last = Label();
        for (double t = 0; t < seconds; t += frame) {
            headless.Step(frame);
            if (Label() != last) shown.push_back(last = Label());
        }
        return shown;
    }
    const std::string& Label() const { return label.GetText(); }

    // Members are built in this order and depend on it: the panel holds the image, the image holds
    // the label, and the component is added last so that it can find the button and the label.
    widgettest::FakeAds& ads = AddAds();
    ui::RectTransform& panel = MakeRect("Panel", canvas, {}, {600, 600});
    ui::Image& image = MakeImage("Button", panel, {}, {200, 100});
    ui::Button& button = image.gameObject().AddComponent<ui::Button>();
    ui::Text& label = MakeRect("Label", image).gameObject().AddComponent<ui::Text>();
    ThisButtonAdd& add = image.gameObject().AddComponent<ThisButtonAdd>();
};

TEST_F(ThisButtonAddTest, TakesItsButtonAndLabelAndGreysTheDisabledColour) {
    EXPECT_EQ(add.button.Get(), &button);
    EXPECT_EQ(add.buttonText.Get(), &label);
    EXPECT_EQ(button.colors.disabledColor, Color::FromBytes(175, 175, 175, 255));
    EXPECT_EQ(button.colors.normalColor, Color::White());
    EXPECT_EQ(Label(), "PRICE");
}

TEST_F(ThisButtonAddTest, WaitingDotsRunOnRealTimeWhileFrozenAndTheCheckGivesUpAfterThreeSeconds) {
    Freeze();
    add.CheckAvailabilityAdd("");
    EXPECT_TRUE(add.checking);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(Label(), ".");
    // A dot every half second; the eighth step, past 3 s, ends the check.
    EXPECT_EQ(Labels(4), (std::vector<std::string>{"..", "...", ".", "..", "...", ".", "PRICE"}));
    EXPECT_FALSE(add.checking);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(ThisButtonAddTest, AVideoFoundDuringTheCheckEndsIt) {
    add.CheckAvailabilityAdd("WATCH");
    Run(1);
    // Steps at 0, 0.5 and 1 s have made three dots; the next one, at 1.5 s, sees the video.
    EXPECT_EQ(Label(), "...");
    ads.available = true;
    Run(0.5);
    EXPECT_FALSE(add.checking);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(Label(), "WATCH");
}

TEST_F(ThisButtonAddTest, AVideoReadyAtTheFirstStepShowsTheTextWithoutADot) {
    ads.available = true;
    // Disabled by hand first, so that only the check can make the later expectation true.
    button.SetInteractable(false);
    add.CheckAvailabilityAdd("");
    EXPECT_FALSE(add.checking);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(Label(), "PRICE");
    EXPECT_TRUE(Labels(1).empty());
}

TEST_F(ThisButtonAddTest, WithoutTheAdGlueNoVideoIsEverReady) {
    // From here on ads refers to a destroyed component and must not be used in this test.
    world().Destroy(&ads.gameObject());
    Run(frame);
    add.CheckAvailabilityAdd("");
    Run(3.5);
    EXPECT_FALSE(add.checking);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(Label(), "PRICE");
}

TEST_F(ThisButtonAddTest, TextSetDuringTheCheckIsShownWhenItEnds) {
    add.CheckAvailabilityAdd("");
    add.SetButtonText("LATER");
    EXPECT_EQ(Label(), ".");
    Run(4);
    EXPECT_EQ(Label(), "LATER");
}

TEST_F(ThisButtonAddTest, StoppingTheCheckShowsTheTextAndLaterTextsShowAtOnce) {
    add.CheckAvailabilityAdd("");
    Run(1);
    add.StopCheckingAndSetText("ON BREAK");
    EXPECT_FALSE(add.checking);
    EXPECT_EQ(Label(), "ON BREAK");
    EXPECT_FALSE(button.IsInteractable());  // left to the caller
    // Four seconds outlast a whole check, so a step still running would overwrite the text.
    Run(4);
    EXPECT_EQ(Label(), "ON BREAK");
    add.SetButtonText("AGAIN");
    EXPECT_EQ(Label(), "AGAIN");
}

TEST_F(ThisButtonAddTest, AnEmptyTextKeepsTheStoredOne) {
    add.SetButtonText("");
    EXPECT_EQ(Label(), "PRICE");
    add.CheckAvailabilityAdd("");
    add.StopCheckingAndSetText("");
    EXPECT_EQ(Label(), "PRICE");
    ads.available = true;
    add.CheckAvailabilityAdd("");
    EXPECT_EQ(Label(), "PRICE");
}

TEST_F(ThisButtonAddTest, AnInactiveButtonStartsNoCheck) {
    panel.gameObject().SetActive(false);
    add.CheckAvailabilityAdd("NEW");
    EXPECT_FALSE(add.checking);
    add.SetButtonText("SHOWN");
    EXPECT_EQ(Label(), "SHOWN");
}

TEST_F(ThisButtonAddTest, APanelClosedDuringTheCheckLeavesTheButtonIdle) {
    add.CheckAvailabilityAdd("");
    Run(1);
    panel.gameObject().SetActive(false);
    EXPECT_FALSE(add.checking);
    EXPECT_EQ(Label(), "PRICE");
    panel.gameObject().SetActive(true);
    // Reopening the panel does not resume the check: no dot appears for longer than a whole check
    // lasts.
    EXPECT_TRUE(Labels(4).empty());
    add.SetButtonText("SHOWN");
    EXPECT_EQ(Label(), "SHOWN");
}

TEST_F(ThisButtonAddTest, ARestartedCheckRunsAlone) {
    add.CheckAvailabilityAdd("");
    Run(2);
    add.CheckAvailabilityAdd("");
    EXPECT_EQ(Label(), ".");
    // The restart came at 2 s. The first check would have ended at 3.5 s and the second ends at
    // 5.5 s, so stopping at 5 s tells them apart.
    Run(3);
    EXPECT_TRUE(add.checking);  // the first check would have given up by now
    Run(0.5);
    EXPECT_FALSE(add.checking);
}

}  // namespace
