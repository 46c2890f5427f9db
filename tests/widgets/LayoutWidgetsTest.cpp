/*
 * Checks small widgets that size, scroll, snap or close parts of a UI. Each test builds its own
 * little tree, attaches the widget under test, and runs frames where the widget does its work per
 * frame; others react at once to being added, disabled or deselected. The tests share only the
 * fixture's canvas and world, and a frame lasts an eighth of a second.
 */
#include <gtest/gtest.h>

#include "framework/widgets/AutoScrollBlocker.h"
#include "framework/widgets/ControllScrollBarHandleSize.h"
#include "framework/widgets/GridYController.h"
#include "framework/widgets/ScaleToFit.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/ScrollUv.h"
#include "framework/widgets/ThisPanelSnap.h"
#include "framework/widgets/ThisPanel_Close.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "tests/widgets/WidgetTest.h"

using namespace platform;

namespace {

using LayoutWidgetsTest = widgettest::WidgetTest;

// The heights decide the layout: the first child goes to y = 0 and the second to -(100 + 10) =
// -110. The space is also added after the last child, so the height is 100 + 10 + 50 + 10 = 170.
// The children's x and the width of the stack stay as they were, while their y of 40 is
// overwritten.
TEST_F(LayoutWidgetsTest, GridYControllerStacksTheChildrenAndSizesTheRect) {
    auto& stack = MakeRect("Stack", canvas, {}, {300, 10});
    auto& first = MakeRect("First", stack, {7, 40}, {100, 100});
    auto& second = MakeRect("Second", stack, {9, 40}, {100, 50});
    auto& grid = stack.gameObject().AddComponent<GridYController>();
    grid.m_myRect = &stack;
    grid.m_parnet = &stack.gameObject();
    grid.m_space = 10;
    Step();
    EXPECT_EQ(first.GetAnchoredPosition(), Vector2(7, 0));
    EXPECT_EQ(second.GetAnchoredPosition(), Vector2(9, -110));
    EXPECT_EQ(stack.GetSizeDelta(), Vector2(300, 170));
}

// Half the holder's height less the margin leaves 300 - 10 = 290 on each side of the middle, and
// the panel reaches 500 down, so the scale is 290 / 500 = 0.58. The width would allow more, (500 -
// 10) / 400, and the smaller factor is applied to both axes.
TEST_F(LayoutWidgetsTest, ScaleToFitShrinksTheHolderUntilItsPanelFitsAndNeverGrowsIt) {
    auto& holder = MakeRect("Holder", canvas, {}, {1000, 600});
    auto& panel = MakeRect("Panel", holder, {0, -50}, {800, 900});  // from -500 to 400 around the middle
    auto& fit = holder.gameObject().AddComponent<ScaleToFit>();
    fit.content = &panel;
    fit.margin = 10;
    Step();
    EXPECT_FLOAT_EQ(holder.transform().localScale.x, 290.0f / 500);  // the lower edge is the far one
    EXPECT_FLOAT_EQ(holder.transform().localScale.y, 290.0f / 500);
    // Now the panel reaches from -200 to 100, which would allow 290 / 200 = 1.45; the scale is
    // capped at 1.
    panel.SetSizeDelta({400, 300});
    Step();
    EXPECT_FLOAT_EQ(holder.transform().localScale.x, 1) << "a panel that fits keeps its size";
}

// With a frame of 0.125 seconds, 0.2 + 1 * 0.125 = 0.325. Once an offset passes 1 or -1 it becomes
// exactly 0 and the excess is dropped: 0.95 + 0.8 * 0.125 = 1.05 gives 0, not 0.05. One widget
// serves all cases, so each sets its own offset, speed and time scale.
TEST_F(LayoutWidgetsTest, ScrollUvMovesTheOffsetAndStartsAgainAtOne) {
    struct Case {
        const char* name;
        Vector2 from, speed;
        bool frozen;
        Vector2 to;
    };
    const Case cases[] = {
        {"moves by speed times frame time", {0.2f, 0.1f}, {1, -1}, false, {0.325f, -0.025f}},
        {"0.95 to 1.05 restarts at 0", {0.95f, 0}, {0.8f, 0}, false, {0, 0}},
        {"-0.95 to -1.05 restarts at 0", {0, -0.95f}, {0, -0.8f}, false, {0, 0}},
        {"stands still while frozen", {0.5f, 0.5f}, {1, 1}, true, {0.5f, 0.5f}},
    };
    auto& uv = headless.Create("Clouds").AddComponent<ScrollUv>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uv.SetOffset(c.from);
        uv.m_scrollSpeed = c.speed;
        Time::SetTimeScale(c.frozen ? 0 : 1);
        Run(frame);
        EXPECT_NEAR(uv.GetOffset().x, c.to.x, 1e-6);
        EXPECT_NEAR(uv.GetOffset().y, c.to.y, 1e-6);
    }
}

