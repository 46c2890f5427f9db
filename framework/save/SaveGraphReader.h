#pragma once

#include <memory>
#include <unordered_map>

#include "framework/save/SaveRecords.h"
#include "platform/nrbf/Graph.h"

// Reads the save records out of a graph. Collections that a file leaves null read as empty; a
// record the game cannot do without, a member of the wrong type or a collection of the wrong
// shape fails with platform::nrbf::FormatError naming it. Two places that share one item
// object share one DataItem.
class SaveGraphReader {
public:
    // Whether the graph's root is the game's root record at all.
    static bool IsDataAll(const platform::nrbf::Graph& graph);
    static DataAll Read(const platform::nrbf::Graph& graph);

private:
    using Value = platform::nrbf::Value;
    using ClassObject = platform::nrbf::ClassObject;

    SaveGraphReader() = default;

    DataAll Root(const ClassObject& all);
    std::shared_ptr<DataItem> Item(const Value& value);
    ItemList Items(const Value& value);
    SlotOutside Slot(const Value& value);
    DataHuman Human(const ClassObject& human);
    DataRoom Room(const ClassObject& room);
    DataMap Map(const ClassObject& map);
    DataIncome Income(const ClassObject& income);
    DataItems ItemsPanel(const ClassObject& items);
    DataEventTabaco Fires(const ClassObject& fires);
    DataShop Shop(const ClassObject& shop);
    AllQuestsProgress Quests(const ClassObject& quests);
    DataTrashSearch Trash(const ClassObject& trash);
    DataResources Resources(const ClassObject& resources);
    DataShelterAttack Attack(const ClassObject& attack);

    std::unordered_map<const platform::nrbf::Object*, std::shared_ptr<DataItem>> items;
};
