#include <gtest/gtest.h>

#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/FactoryItems.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ThisPanelScavengers.h"
#include "tests/scavenging/TripScene.h"

namespace {

class TripSaveTest : public scavengingtest::TripScene {
protected:
    ThisHuman* Named(const std::string& name) {
        for (const auto* list : {&humans->humansInStreet(), &humans->humansInQueueBack()})
            for (const auto& object : *list)
                if (ThisHuman* hobo = object ? object->GetComponent<ThisHuman>() : nullptr; hobo && hobo->humanName == name)
                    return hobo;
        return nullptr;
    }
    void LoadAgain() {
        world().SendFocus(false);
        world().LoadScene("MainGame");
        headless.StepFrames(3);
        FindManagers();
        street = Static_Objects::s_street.Get();
    }
    const ScavengersAssignButtonView* CardOf(const ThisHuman& hobo) {
        for (const auto& card : world().FindObjectOfType<ThisPanelScavengers>(true)->GroupView()->ScavengersAssignButtons())
            if (card->Human() == &hobo.gameObject()) return card.Get();
        return nullptr;
    }
};

// Hobos out, and one back with loot, come back from the save as they were, on their cards; the
// street lists the trips and runs them on.
TEST_F(TripSaveTest, HobosOutComeBackOnTheStreetAndOnTheirCards) {
    ThisHuman& out = SentOut(600);
    out.slotOutside.foundCans = 9;
    out.slotOutside.allInfo.push_back({12, false, "a line"});
    ThisHuman& back = SentOut(0, 0, -21);
    FrameAfter(1);
    ASSERT_TRUE(AtTheBackDoor(back));
    back.slotOutside.foundCans = 4;
    // What he found comes back with him; a broken entry is left out.
    const std::shared_ptr<DataItem> found = Static_Factories::s_factoryItems->ItemCreate(My_Enums::ItemRarity::epic);
    back.slotOutside.foundItems = {found, std::make_shared<DataItem>()};
    const std::string outName = out.humanName, backName = back.humanName;
    const SlotOutside trip = out.slotOutside;
    // A bought slot comes back open, and the two trips take the first two.
    income->ChangeCansValue(1000 - income->currentCans);
    ASSERT_TRUE(Static_Managers::ManagerScavengers()->UnlockNewSlot());

    LoadAgain();
    ThisHuman* outAgain = Named(outName);
    ThisHuman* backAgain = Named(backName);
    ASSERT_TRUE(outAgain && backAgain);
    EXPECT_TRUE(street->IsOutside(outAgain->gameObject())) << "a restored trip is on the street's list";
    EXPECT_TRUE(outAgain->inStreet());
    EXPECT_EQ(outAgain->slotOutside.startTimestamp, trip.startTimestamp);
    EXPECT_EQ(outAgain->slotOutside.oneWayTime, trip.oneWayTime);
    EXPECT_EQ(outAgain->slotOutside.foundCans, 9);
    EXPECT_EQ(outAgain->slotOutside.allInfo.front().text, "a line");
    EXPECT_TRUE(backAgain->inQueueBack());
    EXPECT_EQ(backAgain->slotOutside.foundCans, 4);
    ASSERT_EQ(backAgain->slotOutside.foundItems.size(), 1u);
    EXPECT_EQ(backAgain->slotOutside.foundItems[0]->slotName, found->slotName);
    EXPECT_EQ(backAgain->slotOutside.foundItems[0]->slotRarity, My_Enums::ItemRarity::epic);
    EXPECT_EQ(backAgain->slotOutside.foundItems[0]->slotStats, found->slotStats);
    EXPECT_TRUE(headless.log().ContainsError("An item found by " + backName + " is left out"));
    const ScavengersAssignButtonView* outCard = CardOf(*outAgain);
    const ScavengersAssignButtonView* backCard = CardOf(*backAgain);
    ASSERT_TRUE(outCard && backCard);
    EXPECT_EQ(outCard->SlotState(), ScavengingSlotState::Sent);
    EXPECT_EQ(backCard->SlotState(), ScavengingSlotState::Sent);
    const ScavengerGroup& slots = Static_Managers::ManagerScavengers()->group;
    EXPECT_EQ(slots.Bought(), 1);
    EXPECT_EQ(slots.At(2).state, ScavengingSlotState::Open);
    EXPECT_EQ(slots.At(3).state, ScavengingSlotState::Locked);

    // A second load keeps him too: before, a trip was rebuilt into no list and lost at the next.
    LoadAgain();
    outAgain = Named(outName);
    ASSERT_TRUE(outAgain);
    EXPECT_TRUE(street->IsOutside(outAgain->gameObject()));

    // The trip runs on: closed for longer than the trip, he is back on the first frame.
    ClockAfter(0);
    testsupport::FrameAt(headless, *Static_Managers::ManagerTime(), trip.startTimestamp + 2 * trip.oneWayTime + 60);
    EXPECT_TRUE(outAgain->inQueueBack());
    EXPECT_FALSE(street->IsOutside(outAgain->gameObject()));
}

}  // namespace
