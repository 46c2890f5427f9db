// Fuzz target: the layer above the codec. A valid save of a small shelter gets the input's values
// written into its numbers and lists, goes to disk as the game writes it, and the main scene of a
// headless world loads and rebuilds it, then saves again. No crash, no undefined behaviour, no
// hang, and no rebuild that fails: whatever decodes is checked and mended before it is built.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/save/SaveFile.h"
#include "hobos/ManagerQueue.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Clock.h"
#include "scenes/GameScenes.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ThisRoom.h"

namespace {

using Field = std::variant<int*, float*, std::int64_t*, std::vector<int>*>;

// Every number and id list of the save that a value could be written into.
std::vector<Field> Fields(DataAll& all) {
    std::vector<Field> f;
    for (DataHuman& h : all.dataAllHumans) {
        for (auto* v : {&h.humanInstanceID, &h.level, &h.currentExp, &h.slot.foundCans, &h.slot.adsVatched}) f.push_back(v);
        for (auto* v : {&h.hpMax, &h.hpCurrent}) f.push_back(v);
        for (auto* v : {&h.startedEarningExpAt, &h.pillUsedTime, &h.slot.startTimestamp, &h.slot.oneWayTime}) f.push_back(v);
        for (auto* v : {&h.humanGeneticsList, &h.humanMainList}) f.push_back(v);
        for (auto& [stat, value] : h.stats) f.push_back(&value);
        for (auto& [stat, value] : h.learn) f.push_back(&value);
        for (auto& item : h.itemsWear)
            if (item) f.push_back(&item->dataItemIndex);
    }
    for (DataRoom& r : all.dataAllRooms) {
        for (auto* v : {&r.gameObjectInstanceID, &r.lvl, &r.size}) f.push_back(v);
        f.push_back(&r.people);
        if (r.productionData) {
            f.push_back(&r.productionData->completePrecent);
            f.push_back(&r.productionData->adsWatched);
        }
    }
    for (DataMap::mapspace& cell : all.dataMap.map)
        if (cell.room != -1) f.push_back(&cell.room);
    DataIncome& i = all.dataIncome;
    for (auto* v : {&i.currentWater, &i.currentPills, &i.currentTokens, &i.currentCans}) f.push_back(v);
    for (auto* v : {&i.currentAlcohol, &i.currentTabaco, &i.currentScrap}) f.push_back(v);
    f.push_back(&i.lastUpdateTime);
    for (auto* v : {&all.dataQueue.people, &all.DataBackQueue.people, &all.dataBuildedRooms.buildedRooms,
                    &all.dataElectiricty.roomsOfIDs, &all.dataEventsAlcohol.humansOnParty})
        f.push_back(v);
    f.push_back(&all.dataMood.MoodLevel);
    f.push_back(&all.dataMood.TicksOnThisLevel);
    f.push_back(&all.dataSpawn.exitGameTime);
    f.push_back(&all.dataSpawn.freeQueueSlots);
    f.push_back(&all.dataSpawn.spawnTimeInterval);
    if (all.dataTutorial) f.push_back(&all.dataTutorial->step);
    return f;
}

// Reads the input as (field, value) pairs of 2 and 8 bytes.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool More() const { return at + 10 <= size; }
    std::uint16_t Index() { return Take<std::uint16_t>(); }
    std::uint64_t Bits() { return Take<std::uint64_t>(); }

private:
    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, data + at, sizeof value);
        at += sizeof value;
        return value;
    }
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

void Write(const Field& field, std::uint64_t bits) {
    if (auto* i = std::get_if<int*>(&field)) **i = static_cast<int>(static_cast<std::uint32_t>(bits));
    if (auto* f = std::get_if<float*>(&field)) {
        const std::uint32_t low = static_cast<std::uint32_t>(bits);
        std::memcpy(*f, &low, sizeof low);
    }
    if (auto* l = std::get_if<std::int64_t*>(&field)) **l = static_cast<std::int64_t>(bits);
    if (auto* list = std::get_if<std::vector<int>*>(&field)) {
        // A length up to 15, then the rest of the bits as its first entries.
        (*list)->resize(bits & 0xF);
        for (std::size_t n = 0; n < (*list)->size(); ++n) (**list)[n] = static_cast<int>((bits >> (4 + 8 * (n % 7))) & 0xFF) - 8;
    }
}

class Game {
public:
    Game() : folder(std::filesystem::temp_directory_path() / ("shelter-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
        platform::DataFolder::SetOverride(folder.string());
        platform::Preferences::Reload();
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        world.SetStartupFailureStops(true);
        GameScenes::Register(world, content, LaunchSettings{.localClock = true});
        world.LoadScene(GameScenes::First);
        Step(1);
        Start();
        // A shelter with a lift, a scrapyard with a worker, a bedroom and the start queue.
        ManagerBuilding& building = *Static_Managers::ManagerBuilding();
        building.BuildRoom({0}, {1}, Rooms::Room::transport_0, 1);
        building.BuildRoom({3, 4}, {0, 0}, Rooms::Room::production_0, 1);
        building.BuildRoom({1, 2}, {1, 1}, Rooms::Room::bedroom_0, 2);
        ManagerQueue& queue = *Static_Managers::ManagerQueue();
        if (queue.queue()[0].human)
            building.Cell(3, 0).room->GetComponent<ThisRoom>()->MoveHumanHere(*queue.queue()[0].human->GetComponent<ThisHuman>(), true, false);
        Step(3);
        world.SendFocus(false);
        base = *SaveFile::Load(SaveFile::Path()).data;
    }

    void Run(const std::uint8_t* data, std::size_t size) {
        DataAll all = base;
        const std::vector<Field> fields = Fields(all);
        for (Input input(data, size); input.More();) {
            const std::uint16_t index = input.Index();
            const std::uint64_t bits = input.Bits();
            Write(fields[index % fields.size()], bits);
        }
        SaveFile::Write(SaveFile::Path(), all);
        Start();
        if (!world.StartupFailure().empty()) std::abort();  // a save that decodes must be rebuilt whole
        world.SendFocus(false);
        world.SendFocus(true);
        Step(2);
    }

private:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60);
            world.Step();
        }
    }
    void Start() {
        world.LoadScene("MainGame");
        Step(4);
    }

    std::filesystem::path folder;
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    platform::ManualClock clock;
    platform::World world{clock};
    DataAll base;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    game.Run(data, size);
    return 0;
}
