#pragma once

#include <string>

#include "framework/hud/ManagerUI.h"
#include "hobos/ThisHumanUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/MainGameHud.h"
#include "scenes/MainGameSchool.h"
#include "shelter/ThisPanelHoboSchool.h"
#include "shelter/ThisPanelSchool.h"
#include "shelter/ThisRoomSchool.h"
#include "tests/production/ProductionTestWorld.h"

namespace schooltest {

using Room = Rooms::Room;
using Stats = People::Stats;

// Lessons that are easy to time by hand: 10, 30 and 32 minutes at stat levels 1 to 3 and 60 from
// level 5 (there is no row for 4, so it takes the last one); a level-2 school takes half the
// time, a level-3 school a quarter.
inline ContentDataTable TestSchools() {
    auto row = [](const char* id, double value) { return nlohmann::json{{"id", id}, {"value", value}}; };
    return hobotest::Table("schools", {{"id", "Text"}, {"value", "Number"}},
                           {row("lvl_1", 10), row("lvl_2", 30), row("lvl_3", 32), row("room_lvl_1", 1),
                            row("room_lvl_2", 0.5), row("room_lvl_3", 0.25), row("lvl_5", 60)});
}

// The grid, the economy and the schools as the main scene wires them, with the school panel on
// a HUD of its own. Workers are at level 2, so their stats stop at 5; the shipped economy
// finishes a speed-up when at most 60 s remain.
class SchoolTest : public productiontest::ProductionTest {
public:
    SchoolTest() {
        {
            platform::World::CreationBatch batch(world());
            MainGameSchool::Build(schoolRows, parts);
            const MainGameHud::Hub hub = MainGameHud::BuildHub(parts);
            ui = &hub.ui;
            panel = &MainGameSchool::BuildPanel(parts, *ui, hub.hud.transform());
        }
        headless.Step();
        income->currentTokens(0);
    }

    static ThisRoomSchool& SchoolOf(ThisRoom& room) {
        auto* s = room.gameObject().GetComponent<ThisRoomSchool>();
        if (!s) throw std::runtime_error("not a school");
        return *s;
    }
    // A student at his place with the stat of the school at `skill`, and his head icons.
    ThisHuman& Student(ThisRoom& school, int skill) {
        ThisHuman& human = Worker(school, skill);
        // Without a walking agent he is put on his place by hand.
        human.transform().SetPosition(human.workDestination->transform().GetPosition());
        platform::World::CreationBatch batch(world());
        ThisHumanUI& widgets = headless.Create("UI", &human.transform()).AddComponent<ThisHumanUI>();
        human.ui = &widgets;
        widgets.headFogLearn = &headless.Create("HeadFogLearn", &widgets.transform());
        widgets.headFogZzz = &headless.Create("HeadFogZzz", &widgets.transform());
        widgets.headFogLearn->SetActive(false);
        widgets.headFogZzz->SetActive(false);
        return human;
    }
    static int StatOf(const ThisHuman& human, Stats stat) { return human.stats().at(stat); }
    static bool Shown(const platform::Ref<platform::GameObject>& o) { return o && o->IsActiveSelf(); }

    void Open(ThisRoom& school) {
        ui->selectedRoom = &school.gameObject();
        panel->PanelOpen();
    }
    std::vector<ThisPanelHoboSchool*> Rows() const {
        std::vector<ThisPanelHoboSchool*> rows;
        for (platform::Transform* child : panel->content->transform().Children())
            if (auto* row = child->gameObject().GetComponent<ThisPanelHoboSchool>()) rows.push_back(row);
        return rows;
    }
    static std::string Label(const ThisPanelHoboSchool& row) { return row.buttonAdd->buttonText->GetText(); }
    static bool Interactable(const ThisPanelHoboSchool& row) { return row.buttonAdd->button->IsInteractable(); }
    static void Click(const ThisPanelHoboSchool& row) { row.buttonAdd->button->onClick.Invoke(); }
    // A school of size 2, for four students: a second one beside the first merges with it.
    ThisRoom& WideSchool(Room kind) {
        Build(2, 0, kind);
        return Build(4, 0, kind);
    }
    // The clock `seconds` on from the last tick, and the frame that ticks.
    void Pass(std::int64_t seconds) {
        now += seconds;
        FrameAt(now);
    }

    ContentDataTable schoolRows = TestSchools();
    ManagerUI* ui = nullptr;
    ThisPanelSchool* panel = nullptr;
    std::int64_t now = START;
};

}  // namespace schooltest
