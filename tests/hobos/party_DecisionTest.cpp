// Who parties, when, and how the party ends, in the game's own main scene.

#include <gtest/gtest.h>

#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/ThisHumanUI.h"
#include "tests/hobos/party_Scene.h"

namespace {

class PartyDecisionTest : public partytest::PartyScene {};

// The target is (n - 1) / (ratio - 1) × the hobos of the shelter, cut toward 0; one joins a frame
// until it is reached, bounded by the free party places.
TEST_F(PartyDecisionTest, TheSurplusSetsHowManyPartyOneAFrame) {
    ASSERT_FLOAT_EQ(alcohol->eventAlcoholRatio, 2);
    const struct {
        float fill;
        int target;
    } cases[] = {{1.05f, 0}, {1.5f, 5}, {1.99f, 6}, {0.5f, 0}};  // 9 wanted at 1.99, 6 places
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        Fill(c.fill);
        int before = Partying();
        for (int frame = 0; frame < 12; ++frame) {
            headless.Step();
            EXPECT_LE(std::abs(Partying() - before), 1) << "one join or leave a frame";
            before = Partying();
        }
        EXPECT_EQ(Partying(), c.target);
        EXPECT_EQ(static_cast<int>(Bedroom().peopleOnParty.size()), c.target);
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"start", "finish"}));
}

// A partier leaves a sign at his work place, dances at a bedroom place and comes back to the same
// work place; the scrap room counts him out while he parties.
TEST_F(PartyDecisionTest, APartierLeavesHisSignAndComesBackToTheSamePlace) {
    ThisHuman& first = *hobos[0];
    const platform::GameObject* place = first.workDestination.Get();
    Fill(1.15f);  // a target of 1
    headless.StepFrames(3);
    ASSERT_EQ(Partying(), 1);
    ASSERT_EQ(alcohol->humansOnParty[0].Get(), &first);
    EXPECT_EQ(first.roomParty.Get(), &Bedroom().gameObject());
    EXPECT_TRUE(SignShown(first));
    EXPECT_NE(first.workDestination.Get(), place);
    EXPECT_EQ(first.room().Get(), &RoomAt(1, 1)->gameObject()) << "he keeps his work room";
    Fill(0.5f);
    headless.StepFrames(3);
    EXPECT_EQ(Partying(), 0);
    EXPECT_FALSE(first.IsOnTheParty());
    EXPECT_FALSE(SignShown(first));
    EXPECT_EQ(first.workDestination.Get(), place);
    EXPECT_EQ(stages, (std::vector<std::string>{"start", "finish"}));
}

// A pill sends the partier back and keeps him off; he still counts, so nobody takes his place;
// it wears off on the first frame past the pill time, and with a target of 0 only then is the
// party over.
TEST_F(PartyDecisionTest, APillCountsTowardThePartyUntilItWearsOff) {
    Fill(1.15f);
    headless.StepFrames(3);
    ASSERT_EQ(Partying(), 1);
    ThisHuman& drunk = *alcohol->humansOnParty[0];
    ASSERT_TRUE(alcohol->HumanUsePill(drunk));
    EXPECT_FALSE(drunk.IsOnTheParty());
    EXPECT_TRUE(drunk.ui->particlePills->IsActiveSelf());
    EXPECT_FALSE(alcohol->HumanUsePill(drunk)) << "a sober hobo takes no second pill";
    headless.StepFrames(5);
    EXPECT_EQ(Partying(), 0);
    EXPECT_EQ(alcohol->GetCurrentPartySize(), 1);
    Fill(0.5f);
    headless.clock().Advance(alcohol->pillTimeM * 60 - 2);
    headless.StepFrames(3);
    EXPECT_EQ(alcohol->GetCurrentPartySize(), 1);
    EXPECT_EQ(stages, (std::vector<std::string>{"start"})) << "no finish while a pill still counts";
    headless.clock().Advance(3);
    headless.StepFrames(3);
    EXPECT_EQ(alcohol->GetCurrentPartySize(), 0);
    EXPECT_FALSE(drunk.ui->particlePills->IsActiveSelf());
    EXPECT_EQ(stages, (std::vector<std::string>{"start", "finish"}));
}

