#pragma once

#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/PartyGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerEventsAlcohol.h"
#include "shelter/ThisBar.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoomBedroom.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/hobos/incident_Scene.h"

namespace partytest {

// The game's own main scene with a size-3 bedroom on row 2 and ten hobos at work in five scrap
// rooms on row 1; the party reads a bar of its own whose fill the test sets.
class PartyScene : public incidenttest::IncidentScene {
protected:
    void SetUp() override {
        IncidentScene::SetUp();
        if (HasFatalFailure()) return;
        for (int row = 1; row <= 2; ++row) building->BuildRoom({0}, {row}, Rooms::Room::transport_0, 1);
        for (int x : {1, 3, 5, 7, 9}) building->BuildRoom({x, x + 1}, {1, 1}, Rooms::Room::production_0, 1);
        for (int x : {1, 3, 5}) building->BuildRoom({x, x + 1}, {2, 2}, Rooms::Room::bedroom_0, 1);
        for (int i = 0; i < 10; ++i) {
            ThisHuman* hobo = Queued();
            ASSERT_TRUE(hobo);
            ASSERT_TRUE(RoomAt(1 + 2 * (i / 2), 1)->MoveHumanHere(*hobo, true, false));
            hobos.push_back(hobo);
        }
        Settle();
        if (HasFatalFailure()) return;
        Rewire();
        bus().Register(GameEventType::PARTY, GameEventCallback::From([this](GameEvent& e) {
            stages.push_back(static_cast<PartyGameEvent&>(e).stage);
        }));
    }
    // After a restart the manager is a new one; it reads the test's bar again.
    void Rewire() {
        alcohol = Static_Managers::ManagerEventsAlcohol();
        ASSERT_TRUE(alcohol);
        {
            platform::World::CreationBatch batch(world());
            bar = &headless.Create("TestAlcoholBar").AddComponent<ThisBar>();
            bar->barData = content.Table("stockBars").GetRow("alcohol");
        }
        bar->SetMargins();
        alcohol->barAlcohol = bar;
    }
    GameEventBus& bus() { return *Static_Managers::GameEventBus(); }
    ThisRoomBedroom& Bedroom() { return *RoomAt(1, 2)->gameObject().GetComponent<ThisRoomBedroom>(); }
    // The bar at this normalised fill: demand 1 a minute, full at three margins.
    void Fill(float normalized) {
        bar->demand(1);
        bar->currentStock(normalized * bar->virtualCap);
    }
    int Partying() const { return static_cast<int>(alcohol->humansOnParty.size()); }
    static bool SignShown(ThisHuman& hobo) {
        const auto* places = hobo.room()->GetComponent<ThisRoomPlace>();
        for (const auto& entry : places->roomPlaces)
            if (entry.human.Get() == &hobo.gameObject()) {
                const auto* position = entry.place->GetComponent<ThisPosition>();
                return position->signBRB->IsActiveSelf();
            }
        return false;
    }

    std::vector<ThisHuman*> hobos;
    std::vector<std::string> stages;
    ManagerEventsAlcohol* alcohol = nullptr;
    ThisBar* bar = nullptr;
};

}  // namespace partytest
