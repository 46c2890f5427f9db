// Fires kept by the save of the game's own main scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/save/ManagerSaveLoad.h"
#include "tests/hobos/fire_Scene.h"

namespace {

class FireSaveTest : public firetest::FireScene {
protected:
    void RestartAndRewire() {
        LoadAgain();
        Rewire();
    }
};

// A burning room comes back burning with its lives, its fighter at his place with the hose, the
// others panicking; a place put out while the water still fell stays out.
TEST_F(FireSaveTest, ABurningRoomComesBackAsItWas) {
    fires->MakeFireInRoom(Room(), true);
    fires->TickTime(1);
    ASSERT_TRUE(hobos[0]->HumanFireWaterStart());
    ThisFire* fought = Places().FireGetChoked(hobos[0]->gameObject());
    ThisFire* other = fought == &Place(0) ? &Place(1) : &Place(0);
    fires->TickTime(2);
    const float foughtLife = fought->fireLifeTime();
    income->currentWater = 2;
    ASSERT_TRUE(other->PourWaterOnFire());
    ASSERT_TRUE(other->pouringWater);
    const std::string fighter = hobos[0]->humanName;
    const std::int64_t last = fires->lastUpdateTime;
    world().SendFocus(false);

    RestartAndRewire();
    ASSERT_EQ(fires->roomsInFire.size(), 1u);
    EXPECT_EQ(fires->lastUpdateTime, last);
    ThisRoom& room = *fires->roomsInFire[0];
    EXPECT_TRUE(room.IsBurning());
    ThisPlacesFire& places = *room.roomFire;
    const auto lit = std::ranges::count_if(places.fireInRoom, [](const auto& f) { return f->Burns(); });
    EXPECT_EQ(lit, 1) << "the place put out mid-pour stays out";
    int fighters = 0;
    for (const auto& place : places.fireInRoom) {
        if (!place->Burns()) continue;
        EXPECT_FLOAT_EQ(place->fireLifeTime(), foughtLife);
        ASSERT_TRUE(place->human());
        EXPECT_EQ(place->human()->GetComponent<ThisHuman>()->humanName, fighter);
        EXPECT_TRUE(place->human()->GetComponent<ThisHuman>()->m_fightsFire);
        ++fighters;
    }
    EXPECT_EQ(fighters, 1);
    for (ThisHuman* hobo : room.PeopleNotOnTheParty())
        if (hobo->humanName != fighter) {
            EXPECT_TRUE(hobo->IsPanicking());
        }
    EXPECT_TRUE(Errors().empty());
}

// A saved fire whose room is not rebuilt, or with more places than its room, is mended: the room
// is left out, the extra places are dropped, each with a line in the log.
TEST_F(FireSaveTest, DamagedFireEntriesAreLeftOut) {
    fires->MakeFireInRoom(Room(), true);
    fires->TickTime(1);
    world().SendFocus(false);
    std::optional<DataAll> saved = ManagerSaveLoad::LoadAll(SaveFile::Path());
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->dataEventTabaco.roomsInFire.size(), 1u);
    auto& places = *saved->dataEventTabaco.roomsInFire[0].second;
    places.fireInRoom.push_back({DataEventTabaco::NO_INSTANCE_ID, 30, 90});
    saved->dataEventTabaco.roomsInFire.emplace_back(987654, nullptr);
    SaveFile::Write(SaveFile::Path(), *saved);
    world().SendFocus(true);

    RestartAndRewire();
    ASSERT_EQ(fires->roomsInFire.size(), 1u);
    EXPECT_EQ(fires->roomsInFire[0]->roomFire->fireInRoom.size(), 2u);
    const auto errors = Errors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) { return e.find("987654") != std::string::npos; }));
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) { return e.find("more places") != std::string::npos; }));
}

}  // namespace
