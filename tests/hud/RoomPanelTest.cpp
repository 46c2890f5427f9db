/*
 * Clicks through the room panel, its upgrade popup and the destroy popup, and checks the stock,
 * the tokens and the grid after each step. The fixture builds one room at (3, 0); a test then
 * selects it as the camera would, invokes button handlers directly, steps frames and reads the
 * result. Rooms are looked up by cell after an upgrade, because the cell may then hold another
 * room object. The last test calls the upgrade rules without the panel, against a price table of
 * its own.
 */
#include <utility>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "hobos/ThisHuman.h"
#include "hobos/Whereabouts.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameRoomPanel.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerUpgrades.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelRoomUpgrade.h"
#include "shelter/ThisPanelRoomUpgradeButton.h"
#include "tests/hud/HudTestWorld.h"

using hudtest::HudTest;
using hudtest::Room;

namespace {
// The HUD with the room panel over a scrapyard built at (3, 0) through the build panel.
class RoomPanel : public HudTest {
protected:
    // The creation batch closes before the first frame is stepped, and the popup is looked up only
    // after that frame. The scrapyard is then bought through the build panel, which needs cans in
    // stock.
    RoomPanel() {
        {
            platform::World::CreationBatch batch(world());
            resource->resourcesData = &content.Table("resources");
            GameScenes::MainGameParts parts;
            parts.managers = income->gameObject().GetComponent<Static_Managers>();
            panel = &MainGameRoomPanel::Build(content, parts, *ui, ui->canvas->transform());
        }
        StepFrame();
        popup = world().FindObjectOfType<ThisPanelRoomUpgrade>(true);
        Cans() = 10000;
        Pick(Room::production_0);
        TapPlace(3, 0);
        // Back to an empty stock, so a test that compares amounts has to set its own starting sum
        // first.
        Cans() = 0;
    }
    // Looks the cell up on each call, so after an upgrade it gives the room that stands there now.
    // The cell must hold a room, since the result is dereferenced.
    ThisRoom& Scrapyard() { return *RoomAt(3, 0); }
    // What the camera does when it frames the room.
    void Select(ThisRoom& room) {
        room.SelectedByCamera(true);
        StepFrame();
    }
    bool Shown(const platform::ui::Button* button) const { return button->gameObject().IsActiveSelf(); }
    // The texts of the tabs, in their order.
    std::vector<std::string> Tabs() const {
        // Children without a "Text" child are skipped, and so is the upgrade button, which sits
        // among the tabs under the same parent. An idle scrapyard gives "0/2", "0", "---".
        std::vector<std::string> texts;
        for (platform::Transform* child : panel->infoPanel->transform().Children())
            if (platform::Transform* text = child->Find("Text"))
                if (child->gameObject().GetComponent<ThisPanelRoomUpgradeButton>() == nullptr)
                    texts.push_back(text->gameObject().GetComponent<platform::ui::Text>()->GetText());
        return texts;
    }
    // Null means that the panel offers no upgrade, which is what the tests check at level 3.
    platform::ui::Button* UpgradeButton() const {
        for (platform::Transform* child : panel->infoPanel->transform().Children())
            if (child->gameObject().GetComponent<ThisPanelRoomUpgradeButton>())
                return child->gameObject().GetComponent<platform::ui::Button>();
        return nullptr;
    }
    // The panel's upgrade button, then the popup's.
    void ClickUpgrade() {
        // A failed ASSERT here returns from this helper only. The calling test runs on, so its own
        // checks on cans and level still matter.
        ASSERT_NE(UpgradeButton(), nullptr);
        UpgradeButton()->onClick.Invoke();
        StepFrame();
        ASSERT_TRUE(popup->IsShown());
        popup->upgradeButton->onClick.Invoke();
        RunFor(0.5);  // the popup's closing effect
    }
    // The room the upgrade made, as the camera would frame it.
    void Reselect(int x) { Select(*RoomAt(x, 0)); }

