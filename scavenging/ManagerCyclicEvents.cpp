/*
 * Decides what happens to a hobo on a trip and writes it to the trip's log. The two Init methods
 * read the tables and have to run first. The trip itself carries the schedule: a sorted list of
 * drawn times and the index of the next one. On the way out the list is walked upwards and the
 * next period's times are drawn when one has ended; on the way back it is walked downwards. An
 * event that falls due is picked at random and changes the trip's cans, items and log, while the
 * drop chances belong to this manager and are shared between trips.
 */
#include "scavenging/ManagerCyclicEvents.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "hobos/FactoryItems.h"
#include "hobos/ThisHuman.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "scavenging/FactoryLogs.h"

namespace {

std::string Lower(std::string text) {
    // The cast is needed because std::tolower is undefined for a negative char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Expects a name already in lower case. A name outside the map throws, so a misspelt table entry
// shows when the table is read and not in the middle of a trip.
My_Enums::EventCyclic EventNamed(const std::string& name) {
    static const std::map<std::string, My_Enums::EventCyclic> names{{"none", My_Enums::EventCyclic::none},
                                                                    {"canslost", My_Enums::EventCyclic::canslost},
                                                                    {"cansfound", My_Enums::EventCyclic::cansfound},
                                                                    {"itemfound", My_Enums::EventCyclic::itemfound}};
    const auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error("\"" + name + "\" names no trip event.");
    return it->second;
}

My_Enums::ItemRarity RarityNamed(const std::string& name) {
    static const std::map<std::string, My_Enums::ItemRarity> names{
        {"common", My_Enums::ItemRarity::common}, {"uncommon", My_Enums::ItemRarity::uncommon},
        {"rare", My_Enums::ItemRarity::rare},     {"epic", My_Enums::ItemRarity::epic},
        {"legendary", My_Enums::ItemRarity::legendary}};
    const auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error("\"" + name + "\" names no item rarity.");
    return it->second;
}

float Draw(float min, float max) { return platform::Random::Shared().Range(min, max); }

int Street(const ThisHuman& human) { return ThisHuman::StatOf(human.statsFinal, People::Stats::street); }

}  // namespace

// Stores for each rarity its base chance and the amount added after a miss, and starts the running
// chance at the base. Running it again also drops what earlier misses had added.
void ManagerCyclicEvents::InitInfoItemsDrop() {
    if (!itemsDropRateDocs) throw std::runtime_error("The trip events have no drop table.");
    currentDropChance.clear();
    infoItemsDrop.clear();
    for (const ContentRow& row : itemsDropRateDocs->data) {
        const My_Enums::ItemRarity rarity = RarityNamed(Lower(row["id"].ToText()));
        const float chance = row["dropChance"].ToFloat();
        // emplace leaves an existing entry alone and reports false, which is how a repeated rarity
        // is noticed.
        if (!infoItemsDrop.emplace(rarity, std::pair{chance, row["dropIncrease"].ToFloat()}).second)
            throw std::runtime_error("The drop table has two rows for \"" + row["id"].ToText() + "\".");
        currentDropChance[rarity] = chance;
    }
}

// Reads the periods in table order, each row giving the minute at which its period ends. The row
// named EVENT_BACK holds the events of the way back and ends the reading, so rows below it are
// ignored.
void ManagerCyclicEvents::InitInfoCyclicEvents() {
    if (!eventsCyclicDocs) throw std::runtime_error("The trip events have no periods table.");
    infoCyclicEvents.clear();
    infoCyclicEventLast = {};
    for (const ContentRow& row : eventsCyclicDocs->data) {
        Period period{row["timeInM"].ToInt(), row["eventsCount"].ToInt(), TranslateAllEvents(row["eventsNames"].ToText())};
        const std::string id = row["id"].ToText();
        if (period.count < 0) throw std::runtime_error("The trip period \"" + id + "\" has a negative event count.");
        // RandEvent indexes the list without testing it, so a period with events must have a list
        // to draw from.
        if (period.count > 0 && period.events.empty())
            throw std::runtime_error("The trip period \"" + id + "\" has events but no event list.");
        // Handled before the test for a count of zero: the way back may have no events, an outward
        // period may not.
        if (id == EVENT_BACK) {
            infoCyclicEventLast = std::move(period);
            break;
        }
        if (period.count == 0) throw std::runtime_error("Cyclic events count for this events index is zero.");
        // A period of no length would repeat without ever passing the hobo: the ends must rise.
        const int last = infoCyclicEvents.empty() ? 0 : infoCyclicEvents.back().minutes;
        if (period.minutes <= last)
            throw std::runtime_error("The trip period \"" + id + "\" ends at " + std::to_string(period.minutes) +
                                     " minutes, not after the one before (" + std::to_string(last) + ").");
        infoCyclicEvents.push_back(std::move(period));
    }
    if (infoCyclicEvents.empty()) throw std::runtime_error("The trip events have no period before \"event_back\".");
}

// Drops white space, splits at semicolons and skips empty pieces: "none; cansfound_5;" gives two
// events.
std::vector<ManagerCyclicEvents::Event> ManagerCyclicEvents::TranslateAllEvents(const std::string& names) {
    std::string compact;
    for (char c : names)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    std::vector<Event> events;
    std::size_t from = 0;
    while (from <= compact.size()) {
        // find returns npos when no semicolon is left; the minimum turns that into the end of the
        // text, so the last piece is still taken and the next start lies past the end.
        const std::size_t end = std::min(compact.find(';', from), compact.size());
        if (end > from) events.push_back(TranslateEvent(compact.substr(from, end - from)));
        from = end + 1;
    }
    return events;
}

// Splits an entry at its one underscore into a name and a number: "CansLost_20" becomes canslost
// with 20. An entry without an underscore, such as "none", gets 0, and a second underscore throws.
ManagerCyclicEvents::Event ManagerCyclicEvents::TranslateEvent(const std::string& entry) {
    const std::string lower = Lower(entry);
    const std::size_t cut = lower.find('_');
    if (cut != std::string::npos && lower.find('_', cut + 1) != std::string::npos)
        throw std::runtime_error("Event to translate is incorrect.");
    // Without an underscore the cut is npos, and substr then returns the whole entry.
    const My_Enums::EventCyclic kind = EventNamed(lower.substr(0, cut));
    if (cut == std::string::npos) return {kind, 0.0f};
    const std::string value = lower.substr(cut + 1);
    std::size_t used = 0;
    float number = 0;
    try {
        number = std::stof(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stof stops at the first character it cannot use, so the used length has to match: "5x" reads
    // 5 but uses one character of two and is refused. It also accepts "inf" and "nan", which
    // isfinite turns away.
    if (used == 0 || used != value.size() || !std::isfinite(number))
        throw std::runtime_error("The trip event \"" + entry + "\" has no number after \"_\".");
    return {kind, number};
}

// Draws the sorted event times, in seconds, for period k, counted from 0. Past the table the last
// period repeats with its own length: with ends at 10 and 30 minutes, k = 2 gives a length of 1200
// and n = 1, so it runs from 600 + 1200 = 1800 to 1800 + 1200 = 3000.
SlotOutside::CyclicData ManagerCyclicEvents::CreateSeparateEventTimes(int k) const {
    const int periods = static_cast<int>(infoCyclicEvents.size());
    if (periods == 0) throw std::runtime_error("The trip events were not read.");
    // The end before the first period is 0, which also lets a table with a single period repeat
    // from its full length.
    auto end = [&](int i) { return i < 0 ? 0.0f : static_cast<float>(infoCyclicEvents[static_cast<std::size_t>(i)].minutes * 60); };
    float start = 0;
    float stop = 0;
    int count = 0;
    if (k < periods) {
        start = end(k - 1);
        stop = end(k);
        count = infoCyclicEvents[static_cast<std::size_t>(k)].count;
    } else {
        platform::Log::Message("Create looped cylcic events for last cyclic event index.");
        const float length = std::abs(end(periods - 1) - end(periods - 2));
        const float n = static_cast<float>(k - periods + 1);
        start = end(periods - 2) + length * n;
        stop = end(periods - 1) + length * n;
        count = infoCyclicEvents.back().count;
    }
    if (count == 0) throw std::runtime_error("Cyclic events count for this events index is zero.");
    SlotOutside::CyclicData data{0, {}, start, stop};
    for (int i = 0; i < count; ++i) data.times.push_back(Draw(start, stop));
    // The draws come in random order, but the forward walk stops at the first time not yet reached
    // and would hold up earlier ones behind it.
    std::sort(data.times.begin(), data.times.end());
    return data;
}

// Spreads the events of the way back between 0 and timeMaxSec. The index starts at the last and
// largest time, because ApplyEventsCyclicBackwards counts down.
SlotOutside::CyclicData ManagerCyclicEvents::CreateSeparateEventBackTimes(float timeMaxSec) const {
    SlotOutside::CyclicData data{infoCyclicEventLast.count - 1, {}, 0, timeMaxSec};
    for (int i = 0; i < infoCyclicEventLast.count; ++i) data.times.push_back(Draw(0, timeMaxSec));
    std::sort(data.times.begin(), data.times.end());
    return data;
}

// Makes the schedule fit for the walks, which index into it without a test. A missing schedule
// becomes an empty one, an index outside the list is marked as used up, and a negative period
// becomes 0; the last two are logged.
SlotOutside::CyclicData& ManagerCyclicEvents::Schedule(ThisHuman& human) const {
    SlotOutside& trip = human.slotOutside;
    if (!trip.currentCyclicData) trip.currentCyclicData = SlotOutside::CyclicData{NO_MORE_EVENTS, {}, 0, 0};
    SlotOutside::CyclicData& data = *trip.currentCyclicData;
    if (data.index < NO_MORE_EVENTS || data.index >= static_cast<int>(data.times.size())) {
        platform::Log::Error("The trip of '" + human.humanName + "' points at event time " + std::to_string(data.index) +
                             " of " + std::to_string(data.times.size()) + ": its schedule has no more events.");
        data.index = NO_MORE_EVENTS;
    }
    if (trip.currentCyclicEvent < 0) {
        platform::Log::Error("The trip of '" + human.humanName + "' is in period " +
                             std::to_string(trip.currentCyclicEvent) + ": it goes on from the first.");
        trip.currentCyclicEvent = 0;
    }
    return data;
}

// Catches up with everything due by now in one call, over several periods if need be. With times
// 100 and 400, an end of 600 and a city time of 450, both events are applied and the walk stops;
// the next period is drawn once the city time passes 600. With skipEvents the index moves on in
// the same way, but nothing is applied.
void ManagerCyclicEvents::ApplyEventsCyclicForward(ThisHuman& human, std::int64_t now, bool skipEvents) {
    SlotOutside& trip = human.slotOutside;
    Schedule(human);
    const float city = static_cast<float>(trip.GetCityTime(now));
    for (;;) {
        SlotOutside::CyclicData& data = *trip.currentCyclicData;
        if (data.index == NO_MORE_EVENTS) {
            if (!(data.end < city)) return;
            trip.currentCyclicEvent += 1;
            trip.currentCyclicData = CreateSeparateEventTimes(trip.currentCyclicEvent);
            continue;
        }
        const float t = data.times[static_cast<std::size_t>(data.index)];
        // Negating the comparison makes a NaN time return too, instead of being applied.
        if (!(t < city)) return;
        if (!skipEvents) ApplyEvent(RandEvent(trip.currentCyclicEvent), human, t, false);
        SlotOutside::CyclicData& after = *trip.currentCyclicData;
        // After the last time the index is marked as used up, and the period then waits for its
        // end.
        after.index = after.index + 1 < static_cast<int>(after.times.size()) ? after.index + 1 : NO_MORE_EVENTS;
    }
}

// Here the return time falls towards 0, so the largest time is due first. With times 50 and 200
// and a return time of 120, the 200 is applied and the 50 waits. No new times are drawn when the
// list runs out.
void ManagerCyclicEvents::ApplyEventsCyclicBackwards(ThisHuman& human, std::int64_t now, bool skipEvents) {
    SlotOutside& trip = human.slotOutside;
    Schedule(human);
    const float back = static_cast<float>(trip.GetReturnTime(now));
    while (trip.currentCyclicData->index != NO_MORE_EVENTS) {
        SlotOutside::CyclicData& data = *trip.currentCyclicData;
        const float t = data.times[static_cast<std::size_t>(data.index)];
        if (!(t >= back)) return;
        if (!skipEvents) ApplyEvent(RandEventBack(), human, t, true);
        // Going below index 0 ends the walk, which relies on NO_MORE_EVENTS being the value just
        // below 0.
        trip.currentCyclicData->index -= 1;
    }
}

ManagerCyclicEvents::Event ManagerCyclicEvents::RandEvent(int period) const {
    if (infoCyclicEvents.empty()) throw std::runtime_error("The trip events were not read.");
    // A period past the table uses the last row, in line with the repeated times of
    // CreateSeparateEventTimes.
    const Period& row = infoCyclicEvents[static_cast<std::size_t>(
        std::clamp(period, 0, static_cast<int>(infoCyclicEvents.size()) - 1))];
    return row.events[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(row.events.size())))];
}

ManagerCyclicEvents::Event ManagerCyclicEvents::RandEventBack() const {
    const auto& events = infoCyclicEventLast.events;
    // An empty list for the way back counts as no event and is not an error.
    if (events.empty()) return {My_Enums::EventCyclic::none, 0};
    return events[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(events.size())))];
}

