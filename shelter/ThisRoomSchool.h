#pragma once

#include "hobos/People.h"
#include "platform/core/Component.h"
#include "shelter/ManagerObjectRooms.h"

class ContentDataTable;
class ThisHuman;

// The lessons of a school room: each income tick adds progress to every working student below
// the stat cap of his level. A finished lesson waits at 1, with the icon over his head, until the
// player collects it; the school never raises a stat itself.
class ThisRoomSchool : public platform::Component {
public:
    // Editor-set: rows "lvl_<n>" (minutes a lesson takes at stat level n) and "room_lvl_<n>"
    // (the factor of a school of room level n), columns "id" and "value".
    const ContentDataTable* schoolData = nullptr;
    // The templates carry none; the first lesson takes the stat of the room's kind.
    People::Stats roomStat = People::Stats::none;

    // Fails naming the row when the table cannot time a lesson in a school of levels 1 to
    // roomLevels.
    static void ValidateSchoolData(const ContentDataTable& table, int roomLevels);
    // One learning step of every school of the registry, in its order.
    static void MakeAllLearnTicks(const ManagerObjectRooms& rooms, float deltaSeconds);

    void SetRoomStat();
    // Minutes of a lesson at the stat level; levels past the table take its last "lvl" row.
    float GetHumanLevelTime(int currentLvl) const;
    // Seconds of a lesson at the stat level in this school.
    float GetLearnTimeSec(int currentLvl) const;
    // The longest time a student here still needs for his lesson; 0 without students.
    float RemainingLearnTimeSec();
    void LearnAllHumans(float timeSec);
    void LearnHuman(ThisHuman& human, float timeSec);
    // He stands on the place he holds here.
    bool IsHumanInWorkPhysically(const ThisHuman& human) const;
    // A paid speed-up of his lesson here: finished when little is left, else half of what
    // remains is done.
    void SpeedUpHoboLearnApply(ThisHuman& human);

private:
    void AddProgress(ThisHuman& human, float fraction) const;
};
