/*
 * Plays build mode as a player would: cans are set, a card is picked and a place is tapped, then
 * the tests compare the cans, the grid, the card's price and what is shown. Picking only enters
 * the mode and shows the places that fit the card; cans and the card's count change at the tap.
 * Cancelling, building and a refused tap all end the mode.
 */
#include "platform/ui/Text.h"
#include "tests/hud/HudTestWorld.h"

using hudtest::HudTest;
using hudtest::Room;

namespace {
// An empty reference counts as not shown. Only the object's own switch is read, so a hidden parent
// makes no difference.
bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->IsActiveSelf(); }
}  // namespace

TEST_F(HudTest, PickingACardEntersBuildModeAndCancelLeavesIt) {
    Cans() = 1000;
    EXPECT_TRUE(Shown(buildMode->buildButton));
    EXPECT_FALSE(Shown(buildMode->buildButtonCancel));

    Pick(Room::production_0);
    // The panel takes time to close, so a second passes before it is expected to be off.
    RunFor(1);
    EXPECT_FALSE(Panel().gameObject().IsActiveSelf()) << "picking a card closes the panel";
    EXPECT_TRUE(buildMode->IsBuildModeOn());
    EXPECT_FALSE(Shown(buildMode->buildButton));
    EXPECT_TRUE(PlaceholdersShown(Room::free_room));
    EXPECT_FALSE(PlaceholdersShown(Room::free_lift)) << "a room is not built on lift places";

    buildMode->FreePlacesForBuildingHide();
    EXPECT_FALSE(buildMode->IsBuildModeOn());
    EXPECT_TRUE(Shown(buildMode->buildButton));
    EXPECT_FALSE(PlaceholdersShown(Room::free_room));
    EXPECT_EQ(Cans(), 1000);
    EXPECT_EQ(CardOf(Room::production_0).buildedRooms(), 0);
}

TEST_F(HudTest, ALiftCardShowsTheLiftPlacesOnly) {
    Cans() = 1000;
    Pick(Room::transport_0);
    EXPECT_TRUE(PlaceholdersShown(Room::free_lift));
    EXPECT_FALSE(PlaceholdersShown(Room::free_room));
}

TEST_F(HudTest, TappingAPlaceBuildsChargesAndCounts) {
    Cans() = 1000;
    ThisCardBuild& card = CardOf(Room::production_0);
    // Copied before the build, because the card is held by reference and its current price rises
    // once the room is placed.
    const int price = card.roomPirceCurrent;
    Pick(Room::production_0);
    TapPlace(3, 0);

    ASSERT_NE(RoomAt(3, 0), nullptr);
    EXPECT_EQ(RoomAt(3, 0)->roomId, Room::production_0);
    EXPECT_EQ(Cans(), 1000 - price);
    EXPECT_EQ(card.buildedRooms(), 1);
    EXPECT_EQ(card.roomPirceCurrent, price + card.roomAddPrice);
    EXPECT_EQ(card.buttonText->GetText(), "<sprite=0> " + std::to_string(price + card.roomAddPrice));
    EXPECT_FALSE(buildMode->IsBuildModeOn());
    EXPECT_FALSE(PlaceholdersShown(Room::free_room));

    // The next room of the kind costs the raised price.
    Pick(Room::production_0);
    TapPlace(5, 0);
    // With a first price of 100 and a raise of 20, for example, 1000 cans would drop to 900 and
    // then to 780.
    EXPECT_EQ(Cans(), 1000 - price - (price + card.roomAddPrice));
    EXPECT_EQ(card.buildedRooms(), 2);
}

TEST_F(HudTest, CansSpentWhilePlacingStopTheBuildAtTheTap) {
    Cans() = 1000;
    ThisCardBuild& card = CardOf(Room::production_0);
    Pick(Room::production_0);
    // One can short. The card could be paid for when it was picked, so only a check made at the
    // tap itself can stop this build.
    Cans() = card.roomPirceCurrent - 1;  // spent elsewhere while the player looked for a place
    TapPlace(3, 0);

    EXPECT_EQ(grid().Cell(3, 0).roomId, Room::free_room) << "nothing is built";
    EXPECT_EQ(Cans(), card.roomPirceCurrent - 1);
    EXPECT_EQ(card.buildedRooms(), 0);
    EXPECT_FALSE(buildMode->IsBuildModeOn());
    EXPECT_TRUE(Shown(buildMode->buildButton));
    EXPECT_FALSE(PlaceholdersShown(Room::free_room));
}

TEST_F(HudTest, ATapWithNoCardPickedBuildsNothing) {
    Cans() = 1000;
    Pick(Room::production_0);
    buildMode->FreePlacesForBuildingHide();
    // Called directly, since cancelling has hidden the places. The cans would cover the price, so
    // the refusal must come from the dropped pick.
    EXPECT_FALSE(buildMode->BuildHere({3, 4}, {0, 0}, grid().Cell(3, 0).room.Get()));
    EXPECT_EQ(Cans(), 1000);
}

TEST_F(HudTest, TheBuildButtonTogglesThePanel) {
    Panel().ShowOrHideBuildingPanel();
    EXPECT_TRUE(Panel().gameObject().IsActiveSelf());
    // The same call closes a panel that is shown. The closing flag must be down again once the
    // panel is off.
    Panel().ShowOrHideBuildingPanel();
    RunFor(1);
    EXPECT_FALSE(Panel().gameObject().IsActiveSelf());
    EXPECT_FALSE(Panel().m_isClosing);
}
