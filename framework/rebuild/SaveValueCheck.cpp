/*
 * Brings the plain values of a loaded save into set ranges, in place, and returns a line of text
 * per mend. Rooms, hobos, income, build counts and the rest are walked in turn, mostly through
 * three helpers: AtLeast for whole numbers, Amount for floats and Time for timestamps. Numbers out
 * of range are pulled to the nearest bound, NaN takes a chosen fallback and far-off times become
 * now, while stat entries and fighters of unknown kind are dropped. The ranges that depend on the
 * game's data come from Limits.
 */
#include "framework/rebuild/SaveValueCheck.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>

namespace {

using Room = Rooms::Room;

// The five stats and "none", which the lesson and stat maps carry too.
bool KnownStat(People::Stats stat) {
    return stat == People::Stats::none || std::ranges::find(People::STATS, stat) != People::STATS.end();
}

class Checker {
public:
    Checker(DataAll& all, const SaveValueCheck::Limits& limits) : all(all), limits(limits) {}

    std::vector<std::string> Run() {
        Rooms();
        for (DataHuman& hobo : all.dataAllHumans) Hobo(hobo);
        Income();
        BuildCounts();
        Rest();
        return std::move(lines);
    }

private:
    void Mend(std::string line) { lines.push_back(std::move(line)); }
    // Where a value sits is spelt out only when it needs mending: most saves mend nothing.
    template <class What>
    static std::string Say(const What& what) {
        if constexpr (std::is_invocable_v<const What&>)
            return what();
        else
            return std::string(what);
    }
    static std::string Text(double value) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
        std::string text = std::to_string(value);
        // std::to_string writes six decimals, so 0.010000 becomes 0.01. The decimal point stops
        // the erase before the whole part: 100.000000 is cut back to its point, which then goes
        // too, leaving 100.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
        return text;
    }

    // An int at least low (and at most high): clamped, with a line naming where and what.
    template <class What>
    void AtLeast(int& value, int low, const What& what, int high = INT32_MAX) {
        if (value >= low && value <= high) return;
        // std::clamp needs low <= high, so a caller's upper bound must not lie below its lower
        // one; MaxLevel keeps to this by returning at least 1.
        const int mended = std::clamp(value, low, high);
        Mend(Say(what) + " is " + std::to_string(value) + ": set to " + std::to_string(mended));
        value = mended;
    }
    // A float that is a number within [low, high]: a NaN takes fallback, the rest is clamped.
    template <class What>
    void Amount(float& value, float low, float high, float fallback, const What& what) {
        // Comparisons with NaN are false, so NaN gets past this line and takes the fallback, which
        // is stored as given and so must lie in the range itself. Infinity is clamped: with a
        // range of 0 to 1e12 it becomes 1e12.
        if (value >= low && value <= high) return;
        const float mended = std::isnan(value) ? fallback : std::clamp(value, low, high);
        Mend(Say(what) + " is " + Text(value) + ": set to " + Text(mended));
        value = mended;
    }
    // A timestamp the clock can reach: one far off is taken as now.
    template <class What>
    void Time(std::int64_t& value, const What& what, bool zeroAllowed = true) {
        // Zero is let through first, since it would otherwise be judged by its distance from the
        // clock and turn into now.
        if (zeroAllowed && value == 0) return;
        if (value >= limits.now - SaveValueCheck::kFarSeconds && value <= limits.now + SaveValueCheck::kFarSeconds) return;
        Mend(Say(what) + " is " + std::to_string(value) + ", far from the clock: set to now");
        value = limits.now;
    }

    template <class V, class What>
    void KnownStats(platform::InsertionOrderedMap<People::Stats, V>& stats, const What& what) {
        // Drops whole entries, whatever their value, so callers run it before they mend the values
        // that are left.
        stats.EraseIf([&](const auto& entry) {
            if (KnownStat(entry.first)) return false;
            Mend(Say(what) + " names stat " + std::to_string(static_cast<int>(entry.first)) +
                 ", which is none: left out");
            return true;
        });
    }

    // A kind the upgrade table leaves out is never upgraded: it only has its first level.
    int MaxLevel(const std::map<int, Room>& kinds, int room) const {
        const auto kind = kinds.find(room);
        // There is no upper limit when the room has no cell on the map or the level table is
        // empty.
        if (kind == kinds.end() || limits.maxRoomLevel.empty()) return INT32_MAX;
        const auto max = limits.maxRoomLevel.find(kind->second);
        return max == limits.maxRoomLevel.end() ? 1 : std::max(1, max->second);
    }