// A dead partier is never sent back; a party of the dead does not end.
TEST_F(PartyDecisionTest, TheDeadStayAtTheParty) {
    Fill(1.15f);
    headless.StepFrames(3);
    ASSERT_EQ(Partying(), 1);
    alcohol->humansOnParty[0]->hpCurrent(0);
    Fill(0.5f);
    headless.StepFrames(10);
    EXPECT_EQ(Partying(), 1);
    EXPECT_EQ(stages, (std::vector<std::string>{"start"}));
}

// A partier given up dead, or let go, leaves the party for good: his dance place is free again,
// the party forgets him and his work place shows no sign.
TEST_F(PartyDecisionTest, APartierWhoLeavesTheShelterLeavesTheParty) {
    for (const bool dead : {true, false}) {
        SCOPED_TRACE(dead ? "given up" : "let go");
        Fill(1.15f);
        headless.StepFrames(3);
        ASSERT_EQ(Partying(), 1);
        ThisHuman& partier = *alcohol->humansOnParty[0];
        const platform::GameObject* workPlace = partier.room()->GetComponent<ThisRoomPlace>()->FindPlaceOf(
            partier.gameObject())->place.Get();
        if (dead) {
            partier.hpCurrent(0);
            partier.HumandDieForever();
        } else {
            partier.HumanQuitForever();
        }
        EXPECT_EQ(Partying(), 0);
        EXPECT_TRUE(Bedroom().peopleOnParty.empty());
        EXPECT_EQ(Bedroom().gameObject().GetComponent<ThisRoomPlace>()->FindPlaceOf(partier.gameObject()), nullptr)
            << "his dance place is free";
        EXPECT_FALSE(workPlace->GetComponent<ThisPosition>()->signBRB->IsActiveSelf());
        Fill(0.5f);
        headless.StepFrames(3);
    }
}

// With fewer hobos than the party needs the gate stays shut: no party, and one in progress
// keeps its members.
TEST_F(PartyDecisionTest, ALockedPartyNeitherStartsNorEnds) {
    ManagerFeaturesBlocker* gates = Static_Managers::ManagerFeaturesBlocker();
    ASSERT_TRUE(gates);
    Fill(1.25f);
    headless.StepFrames(4);
    ASSERT_EQ(Partying(), 2);
    gates->m_partyRequiredHoboCount = 11;
    Fill(0.5f);
    headless.StepFrames(4);
    EXPECT_EQ(Partying(), 2);
    Fill(1.9f);
    headless.StepFrames(4);
    EXPECT_EQ(Partying(), 2);
}

// An upgraded bedroom keeps its partiers on its places.
TEST_F(PartyDecisionTest, AnUpgradedBedroomKeepsItsParty) {
    Fill(1.35f);
    headless.StepFrames(5);
    ASSERT_EQ(Partying(), 3);
    building->BuildRoom({1, 2, 3, 4, 5, 6}, {2, 2, 2, 2, 2, 2}, Rooms::Room::bedroom_0, 2);
    headless.Step();
    ThisRoomBedroom& upgraded = Bedroom();
    EXPECT_EQ(RoomAt(1, 2)->lvl(), 2);
    ASSERT_EQ(upgraded.peopleOnParty.size(), 3u);
    const auto* places = upgraded.gameObject().GetComponent<ThisRoomPlace>();
    for (std::size_t i = 0; i < 3; ++i) {
        ThisHuman* hobo = upgraded.peopleOnParty[i]->GetComponent<ThisHuman>();
        EXPECT_EQ(hobo->roomParty.Get(), &upgraded.gameObject());
        EXPECT_EQ(places->roomPlaces[i].human.Get(), &hobo->gameObject());
    }
    Fill(0.5f);
    headless.StepFrames(5);
    EXPECT_EQ(Partying(), 0);
}

}  // namespace