// The number means something else for each kind: the percentage of cans lost, the base amount of
// cans found, or the rarity of an item, where the cast drops any fraction.
void ManagerCyclicEvents::ApplyEvent(Event event, ThisHuman& human, float timeSec, bool humanBacks) {
    switch (event.first) {
        case My_Enums::EventCyclic::canslost: ApplyEventAndAddLogLostCans(human, event.second, timeSec, humanBacks); break;
        case My_Enums::EventCyclic::itemfound:
            ApplyEventAndAddLogDropItem(human, static_cast<int>(event.second), timeSec, humanBacks);
            break;
        case My_Enums::EventCyclic::cansfound: ApplyEventAndAddLogFoundCans(human, event.second, timeSec, humanBacks); break;
        case My_Enums::EventCyclic::none: break;
    }
}

void ManagerCyclicEvents::ApplyEventAndAddLogFoundCans(ThisHuman& human, float cansFound, float timeSec, bool humanBacks) {
    const float street = static_cast<float>(Street(human));
    // Each point of street adds 10 percent to the base amount: 20 cans with street 3 give 3 * 20 *
    // 10 / 100 + 20 = 26. The cast drops any fraction.
    const int cans = static_cast<int>(street * cansFound * 10 / 100 + cansFound);
    human.slotOutside.foundCans += cans;
    human.slotOutside.allInfo.push_back({timeSec, humanBacks, Logs().CreateLogCans(timeSec, human.humanName, true, cans)});
}