    void Rooms() {
        std::map<int, Room> kinds;
        // emplace keeps the kind of the first cell seen for a room; later cells of the same room
        // do not change it.
        for (const DataMap::mapspace& cell : all.dataMap.map) kinds.emplace(cell.room, cell.roomType);
        for (DataRoom& room : all.dataAllRooms) {
            const std::string name = "room " + std::to_string(room.gameObjectInstanceID);
            // With a top level of 3, a saved 7 becomes 3 and a saved 0 becomes 1.
            AtLeast(
                room.lvl, 1, [&] { return name + "'s level"; }, MaxLevel(kinds, room.gameObjectInstanceID));
            if (room.productionData) {
                Amount(room.productionData->completePrecent, 0, 1, 0, [&] { return name + "'s finished batch part"; });
                AtLeast(room.productionData->adsWatched, 0, [&] { return name + "'s watched ads"; });
            }
        }
    }

    // Hobos who stand in a room: only they have a place to lie dead.
    std::set<int> InRooms() const {
        std::set<int> in;
        for (const DataRoom& room : all.dataAllRooms) in.insert(room.people.begin(), room.people.end());
        return in;
    }

    void Hobo(DataHuman& hobo) {
        static const std::set<int> none;
        // Built at the first hobo and reused, which holds as long as nothing here changes the
        // rooms' people. An empty set counts as not built, so it is gathered again while no room
        // has occupants.
        if (inRooms.empty()) inRooms = InRooms();
        const std::string name = "hobo " + std::to_string(hobo.humanInstanceID);
        AtLeast(hobo.level, 1, [&] { return name + "'s level"; });
        AtLeast(hobo.currentExp, 0, [&] { return name + "'s experience"; });
        // The maximum is mended before the health, because it is the health's upper bound: with 80
        // at most, a saved 120 becomes 80 and NaN becomes a full 80. The lower bound lies far
        // below 0, so a dead hobo's health is not raised here.
        Amount(hobo.hpMax, 1, 1e9f, limits.initHPMax, [&] { return name + "'s most health"; });
        Amount(hobo.hpCurrent, -1e9f, hobo.hpMax, hobo.hpMax, [&] { return name + "'s health"; });
        // Runs after the health is mended, so it judges the value that would be kept. A hobo in a
        // room may stay at 0 or less; elsewhere he gets 1, or his maximum if that is smaller.
        if (hobo.hpCurrent <= 0 && !inRooms.contains(hobo.humanInstanceID)) {
            const float alive = std::min(1.0f, hobo.hpMax);
            Mend(name + " is dead outside a room, with no place to lie: health set to " + Text(alive));
            hobo.hpCurrent = alive;
        }
        KnownStats(hobo.stats, [&] { return name + "'s stats"; });
        for (auto& [stat, value] : hobo.stats)
            AtLeast(value, 0, [&, stat = stat] { return name + "'s stat " + std::to_string(static_cast<int>(stat)); });
        KnownStats(hobo.learn, [&] { return name + "'s lessons"; });
        for (auto& [stat, value] : hobo.learn)
            Amount(value, 0, 1e9f, 0,
                   [&, stat = stat] { return name + "'s lesson " + std::to_string(static_cast<int>(stat)); });
        KnownStats(hobo.adsVatched, [&] { return name + "'s watched ads"; });
        KnownStats(hobo.adsToVatch, [&] { return name + "'s ads to watch"; });
        for (auto* ads : {&hobo.adsVatched, &hobo.adsToVatch})
            for (auto& [stat, value] : *ads)
                AtLeast(value, 0,
                        [&, stat = stat] { return name + "'s ads of stat " + std::to_string(static_cast<int>(stat)); });
        Time(hobo.startedEarningExpAt, [&] { return name + "'s experience start"; });
        Time(hobo.pillUsedTime, [&] { return name + "'s pill time"; });
        SlotOutside& trip = hobo.slot;
        Time(trip.startTimestamp, [&] { return name + "'s trip start"; });
        // This is a duration, not a point in time, so Time does not fit. Both a negative and an
        // overlong trip go to 0 instead of to the nearest bound.
        if (trip.oneWayTime < 0 || trip.oneWayTime > SaveValueCheck::kFarSeconds) {
            Mend(name + "'s trip takes " + std::to_string(trip.oneWayTime) + " seconds one way: set to 0");
            trip.oneWayTime = 0;
        }
        AtLeast(trip.foundCans, 0, [&] { return name + "'s found cans"; });
        AtLeast(trip.adsVatched, 0, [&] { return name + "'s trip ads"; });
        AtLeast(trip.adsToVatch, 0, [&] { return name + "'s trip ads to watch"; });
        for (auto& item : hobo.itemsWear)
            if (item) AtLeast(item->dataItemIndex, 0, [&] { return name + "'s worn " + item->Name() + " model"; });
    }

