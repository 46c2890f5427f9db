/*
 * Times lessons from a table and adds the elapsed time to each student as a fraction in
 * human.learn, indexed by roomStat. A tick runs from MakeAllLearnTicks through LearnAllHumans to
 * LearnHuman, which decides whether the student may progress. The paid speed-up skips those checks
 * and meets the tick in AddProgress, which holds the fraction at 1. Methods that index by roomStat
 * call SetRoomStat first, since it may still be none.
 */
#include "shelter/ThisRoomSchool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/core/GameObject.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"

namespace {

const std::string roomLevelPrefix = "room_lvl_";

float RoomFactor(const ContentDataTable& table, int roomLevel) {
    const ContentRow* row = table.GetRow(roomLevelPrefix + std::to_string(roomLevel));
    if (!row)
        throw std::runtime_error("The school table " + table.name + " has no row \"" + roomLevelPrefix +
                                 std::to_string(roomLevel) + "\".");
    return (*row)["value"].ToFloat();
}

int StatsCap(const ThisHuman& human) {
    const ExpManager* exp = Static_Managers::ExpManager();
    if (!exp) throw std::runtime_error("A school cannot teach without the experience rules.");
    return exp->StatsCap(human.Level);
}

}  // namespace

void ThisRoomSchool::ValidateSchoolData(const ContentDataTable& table, int roomLevels) {
    for (int level = 1; level <= roomLevels; ++level)
        if (!(RoomFactor(table, level) > 0))
            throw std::runtime_error("The school table " + table.name + "'s \"" + roomLevelPrefix +
                                     std::to_string(level) + "\" must be above 0.");
}

void ThisRoomSchool::MakeAllLearnTicks(const ManagerObjectRooms& rooms, float deltaSeconds) {
    for (const auto& room : rooms.school)
        if (ThisRoomSchool* school = room ? room->GetComponent<ThisRoomSchool>() : nullptr)
            school->LearnAllHumans(deltaSeconds);
}

void ThisRoomSchool::SetRoomStat() {
    // A stat that is already set is kept, so repeated calls change nothing. Without a ThisRoom it
    // stays none.
    if (roomStat != People::Stats::none) return;
    if (const ThisRoom* room = gameObject().GetComponent<ThisRoom>()) roomStat = Rooms::GetRoomStat(room->roomId);
}

float ThisRoomSchool::GetHumanLevelTime(int currentLvl) const {
    if (!schoolData) return 0;
    const std::string wanted = "lvl_" + std::to_string(currentLvl);
    // This holds the last "lvl" row passed, so the order of the rows matters. With lvl_1 = 2 and
    // lvl_2 = 5, level 7 finds no match and returns 5; a table without such rows returns 0.
    float minutes = 0;
    for (const ContentRow& row : schoolData->data) {
        const std::string id = row["id"].ToText();
        // The test looks at the start of the id, so the "room_lvl_" rows in the same table are
        // passed over.
        if (!id.starts_with("lvl")) continue;
        minutes = row["value"].ToFloat();
        if (id == wanted) break;
    }
    return minutes;
}

float ThisRoomSchool::GetLearnTimeSec(int currentLvl) const {
    const ThisRoom* room = gameObject().GetComponent<ThisRoom>();
    if (!schoolData || !room) throw std::runtime_error("The school '" + gameObject().name + "' has no school table.");
    // Five minutes at a room factor of 0.5 make 150 seconds.
    return GetHumanLevelTime(currentLvl) * RoomFactor(*schoolData, room->lvl()) * 60.0f;
}

float ThisRoomSchool::RemainingLearnTimeSec() {
    SetRoomStat();
    const ThisRoom* room = gameObject().GetComponent<ThisRoom>();
    // Students learn side by side, so the longest remainder counts and not the sum. A lesson of
    // 150 seconds at progress 0.6 leaves 60.
    float longest = 0;
    if (!room) return longest;
    for (const auto& occupant : room->people())
        if (ThisHuman* human = occupant ? occupant->GetComponent<ThisHuman>() : nullptr)
            longest = std::max(longest, GetLearnTimeSec(ThisHuman::StatOf(human->stats(), roomStat)) * (1 - human->learn[roomStat]));
    return longest;
}

