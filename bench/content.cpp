/*
 * Times row lookups in a content table of 500 rows, with text ids and with number ids, and the
 * loading of such a table from a JSON file. The same helpers make the types and rows for both.
 * Lookups ask for the first, middle and last row and for a missing one, so a cost that depends on
 * the position shows up.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"

namespace {

constexpr int rowCount = 500;

// Ids longer than a short-string buffer, as settings keys are ("minutesToGetExpPoint").
std::string RowId(int index) { return "tuningSettingNumber_" + std::to_string(index); }

nlohmann::json StoredTypes() { return {{"id", "Text"}, {"value", "Number"}, {"levels", "JSON"}}; }

nlohmann::json StoredRows(bool numberIds) {
    auto rows = nlohmann::json::array();
    for (int i = 0; i < rowCount; ++i) {
        // The levels are JSON written inside a string, matching their "JSON" type.
        rows.push_back({{"id", numberIds ? nlohmann::json(i) : nlohmann::json(RowId(i))},
                        {"value", i * 0.5},
                        {"levels", "[1, 2, 4, 8]"}});
    }
    return rows;
}

ContentDataTable Table(bool numberIds) {
    ContentDataTable table;
    table.name = "bench";
    table.serializedTypes = StoredTypes();
    if (numberIds) {
        table.serializedTypes["id"] = "Number";
    }
    table._serializedData = StoredRows(numberIds);
    table.OnAfterDeserialize();
    return table;
}

// Argument: the index of the row looked up; rowCount looks up an id no row has.
void GetRowTextIds(benchmark::State& state) {
    const auto table = Table(false);
    const std::string id = RowId(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetRow(id));
    }
}
BENCHMARK(GetRowTextIds)->ArgName("row")->Arg(0)->Arg(rowCount / 2)->Arg(rowCount - 1)->Arg(rowCount);

void GetRowNumberIds(benchmark::State& state) {
    const auto table = Table(true);
    // The id is passed as text even though the rows store numbers. Ids run from 0 to 499, so "500"
    // finds none.
    const std::string id = std::to_string(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.GetRow(id));
    }
}
BENCHMARK(GetRowNumberIds)->ArgName("row")->Arg(0)->Arg(rowCount / 2)->Arg(rowCount - 1)->Arg(rowCount);

void LoadTableFile(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / "shelter-bench-content.json";
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before the first load.
    std::ofstream(file, std::ios::binary)
        << nlohmann::json{{"types", StoredTypes()}, {"data", StoredRows(false)}}.dump(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ContentLibrary::LoadFile(file));
    }
    // The size has to be read before the file is removed.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::filesystem::remove(file);
}
BENCHMARK(LoadTableFile)->Unit(benchmark::kMicrosecond);

}  // namespace