    void Income() {
        DataIncome& income = all.dataIncome;
        AtLeast(income.currentWater, 0, "the water");
        AtLeast(income.currentPills, 0, "the pills");
        AtLeast(income.currentTokens, 0, "the tokens");
        AtLeast(income.currentCans, 0, "the cans");
        // Unlike the whole-number stocks above, these can hold infinity or NaN: the first becomes
        // 1e12, the second 0.
        Amount(income.currentAlcohol, 0, 1e12f, 0, "the alcohol");
        Amount(income.currentTabaco, 0, 1e12f, 0, "the tobacco");
        Amount(income.currentScrap, 0, 1e12f, 0, "the scrap");
        Time(income.lastUpdateTime, "the income's last tick");
    }

    void BuildCounts() {
        std::vector<int>& counts = all.dataBuildedRooms.buildedRooms;
        // A negative buildCards leaves the length alone; being tested first, it also keeps the
        // cast from turning -1 into a huge size. With 12 cards, a list of 10 gains two zeros and a
        // list of 15 loses its last three.
        if (limits.buildCards >= 0 && counts.size() != static_cast<std::size_t>(limits.buildCards)) {
            Mend("the build counts list " + std::to_string(counts.size()) + " cards, the game has " +
                 std::to_string(limits.buildCards) + ": the missing ones count 0, the extra ones are left out");
            counts.resize(static_cast<std::size_t>(limits.buildCards), 0);
        }
        for (std::size_t i = 0; i < counts.size(); ++i)
            AtLeast(counts[i], 0, [i] { return "build card " + std::to_string(i) + "'s count"; });
    }

    void Rest() {
        Amount(all.dataMood.MoodLevel, 0, 100, limits.startMood, "the mood");
        AtLeast(all.dataMood.TicksOnThisLevel, 0, "the mood's ticks");
        if (all.dataTutorial) AtLeast(all.dataTutorial->step, 0, "the tutorial step");
        DataSpawn& spawn = all.dataSpawn;
        Time(spawn.exitGameTime, "the time the game was left");
        AtLeast(spawn.freeQueueSlots, 0, "the free queue places");
        // 0 or less means no arrivals while closed.
        Amount(spawn.spawnTimeInterval, -1e12f, 1e12f, 0, "the arrival interval");
        Time(all.dataEventTabaco.lastUpdateTime, "the fires' last tick");
        for (auto& [room, places] : all.dataEventTabaco.roomsInFire) {
            if (!places) continue;
            const std::string name = "the fire in room " + std::to_string(room);
            Amount(places->waitForFireTimeSec, 0, 1e9f, 0, [&] { return name + "'s wait"; });
            for (DataEventTabaco::DataFire& fire : places->fireInRoom) {
                Amount(fire.initFireLifeTime, 0, 1e9f, 0, [&] { return name + "'s first life"; });
                Amount(fire.fireLifeTime, 0, 1e9f, 0, [&] { return name + "'s life"; });
            }
        }
        if (all.dataResources)
            for (std::size_t i = 0; i < all.dataResources->values.size(); ++i)
                Amount(all.dataResources->values[i], 0, 1e12f, 0, [i] { return "resource " + std::to_string(i); });
        Fighters();
    }

    void Fighters() {
        std::erase_if(all.dataShelterAttack.FighterStatsList, [&](DataShelterAttack::DataFighterStats& f) {
            // The saved kind may be a number that is no enumerator, so it is compared as an int,
            // with both bounds included.
            const int type = static_cast<int>(f.Type);
            if (type < static_cast<int>(EnemyType::Hobo) || type > static_cast<int>(EnemyType::Policeman)) {
                Mend("a saved fighter is of enemy kind " + std::to_string(type) + ", which is none: left out");
                return true;
            }
            const std::string name = "a saved fighter";
            Amount(f.MaxHp, 0, 1e9f, 0, [&] { return name + "'s most health"; });
            // MaxHp is mended first, as the upper bound for Hp. NaN health becomes 0 here, where a
            // hobo would get his maximum.
            Amount(f.Hp, -1e9f, f.MaxHp, 0, [&] { return name + "'s health"; });
            Amount(f.Dmg, 0, 1e9f, 0, [&] { return name + "'s damage"; });
            // The interval is kept above zero: a saved 0 becomes 0.01, and NaN becomes 1.
            Amount(f.AttackInterval, 0.01f, 1e9f, 1, [&] { return name + "'s attack interval"; });
            AtLeast(f.VersusHoboCount, 0, [&] { return name + "'s hobo count"; });
            return false;
        });
    }

    DataAll& all;
    // Held by reference, so the caller's limits have to outlive the Checker; in Repair it lasts
    // for a single expression.
    const SaveValueCheck::Limits& limits;
    std::vector<std::string> lines;
    std::set<int> inRooms;
};

}  // namespace

std::vector<std::string> SaveValueCheck::Repair(DataAll& all, const Limits& limits) {
    return Checker(all, limits).Run();
}