void ThisRoomSchool::LearnAllHumans(float timeSec) {
    const ThisRoom* room = gameObject().GetComponent<ThisRoom>();
    if (!room) return;
    // A copy: nobody should leave during a lesson, but a list changed under the walk would be worse.
    const auto people = room->people();
    for (const auto& occupant : people)
        if (ThisHuman* human = occupant ? occupant->GetComponent<ThisHuman>() : nullptr) LearnHuman(*human, timeSec);
}

void ThisRoomSchool::LearnHuman(ThisHuman& human, float timeSec) {
    SetRoomStat();
    const ThisRoom* room = gameObject().GetComponent<ThisRoom>();
    if (!room || !room->electricity() || !Rooms::HumanWorking(human)) return;
    const int lvl = ThisHuman::StatOf(human.stats(), roomStat);
    // The cap is read anew at each tick, so a student held at it goes on learning if a new Level
    // raises it.
    if (lvl < StatsCap(human)) {
        const float cycle = GetLearnTimeSec(lvl);
        // A lesson of no time is over at the first tick.
        AddProgress(human, cycle > 0 ? timeSec / cycle : 1.0f);
        // AddProgress shows the icon at each tick of a finished lesson. This must come after it,
        // so that a student away from his place ends the tick without the icon; he gets it back at
        // the first tick on his place.
        if (!IsHumanInWorkPhysically(human) && human.ui) human.ui->Show(ThisHumanUI::Widget::learn, false);
        return;
    }
    if (IsHumanInWorkPhysically(human) && human.ui) human.ui->ShowAsleep();
}

void ThisRoomSchool::AddProgress(ThisHuman& human, float fraction) const {
    float& progress = human.learn[roomStat];
    progress += fraction;
    // A lesson already at 1 passes here again with each tick: it is set back to 1 and its icon is
    // shown anew.
    if (progress < 1) return;
    progress = 1;
    if (human.ui) human.ui->Show(ThisHumanUI::Widget::learn, true);
}

bool ThisRoomSchool::IsHumanInWorkPhysically(const ThisHuman& human) const {
    const ThisRoomPlace* places = gameObject().GetComponent<ThisRoomPlace>();
    if (!places) return false;
    const platform::Vector3 at = human.transform().GetPosition();
    for (const ThisRoomPlace::RoomPlace& place : places->roomPlaces) {
        // The walk goes on after a miss, because the same hobo may hold a later entry as well.
        if (place.human.Get() != &human.gameObject() || !place.place) continue;
        const ThisPosition* position = place.place->GetComponent<ThisPosition>();
        if (!position || !position->warpTo) continue;
        const platform::Vector3 spot = position->warpTo->transform().GetPosition();
        const float dx = spot.x - at.x, dz = spot.z - at.z;
        // The distance is measured flat, with a wider margin for height. Offsets of 0.6 and 0.6
        // give about 0.85 and pass; 0.8 and 0.8 give about 1.13 and fail.
        if (std::sqrt(dx * dx + dz * dz) < 1 && std::abs(spot.y - at.y) < 5) return true;
    }
    return false;
}

void ThisRoomSchool::SpeedUpHoboLearnApply(ThisHuman& human) {
    SetRoomStat();
    const ManagerTokens* tokens = Static_Managers::ManagerTokens();
    if (!tokens) return;
    const float progress = human.learn[roomStat];
    const float next = tokens->SpeedUpProgress(progress, GetLearnTimeSec(ThisHuman::StatOf(human.stats(), roomStat)));
    // AddProgress takes a step, not a target: going from 0.4 to 0.7 passes 0.3. A finished lesson
    // passes a full 1, so rounding in the subtraction cannot leave it just below the end.
    AddProgress(human, next >= 1 ? 1.0f : next - progress);
}