void ManagerCyclicEvents::ApplyEventAndAddLogLostCans(ThisHuman& human, float cansLostPrecentage, float timeSec,
                                                      bool humanBacks) {
    SlotOutside& trip = human.slotOutside;
    // The loss is divided by the street stat; a hobo with none counts as 1.
    const float street = static_cast<float>(std::max(1, Street(human)));
    // A higher street stat shrinks the loss: 30 percent with street 3 is 10 percent, so 50 cans
    // lose 5.
    int lost = static_cast<int>((cansLostPrecentage / street) / 100 * static_cast<float>(trip.foundCans));
    // A negative result changes nothing and writes no line; a loss of 0 is still logged.
    if (lost < 0) return;
    // A share above 100 percent cannot take more cans than the hobo has found.
    lost = std::min(lost, trip.foundCans);
    trip.foundCans -= lost;
    trip.allInfo.push_back({timeSec, humanBacks, Logs().CreateLogCans(timeSec, human.humanName, false, -lost)});
}

// Rolls for an item with a chance that grows on each miss and returns to its base on a hit. With a
// base of 10 and an increase of 5, two misses in a row make the third roll succeed below 20. One
// hobo's misses raise the chance for the others as well.
bool ManagerCyclicEvents::EventTryDropItem(int rarity) {
    if (rarity < 0 || rarity >= RARITIES) throw std::runtime_error("This rarity not exists.");
    const auto key = static_cast<My_Enums::ItemRarity>(rarity);
    const auto info = infoItemsDrop.find(key);
    if (info == infoItemsDrop.end())
        throw std::runtime_error("The drop table has no row for rarity " + std::to_string(rarity) + ".");
    // A reference, so that the changes below are kept for the next roll.
    float& chance = currentDropChance[key];
    if (Draw(0, 100) < chance) {
        chance = info->second.first;
        return true;
    }
    chance += info->second.second;
    return false;
}

void ManagerCyclicEvents::ApplyEventAndAddLogDropItem(ThisHuman& human, int rarity, float timeSec, bool humanBacks) {
    // The roll stands first, so it moves the running chance even when there is no item factory.
    if (!EventTryDropItem(rarity) || !factoryItems) return;
    std::shared_ptr<DataItem> item = factoryItems->ItemCreate(static_cast<My_Enums::ItemRarity>(rarity));
    if (!item) return;
    human.slotOutside.foundItems.push_back(item);
    human.slotOutside.allInfo.push_back(
        {timeSec, humanBacks, Logs().CreateLogItem(timeSec, human.humanName, true, item->Name(), rarity)});
}

// Called when a line is about to be written, so a trip whose events are all none gets by without a
// log factory.
const FactoryLogs& ManagerCyclicEvents::Logs() const {
    if (!factoryLogs) throw std::runtime_error("The trip events have no log factory.");
    return *factoryLogs;
}
