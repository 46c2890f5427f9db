#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hobos/DataItem.h"
#include "hobos/My_Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "scavenging/EventCyclic.h"
#include "scavenging/SlotOutside.h"

class ContentDataTable;
class FactoryItems;
class FactoryLogs;
class ThisHuman;

// The random events of a trip. The way out is cut into periods, each with a number of event
// times drawn inside it when it begins; passing a time draws one event of the period's list. The
// way back has its own times and list. Item finds come with a chance per rarity that rises with
// every miss and falls back on a hit, shared by all trips.
class ManagerCyclicEvents : public platform::Component {
public:
    static constexpr int NO_MORE_EVENTS = -1;
    static constexpr const char* EVENT_BACK = "event_back";
    static constexpr int RARITIES = 5;
    using Event = std::pair<My_Enums::EventCyclic, float>;
    struct Period {
        int minutes = 0;
        int count = 0;
        std::vector<Event> events;
    };

    // Editor-set.
    const ContentDataTable* eventsCyclicDocs = nullptr;  // the periods, then "event_back"
    const ContentDataTable* itemsDropRateDocs = nullptr;  // "dropChance", "dropIncrease" per rarity
    platform::Ref<FactoryLogs> factoryLogs;
    platform::Ref<FactoryItems> factoryItems;  // makes the found items; without it none is found

    std::map<My_Enums::ItemRarity, float> currentDropChance;
    std::map<My_Enums::ItemRarity, std::pair<float, float>> infoItemsDrop;
    std::vector<Period> infoCyclicEvents;
    Period infoCyclicEventLast;  // count 0: the way back is quiet

    // Both tables, read once as the scene is built; each fails naming what is wrong.
    void InitInfoItemsDrop();
    void InitInfoCyclicEvents();
    static std::vector<Event> TranslateAllEvents(const std::string& names);
    static Event TranslateEvent(const std::string& entry);

    SlotOutside::CyclicData CreateSeparateEventTimes(int eventIndex) const;
    SlotOutside::CyclicData CreateSeparateEventBackTimes(float timeMaxSec) const;
    // The events of the way out that fell due by now; skipped ones draw nothing.
    void ApplyEventsCyclicForward(ThisHuman& human, std::int64_t now, bool skipEvents);
    void ApplyEventsCyclicBackwards(ThisHuman& human, std::int64_t now, bool skipEvents);
    Event RandEvent(int period) const;
    Event RandEventBack() const;
    void ApplyEvent(Event event, ThisHuman& human, float timeSec, bool humanBacks);
    void ApplyEventAndAddLogFoundCans(ThisHuman& human, float cansFound, float timeSec, bool humanBacks);
    void ApplyEventAndAddLogLostCans(ThisHuman& human, float cansLostPrecentage, float timeSec, bool humanBacks);
    bool EventTryDropItem(int rarity);
    void ApplyEventAndAddLogDropItem(ThisHuman& human, int rarity, float timeSec, bool humanBacks);

private:
    const FactoryLogs& Logs() const;
    // The schedule of the trip, mended when a save left it pointing outside its times.
    SlotOutside::CyclicData& Schedule(ThisHuman& human) const;
};