    ThisPanelRoom* panel = nullptr;
    ThisPanelRoomUpgrade* popup = nullptr;
};
}  // namespace

TEST_F(RoomPanel, SelectingARoomShowsItAndDeselectingHidesIt) {
    EXPECT_FALSE(panel->IsShown());
    Select(Scrapyard());
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(ui->selectedRoom.Get(), &Scrapyard().gameObject());
    EXPECT_EQ(panel->namePanel->GetText(), Scrapyard().gameObject().name);
    // Nobody works: no time left and no speed-up.
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"0/2", "0", "---"}));
    EXPECT_EQ(panel->buttonAdd.Get(), nullptr);
    EXPECT_NE(UpgradeButton(), nullptr);
    EXPECT_TRUE(Shown(panel->buttonDestroy.Get())) << "an empty room may go";

    // The panel is checked without stepping a frame: deselecting has to hide it at once.
    Scrapyard().SelectedByCamera(false);
    EXPECT_FALSE(panel->IsShown());

    // The back key closes it too, and an occupied room keeps its destroy button hidden.
    Select(Scrapyard());
    world().input.KeyDown(platform::Key::Escape);
    StepFrame();
    EXPECT_FALSE(panel->IsShown());
    // Moving one person in turns the first tab from "0/2" to "1/2" and takes the destroy button
    // away.
    ThisHuman& hobo = headless.Create("Hobo").AddComponent<ThisHuman>();
    Whereabouts::ToRoom(hobo, &Scrapyard().gameObject(), nullptr);
    Select(Scrapyard());
    EXPECT_EQ(Tabs()[0], "1/2");
    EXPECT_FALSE(Shown(panel->buttonDestroy.Get()));
    Whereabouts::Leave(hobo, true, nullptr);
}

TEST_F(RoomPanel, RoomsWithoutTheirOwnPanelDoNotOpenIt) {
    // The fixture left no cans, so the lift could not be paid for without this.
    Cans() = 10000;
    Pick(Room::transport_0);
    TapPlace(0, 1);
    Select(*RoomAt(0, 1));
    EXPECT_FALSE(panel->IsShown()) << "a lift";
    EXPECT_TRUE(buildMode->buttonDestroyLift->IsActiveSelf());
    RoomAt(0, 1)->SelectedByCamera(false);
    EXPECT_FALSE(buildMode->buttonDestroyLift->IsActiveSelf()) << "it goes with the lift's selection";
    // The lift is selected again and not deselected this time, so the last check shows that
    // selecting another room is enough to take its destroy button away.
    Select(*RoomAt(0, 1));

    Scrapyard().electricity(false);
    Select(Scrapyard());
    EXPECT_FALSE(panel->IsShown()) << "a room without power";
    EXPECT_FALSE(buildMode->buttonDestroyLift->IsActiveSelf());
}

// The popup shows the price against the stock and pays only when its own button is pressed.
TEST_F(RoomPanel, ThePopupShowsThePriceAndUpgradingChargesIt) {
    Select(Scrapyard());
    // Enough for both upgrades of a room of size 1: level 1 costs 250 and leaves 750, level 2
    // costs 500 and leaves 250.
    Cans() = 1000;
    UpgradeButton()->onClick.Invoke();
    StepFrame();
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(Cans(), 1000) << "opening pays nothing";
    EXPECT_EQ(popup->upgradeButtonText->GetText(), "UPGRADE");
    popup->upgradeButton->onClick.Invoke();
    RunFor(0.5);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(Cans(), 750);
    ASSERT_EQ(RoomAt(3, 0)->lvl(), 2);
    EXPECT_EQ(popup->requiredContent->transform().ChildCount(), 0u) << "the rows go with the popup";

    Reselect(3);
    ClickUpgrade();
    EXPECT_EQ(Cans(), 250);
    EXPECT_EQ(RoomAt(3, 0)->lvl(), 3);
    Reselect(3);
    EXPECT_EQ(UpgradeButton(), nullptr) << "level 3 is the last";
}

