#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/save/SaveRecords.h"
#include "framework/save/SaveTargets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ManagerRebuildAll;
class ThisHuman;
class ThisRoom;

// Saves the whole game when the app loses focus or quits, and brings the world back on the main
// scene's first frame, after every other component's first frame (they set initial values that a
// loaded world overwrites); then announces LOAD_DONE. A rebuild that fails keeps the player's file
// aside and the game stops without saving.
class ManagerSaveLoad : public platform::Component, public SaveTargets {
public:
    ManagerSaveLoad() { SetFirstFrameLast(true); }

    // Editor-set, beside the managers the records come from: the rooms' parent and the rebuild.
    platform::Ref<platform::GameObject> allRooms;
    platform::Ref<ManagerRebuildAll> rebuildAll;

    std::optional<DataAll> allData;  // the loaded root record
    // Until the world is loaded whole nothing is saved: a failed start or rebuild keeps it set.
    bool firstRun = true;

    // Collects and writes. A save that cannot be written is logged; the old file stays.
    void SaveAll();
    DataAll PrepareAll();
    // The records of the file, or nullopt when there is none or it is no save (moved aside then).
    static std::optional<DataAll> LoadAll(const std::string& path);
    static bool IsSaveExists();
    // NewHobo for each arrival that leaves a place free, then FullQueue when the last place fills.
    static void ScheduleSpawnNotifications(const DataSpawn& spawn);
    void WarpAllHumans();
    void WarpHuman(ThisHuman* human);

    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    // What the scene left unset is taken from the registries, which hold it from the first frame on.
    void Wire();
    // A rebuild that fails moves the file aside and fails the first frame with a message saying so.
    void Rebuild();
    void PrepareAllRooms(DataAll& all);
    void PrepareAllHumans(DataAll& all);
    void PreapreAllRests(DataAll& all);
    DataMap PrepareMap() const;
};
