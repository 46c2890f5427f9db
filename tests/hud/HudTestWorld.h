/*
 * Provides the fixture shared by the HUD tests: the test grid with the economy and the HUD built
 * over it by the scene's own steps. The constructor builds everything in one creation batch, runs
 * a frame and empties the cans store. After that a test sets stocks through Cans() and Hobos(),
 * buys with Pick and places with TapPlace, in that order. The helpers that touch the world run a
 * frame themselves, while longer animations need RunFor.
 */
#pragma once

#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Panels.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/MainGameEconomy.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameParts.h"
#include "scenes/ManagerStart.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisBuildPlace.h"
#include "shelter/ThisPanelBuilding.h"
#include "tests/shelter/GridTestWorld.h"

namespace hudtest {

using Room = Rooms::Room;

// The grid with the economy and the HUD the main scene puts over it, and a cans store the test holds.
class HudTest : public gridtest::GridTest {
public:
    HudTest() {
        {
            // The inner block ends the batch before the first frame is run, when the parts below
            // are wired to each other.
            platform::World::CreationBatch batch(world());
            const MainGameHud::Hub hub = MainGameHud::BuildHub(parts);
            // Hub holds a reference to the ManagerUI, so this pointer stays good after the local
            // hub is gone.
            ui = &hub.ui;
            const EconomyParts economy = BuildEconomy(content, *parts.managers);
            income = economy.income;
            resource = economy.resource;
            tokens = economy.tokens;
            // Needs the hub's ui and transform, so it has to come after BuildHub.
            MainGameHud::Build(content, parts, *ui, hub.hud.transform());
            buildMode = parts.managers->managerBuildMode.Get();
            headless.Create("MainGame").AddComponent<ManagerStart>().panelBuilding =
                parts.managers->gameObject().GetComponent<Static_Panels>()->panelBuilding;
        }
        StepFrame();
        // Comes after the first frame, so whatever the startup put into the store is gone before a
        // test begins.
        Cans() = 0;
    }

    // Gives the stock itself, not a copy. Assigning to it raises no event, so anything that
    // listens to the bus does not hear of the change.
    int& Cans() { return income->currentCans; }
    int& Hobos() { return income->currentHumansCount; }
    // The panels the scene steps published on the grid's registries.
    Static_Panels& Panels() const { return *parts.managers->gameObject().GetComponent<Static_Panels>(); }
    ThisPanelBuilding& Panel() const { return *Panels().panelBuilding; }
    // Returns a reference and therefore throws for a kind without a card, which ends the test with
    // a clear message.
    ThisCardBuild& CardOf(Room kind) {
        for (ThisCardBuild* card : Panel().Cards())
            if (card->roomId == kind) return *card;
        throw std::runtime_error("no card of " + Rooms::RoomName(kind));
    }
    // Opens the build panel and taps the card's buy button.
    void Pick(Room kind) {
        // This call toggles, so the panel must be closed when Pick is called.
        Panel().ShowOrHideBuildingPanel();
        StepFrame();
        CardOf(kind).button->onClick.Invoke();
        StepFrame();
    }
    // A tap on the placeholder that covers the cell, as the camera forwards it.
    void TapPlace(int x, int y) {
        platform::GameObject* placeholder = grid().Cell(x, y).room.Get();
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // next line.
        ASSERT_NE(placeholder, nullptr);
        auto* place = placeholder->GetComponent<ThisBuildPlace>();
        ASSERT_NE(place, nullptr) << "the placeholder was never made tappable";
        place->OnMouseDownManual();
        place->OnMouseUpManual();
        StepFrame();
    }
    // True only if the list has entries and each one exists and is active; an empty list counts as
    // not shown. Any kind other than free_room is looked up among the lifts.
    bool PlaceholdersShown(Room kind) const {
        const auto& list = kind == Room::free_room ? building->allRoomsFreeSpace : building->allLiftsFreeSpace;
        bool shown = !list.empty();
        for (const auto& p : list) shown = shown && p && p->IsActiveSelf();
        return shown;
    }
    void RunFor(double seconds) { headless.RunFor(seconds); }

    // Plain pointers into the world, set by the constructor. A test that destroys one of these
    // objects must not use its pointer afterwards.
    ManagerUI* ui = nullptr;
    ManagerBuildMode* buildMode = nullptr;
    ManagerResource* resource = nullptr;
    ManagerIncome* income = nullptr;
    ManagerTokens* tokens = nullptr;
};

}  // namespace hudtest
