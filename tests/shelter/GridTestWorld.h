#pragma once

#include <filesystem>
#include <string>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/tilemap/Tilemap.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "scenes/rooms/RoomTemplates.h"
#include "scenes/rooms/ShelterGrid.h"
#include "services/analytics/AnalyticsServices.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ThisCardBuild.h"
#include "tests/hobos/HoboTestWorld.h"
#include "tests/support/AnalyticsFakes.h"

namespace gridtest {

using Room = Rooms::Room;
namespace services = Analytics::Integrations;

// The shelter's grid as the main scene sets it up, from the game's own tables and templates:
// the entrance's lower left corner at the origin, so cell (i, j) starts at (2i, -3j), with the
// scene's publishers and registries.
class GridTest : public hobotest::HoboTest {
public:
    GridTest() : content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables") {
        services::AnalyticsServices::Install(std::make_shared<testsupport::QuietMain>(), analytics,
                                             std::make_shared<testsupport::QuietSocial>());
        platform::World& w = world();
        RoomTemplates::Register(w);
        {
            platform::World::CreationBatch batch(w);
            MainGameRegistries::Build(parts);
            const ShelterGrid::Parts grid = ShelterGrid::Build(parts.managers->gameObject(), content, {0, 0, 0}, {1, 0, -2.5f});
            building = grid.building;
            parts.managers->managerBuilding = building;
            rooms = &MainGameRegistries::BuildObjects(parts);
            rooms->entrance = building->entrance;
            bake = grid.bake;
            platform::GameObject& cards = headless.Create("Cards");
            for (const ContentRow& row : content.Table("buildCardNames").data)
                headless.Create("Card", &cards.transform()).AddComponent<ThisCardBuild>().SetUpPrice(row);
            building->buildPanelCards = &cards;
        }
        headless.Step();
    }

    ~GridTest() override { services::AnalyticsServices::InstallDesktop(); }

    ManagerBuilding& grid() { return *building; }
    void StepFrame() { headless.Step(); }
    ThisRoom* RoomAt(int x, int y) {
        platform::GameObject* o = grid().Cell(x, y).room.Get();
        return o ? o->GetComponent<ThisRoom>() : nullptr;
    }
    ThisCardBuild& Card(Room kind) {
        for (platform::Transform* c : grid().buildPanelCards->transform().Children())
            if (auto* card = c->gameObject().GetComponent<ThisCardBuild>(); card->roomId == kind) return *card;
        throw std::runtime_error("no card");
    }
    // A new room on the two cells from x, as the build flow places it.
    ThisRoom& Build(int x, int y, Room kind, int level = 1) {
        return grid().BuildRoom({x, x + 1}, {y, y}, kind, level);
    }
    ThisRoom& Lift(int y) { return grid().BuildRoom({0}, {y}, Room::transport_0, 1); }
    ThisRoom& Upgrade(ThisRoom& room) {
        return grid().BuildRoom({room.minMapIndex.x, room.maxMapIndex.x}, {room.minMapIndex.y, room.maxMapIndex.y},
                                room.roomId, room.lvl() + 1);
    }

    // One row as runs of cells that share an object: a code (. empty, + room placeholder,
    // ^ lift placeholder, E entrance, L lift, S scrap, A alcohol, B bedroom), the level of a room
    // and the number of cells: "E*3 S1*6 S2*2 +*2".
    std::string Row(int y) {
        std::string out;
        for (int x = 0; x < grid().mapSizeX;) {
            const Rooms::Space& first = grid().Cell(x, y);
            int end = x;
            while (end + 1 < grid().mapSizeX && grid().Cell(end + 1, y).room.Get() == first.room.Get() &&
                   grid().Cell(end + 1, y).roomId == first.roomId)
                ++end;
            if (first.roomId == Room::none && end == grid().mapSizeX - 1 && x > 0) break;  // the empty rest
            std::string code;
            switch (first.roomId) {
                case Room::none:
                    code = ".";
                    break;
                case Room::free_room:
                    code = "+";
                    break;
                case Room::free_lift:
                    code = "^";
                    break;
                case Room::entrance:
                    code = "E";
                    break;
                case Room::transport_0:
                    code = "L";
                    break;
                case Room::production_0:
                    code = "S";
                    break;
                case Room::production_1:
                    code = "A";
                    break;
                case Room::bedroom_0:
                    code = "B";
                    break;
                default:
                    code = "?";
            }
            const ThisRoom* room = first.room ? first.room->GetComponent<ThisRoom>() : nullptr;
            if (room && first.roomId > Room::transport_0) code += std::to_string(room->lvl());
            out += (out.empty() ? "" : " ") + code + "*" + std::to_string(end - x + 1);
            x = end + 1;
        }
        return out;
    }

    std::shared_ptr<testsupport::RecordedAttribution> analytics = std::make_shared<testsupport::RecordedAttribution>();
    ContentLibrary content;
    GameScenes::MainGameParts parts;  // the publishers, for the steps a test adds
    ManagerBuilding* building = nullptr;
    ManagerObjectRooms* rooms = nullptr;
    Bake* bake = nullptr;
};

}  // namespace gridtest
