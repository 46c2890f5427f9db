#pragma once

#include <filesystem>
#include <memory>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentLibrary.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/DataItem.h"
#include "hobos/ManagerObjectHumans.h"
#include "hobos/ManagerQueue.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "scenes/GameScenes.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"

namespace testsupport {

// The game's own main scene, entered as after the menu on the device clock, in the world of
// WorldFixture (a WorldTest, headless or drawn into a window), with the managers it publishes.
template <class WorldFixture>
class MainSceneFixture : public WorldFixture {
protected:
    // Registers the game's scenes, passes the first and loads the main scene; its first frame is due.
    void EnterTheMainScene() {
        GameScenes::Register(this->world(), content, LaunchSettings{.localClock = true});
        this->world().LoadScene(GameScenes::First);
        this->headless.Step();
        this->world().LoadScene("MainGame");
    }
    // The managers the scene has published; each test checks those it needs.
    void FindManagers() {
        camera = Static_Managers::ManagerCamera();
        building = Static_Managers::ManagerBuilding();
        ui = Static_Managers::ManagerUI();
        buildMode = Static_Managers::ManagerBuildMode();
        income = Static_Managers::ManagerIncome();
        humans = Static_Managers::ManagerObjectHumans();
        queue = Static_Managers::ManagerQueue();
    }

    // A two-cell room of the kind at (x, y), with the lifts that lead down to its row.
    ThisRoom& BuildRoom(Rooms::Room kind, int x, int y) {
        for (int row = 1; row <= y; ++row)
            if (building->Cell(0, row).roomId != Rooms::Room::transport_0)
                building->BuildRoom({0}, {row}, Rooms::Room::transport_0, 1);
        return building->BuildRoom({x, x + 1}, {y, y}, kind, 1);
    }
    // An item of the type showing the model, with no stat bonus.
    static std::shared_ptr<DataItem> WornItem(My_Enums::ItemType type, int model, bool inited = true) {
        auto item = std::make_shared<DataItem>();
        item->slotType = type;
        item->slotName = "worn";
        item->dataItemIndex = model;
        item->dataInited = inited;
        for (People::Stats stat : People::STATS) item->slotStats[stat] = 0;
        return item;
    }

    static platform::Vector2 ScreenOf(platform::Vector3 at) {
        const platform::Vector3 p = platform::Camera::Main()->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    static platform::Vector2 ScreenOf(const platform::GameObject& o, float up = 0) {
        platform::Vector3 at = o.transform().GetPosition();
        at.y += up;
        return ScreenOf(at);
    }

    ContentLibrary content{std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"};
    ManagerCamera* camera = nullptr;
    ManagerBuilding* building = nullptr;
    ManagerUI* ui = nullptr;
    ManagerBuildMode* buildMode = nullptr;
    ManagerIncome* income = nullptr;
    ManagerObjectHumans* humans = nullptr;
    ManagerQueue* queue = nullptr;
};

}  // namespace testsupport
