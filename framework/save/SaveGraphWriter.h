#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "framework/save/SaveRecords.h"
#include "platform/nrbf/Graph.h"

// Turns the save records into the object graph the file holds. Collections come out as the
// platform leaves them after filling them one by one; an item record shared by two places is
// one object, and equal texts are one string instance, as the platform's interned texts are.
class SaveGraphWriter {
public:
    static platform::nrbf::Graph Write(const DataAll& all);

private:
    using Value = platform::nrbf::Value;
    using ClassObject = platform::nrbf::ClassObject;

    SaveGraphWriter() = default;

    ClassObject& New(const std::string& name);
    Value Enum(const std::string& name, int value);
    Value Text(const std::string& text);
    Value Text(const std::optional<std::string>& text);
    Value Ints(const std::vector<int>& items);
    Value IntArray(const std::vector<int>& items);
    Value Texts(const std::vector<std::string>& items);
    Value Stats(const StatsMap& stats);
    Value Learn(const std::map<People::Stats, float>& learn);
    Value Item(const std::shared_ptr<DataItem>& item);
    Value Items(const ItemList& items);
    Value Slot(const SlotOutside& slot);
    Value Human(const DataHuman& human);
    Value Room(const DataRoom& room);
    Value Map(const DataMap& map);
    Value Income(const DataIncome& income);
    Value ItemsPanel(const DataItems& items);
    Value Fires(const DataEventTabaco& fires);
    Value Shop(const DataShop& shop);
    Value Quests(const AllQuestsProgress& quests);
    Value Trash(const DataTrashSearch& trash);
    Value Resources(const DataResources& resources);
    Value Attack(const DataShelterAttack& attack);
    ClassObject& Root(const DataAll& all);

    platform::nrbf::Graph graph;
    std::unordered_map<std::string, Value> strings;
    std::unordered_map<const DataItem*, Value> items;
};
