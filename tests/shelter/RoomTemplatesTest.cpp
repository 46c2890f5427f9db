/*
 * Checks the registered room templates against the rules that rooms are built by. The fixture
 * registers the templates into the test world, then one test walks the kinds, levels and sizes,
 * asks Rooms for the template name, instantiates it and inspects the resulting object. A name that
 * Rooms makes up and the registry lacks stops the test at once, because the later checks need the
 * instance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/rooms/RoomTemplates.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using Room = Rooms::Room;

class RoomTemplatesTest : public testsupport::WorldTest {
protected:
    RoomTemplatesTest() { RoomTemplates::Register(world()); }
};

TEST_F(RoomTemplatesTest, EveryBuildableKindHasARoomOfEachLevelAndSizeWithItsPartsAndItsOwnLook) {
    std::set<std::string> icons;
    for (int k = 0; k <= static_cast<int>(Room::metro); ++k) {
        const auto kind = static_cast<Room>(k);
        // destilery_0 has no purpose but still needs templates, so it is let through by name;
        // other kinds without a purpose, metro among them, are skipped.
        if (kind != Room::transport_0 && Rooms::GetRoomPurpose(kind) == Rooms::Purpose::none &&
            kind != Room::destilery_0)
            continue;
        const int sizes = kind == Room::transport_0 ? 1 : 3;
        for (int level = 1; level <= RoomTemplates::levels; ++level)
            for (int size = 1; size <= sizes; ++size) {
                const std::string name = Rooms::GetRoomPrefab(kind, size, level);
                SCOPED_TRACE(name);
                ASSERT_TRUE(world().HasTemplate(name));
                platform::GameObject& room = world().Instantiate(name);
                EXPECT_TRUE(room.CompareTag("Room"));
                ASSERT_NE(room.GetComponent<ThisRoom>(), nullptr);
                EXPECT_EQ(room.GetComponent<ThisRoom>()->roomId, kind);
                // A size is two cells wide, so size 3 gives 6 × cellWidth and, below, 6 places;
                // the lift is one cell with no places.
                const float cells = kind == Room::transport_0 ? 1.0f : 2.0f * static_cast<float>(size);
                EXPECT_FLOAT_EQ(room.GetComponent<platform::BoxCollider>()->size.x, cells * RoomTemplates::cellWidth);
                const auto places = room.GetComponent<ThisRoomPlace>()->roomPlaces.size();
                EXPECT_EQ(places, kind == Room::transport_0 ? 0u : 2u * static_cast<unsigned>(size));
                EXPECT_NE(room.transform().Find("Selected"), nullptr);
                EXPECT_NE(room.transform().Find("Electricity"), nullptr);
                EXPECT_NE(room.transform().Find("Level_" + std::to_string(level)), nullptr);
                // The next level's art must be absent, or a level-1 room could show level-2 parts.
                EXPECT_EQ(room.transform().Find("Level_" + std::to_string(level + 1)), nullptr);
                const auto* icon = room.transform().Find("Icon")->gameObject().GetComponent<platform::SpriteRenderer>();
                ASSERT_TRUE(icon->sprite);
                // The set folds levels and sizes together, so a kind whose icon changed with level
                // would push the count above 14.
                icons.insert(icon->sprite->Name());
            }
    }
    EXPECT_EQ(icons.size(), 14u);  // one icon per kind
    for (const char* other :
         {RoomTemplates::entrance, RoomTemplates::metro, RoomTemplates::squareSeed, "Rooms/Walls/wall_open",
          "Rooms/Walls/wall_close", "Rooms/Actions/free_room", "Rooms/Actions/free_lift"})
        EXPECT_TRUE(world().HasTemplate(other)) << other;
}

}  // namespace
