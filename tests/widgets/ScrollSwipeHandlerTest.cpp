/*
 * Checks a handler that divides a row of cards into pages and moves between them by swipes, by
 * calls or by releasing a scrollbar. Initialisation computes a value for each page: a content x
 * position or, when a scrollbar is given, a scrollbar value from 0 to 1. Later moves pick a page
 * index at once and then tween the content or the scrollbar to that page's value on game time.
 * Most tests go through a table of cases with one handler and initialise it anew for each case,
 * which puts it back on the first page.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/core/Screen.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Scrollbar.h"
#include "tests/widgets/WidgetTest.h"

using namespace platform;

namespace {

class ScrollSwipeHandlerTest : public widgettest::WidgetTest {
protected:
    // A new content holding cards of the given widths.
    ui::RectTransform& Content(const std::vector<float>& widths) {
        auto& content = MakeRect("Content", canvas, {}, {2000, 200});
        for (float w : widths) MakeRect("Card", content, {}, {w, 200});
        return content;
    }
    std::vector<float> Values() const {
        std::vector<float> out;
        for (const auto& page : handler.Elements()) out.push_back(page.Value);
        return out;
    }
    int Current() const { return handler.CurrentElement().Index; }
    float ContentX() const { return content.transform().localPosition.x; }
    // A quarter second is long enough for the page tween to arrive, so the caller starts from a
    // resting position.
    void Go(int page) {
        handler.ScrollToElement(page, nullptr);
        Run(0.25);
    }
    // A drag from the middle of the screen, `screens` screen widths to the left, lasting `seconds` of game time.
    void Drag(float screens, double seconds) {
        ui::PointerEventData data;
        data.pressPosition = {540, 900};
        // The distance is measured in screen widths: 0.2 on a screen 1080 wide ends at 540 - 216 =
        // 324. Only the pointer moves; the content stays where the caller put it.
        data.position = {540 - screens * static_cast<float>(Screen::Width()), 900};
        handler.OnBeginDrag(data);
        // Frames pass while the game is frozen, so the drag takes real time but no game time.
        if (seconds == 0) {
            Freeze();
            Run(0.5);
            Thaw();
        } else {
            // A drag shorter than a frame is run as one step of its own length, since a full frame
            // would make it slower than the case asks for.
            headless.RunFor(seconds, seconds < frame ? seconds : frame);
        }
        handler.OnEndDrag(data);
    }

    ScrollSwipeHandler& handler = MakeRect("ScrollView", canvas).gameObject().AddComponent<ScrollSwipeHandler>();
    // Used by the handler only in tests that pass it to InitializeSwipeHandler; otherwise the
    // content itself is moved.
    ui::Scrollbar& scrollbar = MakeRect("Scrollbar", canvas).gameObject().AddComponent<ui::Scrollbar>();
    // Five cards of 200, three visible: pages at 0, -200 and -400.
    ui::RectTransform& content = Content({200, 200, 200, 200, 200});
};

void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << "page " << i;
}

// A page's value is minus the summed widths of the cards before it, and the number of pages is
// cards - group + 1. A spacing of 10 adds 20 once to each page after the first: -(100 + 20) =
// -120, then -(200 + 20) = -220. With a scrollbar each value is divided by the last one, so -100
// of -300 becomes 1/3. When the last is 0, as for cards without width, the values stay 0.
TEST_F(ScrollSwipeHandlerTest, PagesComeFromTheCardWidths) {
    struct Case {
        const char* name;
        std::vector<float> widths;
        int group;
        bool withScrollbar;
        float spacing;
        float layoutSpacing;  // < 0: no layout group
        std::vector<float> pages;
    };
    const Case cases[] = {
        {"four cards, three visible, scrollbar", {200, 200, 200, 200}, 3, true, 0, -1, {0, 1}},
        {"no scrollbar: minus the summed widths", {100, 200, 300, 400}, 1, false, 0, -1, {0, -100, -300, -600}},
        {"scrollbar: shares of the last page", {100, 100, 100, 100}, 1, true, 0, -1, {0, 1 / 3.0f, 2 / 3.0f, 1}},
        {"the spacing enters twice, not per card", {100, 100, 100}, 1, false, 10, -1, {0, -120, -220}},
        {"a layout group's spacing wins", {100, 100, 100}, 1, false, 10, 5, {0, -110, -210}},
        {"group 0 counts every card", {100, 100}, 0, true, 0, -1, {0, 1}},
        {"cards without width all at the start", {0, 0, 0}, 1, true, 0, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& cards = Content(c.widths);
        if (c.layoutSpacing >= 0) {
            auto& group = cards.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
            group.spacing = c.layoutSpacing;
        }
        handler.InitializeSwipeHandler(cards, c.withScrollbar ? &scrollbar : nullptr, c.group, c.spacing);
        EXPECT_TRUE(handler.IsInitialized());
        EXPECT_EQ(Current(), 0);
        ExpectValues(Values(), c.pages);
    }
}

// Empty content leaves a new handler uninitialised. Two cards with three visible would give 2 - 3
// + 1 = 0 pages; a handler that already has pages then keeps them, along with its current page.
TEST_F(ScrollSwipeHandlerTest, ContentWithFewerCardsThanVisibleGivesNoPage) {
    handler.InitializeSwipeHandler(Content({}), nullptr, 0, 0);
    EXPECT_FALSE(handler.IsInitialized());
    handler.InitializeSwipeHandler(Content({200, 200, 200, 200}), &scrollbar, 3, 0);
    handler.ScrollToNextElement();
    handler.InitializeSwipeHandler(Content({200, 200}), nullptr, 3, 0);
    EXPECT_TRUE(handler.IsInitialized());
    EXPECT_EQ(Current(), 1);
    ExpectValues(Values(), {0, 1});
}

TEST_F(ScrollSwipeHandlerTest, AReleaseSwipesOrSnapsToTheNearestPage) {
    struct Case {
        const char* name;
        float screens;   // positive: the finger went left
        double seconds;  // of game time; 0 with the game frozen
        float contentX;  // where the drag left the content
        int page;
    };
    const Case cases[] = {
        {"a 20% swipe left goes to the next page", 0.2f, 1, -200, 2},
        {"a 20% swipe right goes to the previous page", -0.2f, 1, -200, 0},
        {"a slow 40% drag snaps to the nearest page", 0.4f, 1, -380, 2},
        {"a slow 40% drag back snaps too", -0.4f, 1, -210, 1},
        {"a fast 5% flick is a swipe", 0.05f, 0.02, -200, 2},
        {"a fast 40% flick is a swipe by its speed", 0.4f, 0.125, -200, 2},
        {"a slow 5% drag snaps back", 0.05f, 0.5, -200, 1},
        {"a 5% drag in frozen time has no speed: it snaps", 0.05f, 0, -200, 1},
        {"a 20% drag in frozen time is still a swipe", 0.2f, 0, -200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler.InitializeSwipeHandler(content, nullptr, 3, 0);
        Go(1);
        // Set after Go has finished its tween, which would otherwise overwrite it.
        content.transform().localPosition.x = c.contentX;
        Drag(c.screens, c.seconds);
        // The page is chosen on release; the content arrives there only after the tween.
        EXPECT_EQ(Current(), c.page);
        Run(0.25);
        EXPECT_NEAR(ContentX(), Values()[static_cast<std::size_t>(c.page)], 1e-3);
    }
}

// The position -100 is 100 away from both 0 and -200, and page 0 is taken. At -310 there is no
// tie: 90 to page 2 against 110 to page 1.
TEST_F(ScrollSwipeHandlerTest, OfTwoEquallyNearPagesTheLowerWins) {
    struct Case {
        bool withScrollbar;
        float position;  // content x, or scrollbar value
        int page;
    };
    // Content pages at 0, -200, -400; scrollbar pages at 0, 0.5, 1.
    const Case cases[] = {
        {false, -100, 0}, {false, -300, 1}, {false, -310, 2}, {true, 0.25f, 0}, {true, 0.75f, 1}, {true, 0.8f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position));
        handler.InitializeSwipeHandler(content, c.withScrollbar ? &scrollbar : nullptr, 3, 0);
        if (c.withScrollbar)
            scrollbar.SetValue(c.position);
        else
            content.transform().localPosition.x = c.position;
        handler.UpdateCurrentScrollbarValue();
        EXPECT_EQ(Current(), c.page);
    }
}

// Without cycling, a step past either end stays on the same page; with it, page 2 leads to 0 and
// page 0 to 2.
TEST_F(ScrollSwipeHandlerTest, NextAndPreviousStopAtTheEndsUnlessCycling) {
    struct Case {
        const char* name;
        bool cycle;
        int from;
        bool next;
        int page;
    };
    const Case cases[] = {
        {"next on the last page, cycling", true, 2, true, 0},
        {"next on the last page", false, 2, true, 2},
        {"previous on the first page, cycling", true, 0, false, 2},
        {"previous on the first page", false, 0, false, 0},
        {"next in the middle", false, 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handler.cycleScrolling = c.cycle;
        handler.InitializeSwipeHandler(content, nullptr, 3, 0);
        Go(c.from);
        if (c.next)
            handler.ScrollToNextElement();
        else
            handler.ScrollToPreviousElement();
        EXPECT_EQ(Current(), c.page);
        Run(0.25);
        EXPECT_NEAR(ContentX(), -200.0f * static_cast<float>(c.page), 1e-3);
    }
}

TEST_F(ScrollSwipeHandlerTest, PageTweensRunOnScaledTime) {
    // A height other than 0, to show that a page move changes only the x of the content.
    content.transform().localPosition.y = 30;
    handler.InitializeSwipeHandler(content, nullptr, 3, 0);
    int arrived = 0;
    Freeze();
    handler.ScrollToElement(2, [&] { ++arrived; });
    Run(1);
    // The move has been requested, but neither the content nor the callback may advance before the
    // thaw.
    EXPECT_EQ(ContentX(), 0);
    Thaw();
    Run(0.25);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(ContentX(), -400, 1e-3);
    EXPECT_EQ(content.transform().localPosition.y, 30);

    // The same with a scrollbar: the middle one of three pages is at -200 / -400 = 0.5.
    handler.InitializeSwipeHandler(content, &scrollbar, 3, 0);
    Freeze();
    handler.ScrollToElement(1, [&] { ++arrived; });
    Run(1);
    EXPECT_EQ(scrollbar.GetValue(), 0);
    Thaw();
    Run(0.25);
    EXPECT_EQ(arrived, 2);
    EXPECT_NEAR(scrollbar.GetValue(), 0.5f, 1e-5);
}

TEST_F(ScrollSwipeHandlerTest, ReleasingTheScrollbarSnapsAndTheHookGoesWithTheHandler) {
    handler.InitializeSwipeHandler(content, &scrollbar, 3, 0);
    // The repeat is deliberate: initialising again must reuse the trigger and leave one listener
    // on it, or each release would be handled twice.
    handler.InitializeSwipeHandler(content, &scrollbar, 3, 0);
    auto triggers = scrollbar.gameObject().GetComponents<ui::EventTrigger>();
    ASSERT_EQ(triggers.size(), 1u);
    auto& endDrag = triggers[0]->On(ui::EventTrigger::Type::EndDrag);
    EXPECT_EQ(endDrag.Count(), 1u);

    // Nearest to page 2, at 1, and away from page 1, at 0.5.
    scrollbar.SetValue(0.9f);
    ui::PointerEventData data;
    triggers[0]->OnEndDrag(data);
    EXPECT_EQ(Current(), 2);
    Run(0.25);
    EXPECT_NEAR(scrollbar.GetValue(), 1, 1e-5);

    world().Destroy(&handler);
    // The listener is checked after a frame has run following the destruction. The trigger sits on
    // the scrollbar's object and outlives the handler, so a listener left behind would call into a
    // destroyed component.
    Run(frame);
    EXPECT_EQ(endDrag.Count(), 0u);
}

// Each entry point is called without pages. Page 3 doesn't throw here as it does after
// initialisation; the calls leave the content in place and an error in the log. The drag is one
// that would count as a swipe on an initialised handler.
TEST_F(ScrollSwipeHandlerTest, BeforeInitialisationNothingMoves) {
    handler.cycleScrolling = true;
    handler.ScrollToNextElement();
    handler.ScrollToPreviousElement();
    handler.UpdateCurrentScrollbarValue();
    handler.ScrollToElement(3, nullptr);
    Drag(0.2f, 1);
    EXPECT_TRUE(headless.log().ContainsError("Initialize ScrollSwipeHandler first!"));
    Run(0.5);
    EXPECT_EQ(ContentX(), 0);
}

// Three pages have the indices 0 to 2, so 3 is the first one past the end. A direct request is
// refused with an exception and isn't clamped to the nearest valid page.
TEST_F(ScrollSwipeHandlerTest, APageThatDoesNotExistIsRefused) {
    handler.InitializeSwipeHandler(content, nullptr, 3, 0);
    EXPECT_THROW(handler.ScrollToElement(3, nullptr), std::runtime_error);
    EXPECT_THROW(handler.ScrollToElement(-1, nullptr), std::runtime_error);
}

}  // namespace