TEST_F(LayoutWidgetsTest, AutoScrollBlockerHoldsTheAxisOffWhileDisabledAndOneFrameAfter) {
    for (auto orientation : {AutoScrollBlocker::Orientation::Horizontal, AutoScrollBlocker::Orientation::Vertical}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        auto& view = MakeRect("ScrollView", canvas);
        auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
        auto& blocker = view.gameObject().AddComponent<AutoScrollBlocker>();
        blocker.orintation = orientation;
        // References into the scroll view, so later checks read the live flags: `axis` is the one
        // the blocker controls, `other` has to stay untouched.
        bool& axis = orientation == AutoScrollBlocker::Orientation::Horizontal ? scroll.horizontal : scroll.vertical;
        bool& other = orientation == AutoScrollBlocker::Orientation::Horizontal ? scroll.vertical : scroll.horizontal;

        // Before its first frame it has no scroll view.
        view.gameObject().SetActive(false);
        EXPECT_TRUE(axis);
        view.gameObject().SetActive(true);
        // The blocker finds its scroll view in this frame; from here on disabling it has an
        // effect.
        Step();

        view.gameObject().SetActive(false);
        EXPECT_FALSE(axis);
        EXPECT_TRUE(other);
        view.gameObject().SetActive(true);
        // Enabling alone doesn't give the axis back; that takes the next frame.
        EXPECT_FALSE(axis);
        Step();
        EXPECT_TRUE(axis);
    }
}

TEST_F(LayoutWidgetsTest, ControllScrollBarHandleSizeEmptiesTheHandle) {
    auto& scrollbar = MakeRect("Scrollbar", canvas).gameObject().AddComponent<ui::Scrollbar>();
    // A size other than 0, so that the check can't pass on a default. The widget acts as soon as
    // it is added, without a frame.
    scrollbar.SetSize(0.5f);
    scrollbar.gameObject().AddComponent<ControllScrollBarHandleSize>();
    EXPECT_EQ(scrollbar.GetSize(), 0);
}

// With three cards visible, four cards make 4 - 3 + 1 = 2 pages and six make 4. The widget notices
// the new cards during a frame, rebuilds the pages and starts again at the first.
TEST_F(LayoutWidgetsTest, ThisPanelSnapFollowsTheNumberOfCards) {
    auto& content = MakeRect("Content", canvas, {}, {2000, 200});
    for (int i = 0; i < 4; ++i) MakeRect("Card", content, {}, {200, 200});
    auto& view = MakeRect("ScrollView", canvas).gameObject();
    auto& handler = view.AddComponent<ScrollSwipeHandler>();
    auto& snap = view.AddComponent<ThisPanelSnap>();
    snap.visibleCards = 3;
    snap.content = &content.gameObject();
    snap.swipeHandler = &handler;
    Step();
    EXPECT_EQ(handler.Elements().size(), 2u);

    snap.NextCardR();
    EXPECT_EQ(handler.CurrentElement().Index, 1);
    snap.NextCardL();
    EXPECT_EQ(handler.CurrentElement().Index, 0);

    MakeRect("Card", content, {}, {200, 200});
    MakeRect("Card", content, {}, {200, 200});
    // Moves off the first page before the rebuild, so that index 0 afterwards shows a real reset.
    snap.NextCardR();
    Step();
    EXPECT_EQ(handler.Elements().size(), 4u);
    EXPECT_EQ(handler.CurrentElement().Index, 0);  // back to the first page
    // The last of the four pages lies three cards of 200 to the left.
    EXPECT_NEAR(handler.Elements()[3].Value, -600, 1e-3);
}

// Selecting the popup must not run the action; it runs once, when the selection passes to another
// object.
TEST_F(LayoutWidgetsTest, ThisPanelCloseRunsItsActionWhenDeselected) {
    auto& popup = MakeRect("Popup", canvas).gameObject();
    auto& other = MakeRect("Other", canvas).gameObject();
    int closes = 0;
    popup.AddComponent<ThisPanel_Close>().actionClose = [&] { ++closes; };
    auto& events = ui::EventSystem::Current();
    events.SetSelectedGameObject(&popup);
    EXPECT_EQ(closes, 0);
    events.SetSelectedGameObject(&other);
    EXPECT_EQ(closes, 1);
}

}  // namespace
