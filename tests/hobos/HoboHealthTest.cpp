/*
 * Follows a hobo's HP from damage and healing to death and revival. The fixture gives him a room,
 * a place and overhead widgets, because dying changes all of them: it finds the place he holds,
 * turns and lowers it, moves him onto it and hides the widgets. Setting HP through hpCurrent or
 * restoring it from a save leads to death at zero, while SetCurrentHp writes the value and nothing
 * else. The place starts with a height and a rotation unlike those expected after death, so each
 * change can be seen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "hobos/ThisHumanHeadFogs.h"
#include "hobos/ThisHumanUI.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/hobos/HoboTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// A hobo standing at (3, 2, 1) who holds the second of two places of his room, with his
// overhead widgets shown.
class HoboHealth : public hobotest::HoboTest {
protected:
    HoboHealth() : hobo(MakeHobo()) {
        hobo.transform().localPosition = {3, 2, 1};
        room = &RoomWithPlaces("room", {20, 10, 0});
        // Entering the room does not give him a place, so the next line claims one by hand. He
        // takes the second, so that a search that stopped at the first place would be caught.
        Whereabouts::ToRoom(hobo, room, nullptr);
        places(*room).roomPlaces[1].human = &hobo.gameObject();

        ThisHumanUI& widgets = headless.Create("UI", &hobo.transform()).AddComponent<ThisHumanUI>();
        hobo.ui = &widgets;
        extinguisher = &headless.Create("extinguisher", &widgets.transform());
        widgets.headFogExtinguisher = extinguisher;
        ThisHumanHeadFogs& fogs = hobo.gameObject().AddComponent<ThisHumanHeadFogs>();
        fogs.containerHP = &headless.Create("hp", &widgets.transform());
        widgets.headFogs = &fogs;
    }

    // A room with two places, each with a ThisPosition and turned by 30 degrees.
    GameObject& RoomWithPlaces(const std::string& name, Vector3 at) {
        GameObject& object = headless.Create(name);
        ThisRoomPlace& roomPlace = object.AddComponent<ThisRoomPlace>();
        for (int i = 0; i < 2; ++i) {
            GameObject& place = headless.Create(name + "-place" + std::to_string(i), &object.transform());
            // The places are 4 apart in x and 2 back in z. For a room at (20, 10, 0) the second
            // one is at (24, 10, -2).
            place.transform().localPosition = at + Vector3(static_cast<float>(i) * 4, 0, -2);
            // A rotation other than 0 makes the turn at death visible.
            place.transform().localRotation = 30;
            place.AddComponent<ThisPosition>();
            roomPlace.roomPlaces.push_back({nullptr, &place});
        }
        return object;
    }
    static ThisRoomPlace& places(GameObject& room) { return *room.GetComponent<ThisRoomPlace>(); }
    GameObject& HeldPlace() { return *places(*room).roomPlaces[1].place; }

    ThisHuman& hobo;
    GameObject* room = nullptr;
    GameObject* extinguisher = nullptr;
};

// The maximum of 80 comes from the fixture's hoboRow.
TEST_F(HoboHealth, HpStaysWithinZeroAndTheMaximum) {
    hobo.hpCurrent(200);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 80);
    hobo.hpCurrent(12.5f);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 12.5f);
    EXPECT_TRUE(hobo.isAlive);
    // HealHP takes a share of the maximum, not points: 12.5 + 0.25 * 80 = 32.5. A full share from
    // there would reach 112.5 and is cut to 80.
    hobo.HealHP(0.25f);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 32.5f);
    hobo.HealHP(1);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 80);
    hobo.SetCurrentHp(-3);  // the raw write keeps what it is given
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), -3);
    // The raw write skips the death check as well as the clamping.
    EXPECT_TRUE(hobo.isAlive);
}

TEST_F(HoboHealth, ReachingZeroKillsTheHoboOnHisPlace) {
    // Switched on first, so that finding it off afterwards proves that death did it. The same goes
    // for m_wannaQuit.
    extinguisher->SetActive(true);
    hobo.m_wannaQuit = true;
    hobo.hpCurrent(-5);

    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 0);
    EXPECT_FALSE(hobo.isAlive);
    EXPECT_FALSE(hobo.m_wannaQuit);
    EXPECT_FALSE(extinguisher->IsActiveSelf());
    EXPECT_FALSE(hobo.ui->BarShown());
    // The place is turned and lowered under the body; the hobo lies on it.
    GameObject& place = HeldPlace();
    // The place keeps its x and z but takes its height from the hobo: he stood at 2, less 0.75
    // gives 1.25. Its own height of 10 is dropped.
    EXPECT_EQ(place.transform().GetPosition(), Vector3(24, 2 - 0.75f, -2));
    EXPECT_FLOAT_EQ(place.transform().GetRotation(), 0);
    EXPECT_EQ(hobo.transform().GetPosition(), Vector3(24, 1.25f, -2));
    EXPECT_FLOAT_EQ(hobo.transform().GetRotation(), 0);
    EXPECT_EQ(hobo.workDestination.Get(), &place);
    EXPECT_EQ(hobo.workDestinationThisPos.Get(), place.GetComponent<ThisPosition>());
    EXPECT_EQ(hobo.room().Get(), room);  // still an occupant until given up
}

TEST_F(HoboHealth, ADeadHoboDoesNotDieAgain) {
    hobo.hpCurrent(0);
    ASSERT_FALSE(hobo.isAlive);
    // Wipes the traces of the first death. If he were laid down again, the destination and the
    // position would be filled in once more.
    hobo.workDestination = nullptr;
    hobo.transform().localPosition = {0, 0, 0};

    hobo.hpCurrent(0);
    EXPECT_EQ(hobo.workDestination.Get(), nullptr);

    hobo.HealHP(0.5f);  // water on a dead hobo: HP, but no life
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 40);
    EXPECT_FALSE(hobo.isAlive);
    hobo.hpCurrent(0);  // and burning him again does not lay him down a second time
    EXPECT_EQ(hobo.workDestination.Get(), nullptr);
    EXPECT_EQ(hobo.transform().GetPosition(), Vector3(0, 0, 0));
}

TEST_F(HoboHealth, DyingWhereHeStandsKeepsThePositionButTurnsAndLowersThePlace) {
    // With both flags set he stays where he fell, while in the party test, with both clear, he is
    // moved to his place.
    hobo.HumanDie(true, true);
    EXPECT_FALSE(hobo.isAlive);
    EXPECT_EQ(hobo.transform().GetPosition(), Vector3(3, 2, 1));
    EXPECT_EQ(HeldPlace().transform().GetPosition(), Vector3(24, 1.25f, -2));
    EXPECT_FLOAT_EQ(HeldPlace().transform().GetRotation(), 0);
}

TEST_F(HoboHealth, AtAPartyHeDiesOnHisPartyPlace) {
    // His place here is at (-10, 30, -2), far from his work place, so the result shows which of
    // the two was used. roomParty wins over the room he belongs to.
    GameObject& bedroom = RoomWithPlaces("bedroom", {-10, 30, 0});
    places(bedroom).roomPlaces[0].human = &hobo.gameObject();
    hobo.roomParty = &bedroom;
    hobo.HumanDie(false, false);
    GameObject& partyPlace = *places(bedroom).roomPlaces[0].place;
    EXPECT_EQ(hobo.workDestination.Get(), &partyPlace);
    EXPECT_EQ(hobo.transform().GetPosition(), Vector3(-10, 1.25f, -2));
    EXPECT_FLOAT_EQ(HeldPlace().transform().GetRotation(), 30);  // his work place is left alone
}

// The cases run in order on one hobo, who must still be able to die after each refusal.
TEST_F(HoboHealth, AHoboWithoutAPlaceHasNoPlaceToDie) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no room", [this] { Whereabouts::ToRoom(hobo, nullptr, nullptr); }},
        {"a room without places", [this] { Whereabouts::ToRoom(hobo, &headless.Create("bare"), nullptr); }},
        {"nobody's place",
         [this] {
             // The case before left him in the bare room, so he is put back first. Then nobody
             // holds either place, though the room has two.
             Whereabouts::ToRoom(hobo, room, nullptr);
             places(*room).roomPlaces[1].human = nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        try {
            hobo.HumanDie(false, false);
            ADD_FAILURE() << "died";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "No place to die.");
        }
    }
}

TEST_F(HoboHealth, SavedHpIsRestoredAndASavedZeroIsDeath) {
    // The first argument is the saved HP and the second the maximum. The maximum has to be applied
    // first: 150 is cut to the new 120, not to the old 80.
    hobo.RebuildHumansLifeHP(150, 120);
    EXPECT_FLOAT_EQ(hobo.hpMax(), 120);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 120);
    hobo.RebuildHumansLifeHP(33, 120);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 33);
    EXPECT_TRUE(hobo.isAlive);

    // A saved value below zero is raised to 0 and runs the full death, including the move to his
    // place.
    hobo.RebuildHumansLifeHP(-4, 120);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 0);
    EXPECT_FALSE(hobo.isAlive);
    EXPECT_EQ(hobo.workDestination.Get(), &HeldPlace());
}

TEST_F(HoboHealth, TheEndOfARevivalBringsBackFullHp) {
    hobo.hpCurrent(0);
    // Revival fills him to his maximum of 80 and sets isAlive, which the healing of a dead hobo
    // does not do.
    hobo.HumanRessurectFinish();
    EXPECT_TRUE(hobo.isAlive);
    EXPECT_FLOAT_EQ(hobo.hpCurrent(), 80);
    hobo.hpCurrent(0);  // alive again, so he can die again
    EXPECT_FALSE(hobo.isAlive);
}

}  // namespace