TEST_F(RoomPanel, AnUpgradeToTheNeighboursLevelMergesAndPricesTheWholeRoom) {
    Cans() = 10000;
    Select(Scrapyard());
    // Brings the first room to level 2 before its neighbour exists. The new room at (5, 0) starts
    // at level 1, so the two differ in level and stay apart until the second upgrade.
    ClickUpgrade();
    Pick(Room::production_0);
    TapPlace(5, 0);
    ASSERT_NE(RoomAt(5, 0), RoomAt(3, 0)) << "a new level-1 room stays on its own";
    Select(*RoomAt(5, 0));
    // Read after the new room is paid for, so the difference below holds the upgrade price alone:
    // 250 x size 1 x level 1.
    const int before = Cans();
    ClickUpgrade();
    EXPECT_EQ(before - Cans(), 250);
    ThisRoom& merged = *RoomAt(5, 0);
    // Both cells give the same object, which is how the test tells a merge from two rooms of equal
    // level.
    EXPECT_EQ(RoomAt(3, 0), &merged);
    EXPECT_EQ(merged.size(), 2);
    EXPECT_EQ(Static_Managers::ManagerUpgrades()->GetUpgradePrice(merged),
              (ManagerResource::Price{{"can", 1000}})) << "250 x size 2 x level 2";
}

TEST_F(RoomPanel, AShortUpgradeShowsItsTokensAndTakesThemOrChangesNothing) {
    Select(Scrapyard());
    // The upgrade costs 250, so 200 cans leave 50 missing, and with no tokens nothing can cover
    // them.
    Cans() = 200;
    income->currentTokens(0);
    UpgradeButton()->onClick.Invoke();
    StepFrame();
    EXPECT_FALSE(popup->upgradeButton->IsInteractable()) << "it cannot be paid: it looks so";
    EXPECT_EQ(popup->UpgradeRefusal(),
              "Missing 50 <sprite name=\"can\">, and too few <sprite name=\"token\"> to make up for it");
    popup->PanelClose();
    RunFor(0.5);
    // The handler is invoked although the button is not interactable, so this tests the refusal
    // itself and not just the look of the button: cans and level must stay as they were.
    ClickUpgrade();
    EXPECT_EQ(Cans(), 200);
    EXPECT_EQ(RoomAt(3, 0)->lvl(), 1);

    income->currentTokens(1);  // 50 cans short at 50 cans a token
    UpgradeButton()->onClick.Invoke();
    StepFrame();
    EXPECT_EQ(popup->upgradeButtonText->GetText(), "UPGRADE  <sprite name=\"token\">1");
    EXPECT_EQ(income->currentTokens(), 1) << "nothing is spent before the button";
    EXPECT_TRUE(popup->upgradeButton->IsInteractable());
    popup->upgradeButton->onClick.Invoke();
    RunFor(0.5);
    // The 200 cans are used up first and the single token covers the other 50, so both stocks end
    // at zero.
    EXPECT_EQ(Cans(), 0);
    EXPECT_EQ(income->currentTokens(), 0);
    EXPECT_EQ(RoomAt(3, 0)->lvl(), 2);
}

