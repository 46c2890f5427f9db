#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisHuman.h"
#include "platform/math/Random.h"
#include "tests/support/HeadlessWorld.h"

namespace hobotest {

// A single-row asset of number cells, read back as a loaded asset is.
inline ContentDataRow NumberRow(const std::string& name, const nlohmann::json& cells) {
    ContentDataRow row;
    row.name = name;
    row.serializedTypes = nlohmann::json::object();
    for (const auto& [column, value] : cells.items()) row.serializedTypes[column] = "Number";
    row._serializedData = cells;
    row.OnAfterDeserialize();
    return row;
}

inline ContentDataTable Table(const std::string& name, nlohmann::json types, nlohmann::json rows) {
    ContentDataTable table;
    table.name = name;
    table.serializedTypes = std::move(types);
    table._serializedData = std::move(rows);
    table.OnAfterDeserialize();
    return table;
}

inline ContentDataTable Names(const std::string& name, const std::vector<std::string>& names) {
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t i = 0; i < names.size(); ++i)
        rows.push_back({{"id", "name_" + std::to_string(i)}, {"name", names[i]}});
    return Table(name, {{"id", "Text"}, {"name", "Text"}}, rows);
}

// A world with an ExpManager (caps 3 at level 1, +2 per level) and the hobo tables; the shared
// random source is seeded so that every test draws the same hobos.
class HoboTest : public testsupport::WorldTest {
protected:
    static constexpr std::uint64_t SEED = 20240607;

    HoboTest() {
        platform::Random::Shared().Seed(SEED);
        platform::World::CreationBatch batch(world());
        ExpManager& exp = headless.Create("ExpManager").AddComponent<ExpManager>();
        exp.m_settings = &expSettings;
        exp.m_expRequiredData = &expRequired;
    }

    // A hobo made as a template is: fields in place before his creation runs.
    ThisHuman& MakeHobo(People::Gender gender = People::Gender::male) {
        platform::World::CreationBatch batch(world());
        ThisHuman& human = headless.Create("Human").AddComponent<ThisHuman>();
        human.gender = gender;
        human.humanData = &hoboRow;
        human.humanMaleNames = &maleNames;
        human.humanFemaleNames = &femaleNames;
        return human;
    }

    ContentDataRow hoboRow = NumberRow(
        "hoboSettings", {{"usageAlcohol", 0.5}, {"usageTabaco", 0.25}, {"initStatsPool", 9}, {"initHPMax", 80}});
    ContentDataTable maleNames = Names("hoboNamesMale", {"Bert", "Gus", "Otis"});
    ContentDataTable femaleNames = Names("hoboNamesFemale", {"Agnes", "Mabel"});
    ContentDataRow expSettings = NumberRow(
        "expSettings",
        {{"minutesToGetExpPoint", 2}, {"startStatsCap", 3}, {"statsCapPerLevel", 2}, {"scrapsRewardPerLevel", 10}});
    ContentDataTable expRequired = Table(
        "expRequired", {{"id", "Text"}, {"requiredExp", "Number"}},
        {{{"id", "1"}, {"requiredExp", 5}}, {{"id", "2"}, {"requiredExp", 10}}, {{"id", "3"}, {"requiredExp", 20}}});
};

}  // namespace hobotest
