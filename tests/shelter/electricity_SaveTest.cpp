// The switched-off rooms survive a save and a new start in the order they went off.

#include <gtest/gtest.h>

#include "shelter/ManagerElectricity.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using Room = Rooms::Room;
using savetest::SaveSceneTest;

ManagerElectricity& Rationing(ManagerIncome& income) {
    ManagerElectricity* electricity = income.gameObject().GetComponent<ManagerElectricity>();
    if (!electricity) throw std::runtime_error("no rationing beside the income manager");
    return *electricity;
}

TEST_F(SaveSceneTest, SwitchedOffRoomsComeBackOffInTheOrderTheyWentOff) {
    building->BuildRoom({0}, {1}, Room::transport_0, 1);
    building->BuildRoom({3, 4}, {0, 0}, Room::production_1, 1);
    building->BuildRoom({5, 6}, {0, 0}, Room::production_2, 1);
    building->BuildRoom({1, 2}, {1, 1}, Room::bedroom_0, 1);
    ManagerElectricity& electricity = Rationing(*income);
    ASSERT_EQ(electricity.allSwitchableRoomsCount, 3);
    // Off in an order that is not the rooms' order; with no scrap rationing keeps them off and
    // takes the last one too.
    electricity.RoomTurnOff(RoomAt(1, 1)->gameObject());
    electricity.RoomTurnOff(RoomAt(5, 0)->gameObject());
    income->currentScrap(0);
    electricity.MakeRoomOnOffDecision();
    const std::vector<int> wentOff{RoomAt(1, 1)->gameObject().GetInstanceID(),
                                   RoomAt(5, 0)->gameObject().GetInstanceID(),
                                   RoomAt(3, 0)->gameObject().GetInstanceID()};
    headless.StepFrames(3);
    world().SendFocus(false);
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    EXPECT_EQ(saved.data->dataElectiricty.roomsOfIDs, wentOff);
    world().SendFocus(true);

    headless.clock().Advance(600);
    Restart();
    ManagerElectricity& again = Rationing(*income);
    const std::vector<ThisRoom*> expected{RoomAt(1, 1), RoomAt(5, 0), RoomAt(3, 0)};
    ASSERT_EQ(again.roomsOff.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(again.roomsOff[i].Get(), &expected[i]->gameObject()) << i;
        EXPECT_FALSE(expected[i]->electricity()) << i;
    }
    EXPECT_EQ(again.allSwitchableRoomsCount, 3);
    EXPECT_TRUE(RoomAt(0, 1)->electricity());

    // Scrap back: on again, last off first.
    income->currentScrap(1000);
    for (std::size_t i = expected.size(); i-- > 0;) {
        again.MakeRoomOnOffDecision();
        EXPECT_TRUE(expected[i]->electricity()) << i;
        EXPECT_EQ(again.roomsOff.size(), i);
    }
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

}  // namespace
