// Save-file codec throughput on a large world: 100 rooms, 200 hobos.

#include "tests/nrbf/SaveGraphs.h"

#include "framework/save/SaveGraphReader.h"
#include "framework/save/SaveGraphWriter.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::nrbf;

Graph LargeWorld() {
    Graph graph;
    nrbftest::SaveGraphBuilder(graph).DataAll(nrbftest::GeneratedWorld(100, 200));
    return graph;
}

// The same world as the game's records, and the graph the game's save writer makes of them.
DataAll LargeRecords() { return SaveGraphReader::Read(LargeWorld()); }

void ReadSave(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Writer::Write(LargeWorld());
    for (auto _ : state) {
        Graph graph = Reader::Read(bytes);
        benchmark::DoNotOptimize(graph.Root());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ReadSave);

void WriteSave(benchmark::State& state) {
    Graph graph = SaveGraphWriter::Write(LargeRecords());
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = Writer::Write(graph);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(WriteSave);

// What a save costs the game in all: building the graph of its records and writing it.
void BuildAndWriteSave(benchmark::State& state) {
    const DataAll records = LargeRecords();
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = Writer::Write(SaveGraphWriter::Write(records));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BuildAndWriteSave);

}  // namespace