TEST_F(RoomPanel, DestroyingGoesThroughThePopupAndRefunds) {
    // Asked of the grid beforehand, so the test holds for whatever sum the content gives. It must
    // be above zero, or the stock check below would pass without any refund.
    const float refund = grid().WahtIsFinalBuildingDestroyReturn(Room::production_0);
    ASSERT_GT(refund, 0);
    Select(Scrapyard());
    Cans() = 100;
    // Destroying takes one token, so this single one is gone at the end.
    income->currentTokens(1);
    panel->buttonDestroy->onClick.Invoke();
    StepFrame();
    EXPECT_FALSE(panel->IsShown());
    // Hides the fixture's upgrade popup of the same name for the rest of this test.
    ThisPanelDestroyBuilding& popup = *Panels().panelDestroyBuilding;
    ASSERT_TRUE(popup.gameObject().IsActiveSelf());
    EXPECT_EQ(popup.room(), &Scrapyard().gameObject());

    std::vector<std::pair<float, float>> cans;  // change, stock
    // Registered after the popup is open, so only what the confirmation causes is collected. The
    // cast relies on each event sent under RESOURCE being a ResourceGameEvent, and the list must
    // outlive the calls because the callback holds a reference to it.
    Static_Managers::GameEventBus()->Register(GameEventType::RESOURCE, GameEventCallback::From([&](GameEvent& e) {
        const auto& r = static_cast<ResourceGameEvent&>(e);
        if (r.resource == "can") cans.emplace_back(r.change, r.current);
    }));
    popup.buttonAdd->button->onClick.Invoke();
    StepFrame();
    EXPECT_EQ(Cans(), 100 + static_cast<int>(refund));
    // The refund is reported after it is counted, so the badge and the sound follow it.
    EXPECT_EQ(cans, (std::vector<std::pair<float, float>>{{refund, 100 + refund}}));
    EXPECT_EQ(income->currentTokens(), 0);
    EXPECT_EQ(grid().Cell(3, 0).roomId, Room::free_room);
    EXPECT_FALSE(popup.gameObject().IsActiveSelf());
}

TEST_F(RoomPanel, ThePriceGrowsWithSizeAndLevelAndIsCheckedAgainstEveryStock) {
    const ContentDataTable table =
        hobotest::Table("upgrades", {{"id", "Text"}, {"max_level", "Number"}, {"base_price", "JSON"}},
                        {{{"id", "production_0"}, {"max_level", 3}, {"base_price", {{"can", 100}, {"scrap", 20}}}}});
    ManagerUpgrades& upgrades = *Static_Managers::ManagerUpgrades();
    // The manager gets a pointer to the local table, so the table has to stay alive for all the
    // calls below.
    upgrades.upgradesData = &table;
    ThisRoom& room = Scrapyard();
    struct Case {
        int size, level;
        bool available;
        ManagerResource::Price price;
    };
    // Each resource costs base price x size x level: at size 2 and level 2 that is 100 x 2 x 2 =
    // 400 cans and 20 x 2 x 2 = 80 scrap. Level 3 equals max_level, so no upgrade is available and
    // no price is asked for.
    const Case cases[] = {
        {1, 1, true, {{"can", 100}, {"scrap", 20}}},
        {2, 1, true, {{"can", 200}, {"scrap", 40}}},
        {2, 2, true, {{"can", 400}, {"scrap", 80}}},
        {3, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + ", level " + std::to_string(c.level));
        room.size(c.size);
        room.lvl(c.level);
        ASSERT_EQ(upgrades.IsUpgradeAvailable(room), c.available);
        if (c.available) {
            EXPECT_EQ(upgrades.GetUpgradePrice(room), c.price);
        }
    }

    // At size 2 and level 1 the price is 200 cans and 40 scrap. The steps below go from 150 cans
    // (short) to exactly enough of both, then to 39 scrap (short by one), so neither stock can
    // make up for the other.
    room.size(2);
    room.lvl(1);
    Cans() = 150;
    // The cap goes up before the stock is set, so 40 scrap fits under it.
    income->currentScrapCap = 1000;
    income->currentScrap(40);
    EXPECT_FALSE(upgrades.CanAffordUpgrade(room)) << "cans short";
    Cans() = 200;
    EXPECT_TRUE(upgrades.CanAffordUpgrade(room));
    income->currentScrap(39);
    EXPECT_FALSE(upgrades.CanAffordUpgrade(room)) << "scrap short";

    // The table has a row for production_0 alone, and a kind without a row counts as not
    // upgradable instead of failing.
    Room kinds[] = {Room::transport_0, Room::school_0, Room::entrance};
    for (Room kind : kinds) {
        room.roomId = kind;
        EXPECT_FALSE(upgrades.IsUpgradeAvailable(room)) << Rooms::RoomName(kind) << " has no row";
    }
    room.roomId = Room::production_0;
}
