/*
 * Builds small trees of rectangles, runs the layout over them and compares the resulting sizes and
 * places with sums worked out by hand. Children state their wishes through layout elements or
 * their own text, a group on the parent places them, and a size fitter may then size the parent to
 * its contents. Layout is mostly forced at once on the parent; one case changes the tree and lets
 * a normal frame do it. Expected places are relative to the parent, so where the parent sits on
 * the canvas does not matter.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

using namespace platform;
using namespace platform::ui;

namespace {

// Where a child lies measured from its parent's top left corner, x right and y down.
Rect InParent(const RectTransform& child) {
    // Corner 0 is the bottom left, 1 the top left and 2 the top right. World y points up, so the
    // child's top is subtracted from the parent's to get a distance downwards. The child must have
    // a parent rectangle, and the sums hold only for unrotated rectangles.
    const auto c = child.GetWorldCorners();
    const auto p = child.ParentRect()->GetWorldCorners();
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

class LayoutTest : public UiTest {
protected:
    RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 size = {100, 100}) {
        return MakeRect(name, parent, {}, size);
    }
    // The tests pass -1 for a direction in which the element states no wish. The new element is
    // returned so that a caller can set more on it in the same statement.
    LayoutElement& Wants(RectTransform& rt, float preferredWidth, float preferredHeight) {
        auto& e = rt.gameObject().AddComponent<LayoutElement>();
        e.preferredWidth = preferredWidth;
        e.preferredHeight = preferredHeight;
        return e;
    }
    Canvas& canvas = MakeCanvas();
};

TEST_F(LayoutTest, AVerticalListSizedToItsRows) {
    // Anchor and pivot are both at the top centre, so the list grows downwards when the fitter
    // changes its height from 0.
    RectTransform& list = MakeRect("list", canvas, {}, {400, 0}, {0.5f, 1}, {0.5f, 1});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectTransform& a = Child(list, "a");
    Wants(a, -1, 100);
    RectTransform& hidden = Child(list, "hidden");
    hidden.gameObject().SetActive(false);
    RectTransform& b = Child(list, "b");
    Wants(b, -1, 50);
    RectTransform& badge = Child(list, "badge", {30, 30});
    Wants(badge, -1, 80).ignoreLayout = true;

    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // 20 padding + 100 + 5 spacing + 50 + 20 padding = 195. The inactive row adds neither height
    // nor a gap, and the badge's wish for 80 is not counted.
    EXPECT_EQ(list.GetSize(), (Vector2{400, 195}));
    EXPECT_EQ(InParent(a), (Rect{10, 20, 380, 100}));
    // Starts at 20 + 100 + 5 = 125, and is 400 less the 10 on either side wide.
    EXPECT_EQ(InParent(b), (Rect{10, 125, 380, 50}));
    EXPECT_EQ(badge.GetSize(), (Vector2{30, 30}));  // left where it was

    hidden.gameObject().SetActive(true);
    Wants(hidden, -1, 10);
    Step();  // the canvas lays itself out before it draws
    // The row now shown brings its 10 and one more gap of 5: 195 + 15 = 210, and the row after it
    // moves down by the same 15.
    EXPECT_EQ(list.GetSize(), (Vector2{400, 210}));
    EXPECT_EQ(InParent(b), (Rect{10, 140, 380, 50}));
}

TEST_F(LayoutTest, ARowSharesItsRoomOrPlacesChildrenAsTheyAre) {
    RectTransform& row = MakeRect("row", canvas, {}, {500, 120});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    std::vector<RectTransform*> cells;
    for (const char* name : {"a", "b", "c"}) {
        cells.push_back(&Child(row, name, {80, 40}));
        Wants(*cells.back(), 100, 40);
    }
    // Controlled and expanded: each gets its 100 and a third of the 180 left.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 500 less two gaps of 10 leaves 480; the children want 300, so each gets 100 + 60. The third
    // starts at 2 * (160 + 10) = 340. Height is expanded too, from 40 to the row's 120.
    EXPECT_EQ(InParent(*cells[0]), (Rect{0, 0, 160, 120}));
    EXPECT_EQ(InParent(*cells[2]), (Rect{340, 0, 160, 120}));

    // Placed only: the children keep their sizes (80 x 40 again) and the block is centred.
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    // The first layout wrote 160 x 120 into the cells, and a group that no longer controls sizes
    // would take those as they are.
    for (RectTransform* cell : cells) cell->SetSizeDelta({80, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The block is 3 * 80 + 2 * 10 = 260 wide, so (500 - 260) / 2 = 120 stays free on the left and
    // (120 - 40) / 2 = 40 above.
    EXPECT_EQ(InParent(*cells[0]), (Rect{120, 40, 80, 40}));
    EXPECT_EQ(InParent(*cells[1]), (Rect{210, 40, 80, 40}));
    // Without width control the cells' own 80 counts; the 100 their layout elements ask for would
    // give 320.
    EXPECT_FLOAT_EQ(group.GetPreferredSize(Axis::Horizontal), 260);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsStartCorner) {
    RectTransform& grid = MakeRect("grid", canvas, {}, {330, 0}, {0.5f, 1}, {0.5f, 1});
    auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
    group.cellSize = {100, 100};
    group.spacing = {10, 10};
    auto& fitter = grid.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid, "cell" + std::to_string(i), {10, 10}));

    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Three cells need 320 of the 330, a fourth would need 430. The cells' own 10 x 10 is replaced
    // by the cell size.
    EXPECT_EQ(grid.GetSize(), (Vector2{330, 210}));  // three to a row, two rows
    EXPECT_EQ(InParent(*cells[2]), (Rect{220, 0, 100, 100}));
    EXPECT_EQ(InParent(*cells[3]), (Rect{0, 110, 100, 100}));

    group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 2;
    group.startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Two columns make three rows of five cells: 3 * 100 + 2 * 10 = 320. The columns take 210 from
    // the left edge, and filling from the upper right puts the first cell in the right one, at x
    // 110.
    EXPECT_EQ(grid.GetSize(), (Vector2{330, 320}));
    EXPECT_EQ(InParent(*cells[0]), (Rect{110, 0, 100, 100}));
    EXPECT_EQ(InParent(*cells[1]), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(InParent(*cells[4]), (Rect{110, 220, 100, 100}));
}

TEST_F(LayoutTest, TextsWrapToTheWidthTheirGroupGives) {
    // A toast: the box grows with its text (the null metric: 10 per character at size 20).
    RectTransform& box = MakeRect("box", canvas, {}, {0, 0});
    auto& group = box.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {15, 15, 5, 5};
    auto& fitter = box.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& text = Child(box, "text").gameObject().AddComponent<Text>();
    text.fontSize = 20;
    text.SetText("A new hobo");
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // Ten characters make 100 x 24; padding adds 30 across and 10 down.
    EXPECT_EQ(box.GetSize(), (Vector2{130, 34}));

    // With a fixed width the text wraps and the box grows down instead.
    fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    box.SetSizeDelta({90, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    // 90 less 30 padding leaves 60: "A new" takes 50 and "hobo" moves to a second line, so the
    // height is 2 * 24 + 10 = 58.
    EXPECT_EQ(text.GetLineCount(), 2);
    EXPECT_EQ(box.GetSize(), (Vector2{90, 58}));
}

}  // namespace
