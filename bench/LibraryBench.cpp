// Reading, validating and loading the game library document: the shipped sample (argument 1)
// and the same document with every library list 100 times longer (argument 100, records
// copied with fresh ids).
//
// Anchor: the JSON library's plain parse of the same text into its own tree, measured in the
// same run. Each benchmark reports its time as a multiple of that parse
// ("x_json_parse"), so the ratio shows what the typed layer costs on top of the JSON reader.
// BM_LibraryParse also reports the memory of one read: "document_bytes" stays with the parsed
// document, "peak_bytes" is the high point of the read, where the JSON tree and the finished
// document are alive together (the tree goes when the read returns), and "allocations" counts
// its heap allocations. Bytes come from the C library's allocator statistics, which see every
// allocation since the executable's operator new (AllocationCounter) allocates with malloc.
// Loading shares the document and copies no record, so the load adds next to nothing to it.

#include "AllocationCounter.h"
#include "content/library/LibrariesData.h"
#include "content/library/LibraryList.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Value.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string ReadSample() {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
                      "StreamingAssets" / "Library_en.txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every library list `factor` times as long; the copies get ids above the originals so that
// ids stay unique.
std::string Scaled(const std::string& text, std::int64_t factor) {
    if (factor == 1) return text;
    json::Value document = json::Parse(text);
    for (auto& [key, member] : document.items()) {
        if (!member.is_array()) continue;
        const json::Value original = member;
        for (std::int64_t copy = 1; copy < factor; ++copy) {
            for (json::Value record : original) {
                if (record.contains("id")) {
                    record["id"] = record["id"].get<std::int64_t>() + copy * 100000;
                }
                member.push_back(std::move(record));
            }
        }
    }
    return json::Dump(document);
}

const std::string& Text(std::int64_t factor) {
    static const std::string sample = ReadSample();
    static const std::string hundred = Scaled(sample, 100);
    return factor == 1 ? sample : hundred;
}

// Heap bytes in use, as the C library's allocator counts them (small and mapped blocks).
std::int64_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

// Seconds of one plain parse of `text`, averaged over at least 0.2 s of parsing.
double PlainParseSeconds(const std::string& text) {
    std::int64_t parses = 0;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> elapsed{};
    do {
        benchmark::DoNotOptimize(json::Parse(text));
        ++parses;
        elapsed = std::chrono::steady_clock::now() - start;
    } while (parses < 3 || elapsed.count() < 0.2);
    return elapsed.count() / static_cast<double>(parses);
}

// Runs `step` under the benchmark's timer, then times the anchor on the same text, and
// reports the ratio of one step to one plain parse.
template <class TStep>
void MeasureAgainstPlainParse(benchmark::State& state, TStep&& step) {
    engine::Log::SetDefaultSinkEnabled(false);
    const std::string& text = Text(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step(text);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double perStep = elapsed.count() / static_cast<double>(state.iterations());
    const double anchor = PlainParseSeconds(text);
    state.counters["x_json_parse"] = anchor > 0.0 ? perStep / anchor : 0.0;
}

void SetTextProcessed(benchmark::State& state) {
    const auto bytes = static_cast<std::int64_t>(Text(state.range(0)).size());
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_JsonParseAnchor(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(json::Parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_JsonParseAnchor)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LibraryParse(benchmark::State& state) {
    MeasureAgainstPlainParse(state, [](const std::string& text) {
        benchmark::DoNotOptimize(kestrune::LibrariesData::Parse(text));
    });
    const std::string& text = Text(state.range(0));
    const std::int64_t base = HeapInUse();
    std::int64_t treeBytes = 0;
    {
        const json::Value tree = json::Parse(text);
        treeBytes = HeapInUse() - base;
    }
    const std::uint64_t allocationsBefore = benchsupport::AllocationCounter::Count();
    const auto document = kestrune::LibrariesData::Parse(text);
    const std::int64_t documentBytes = HeapInUse() - base;
    state.counters["allocations"] =
        static_cast<double>(benchsupport::AllocationCounter::Count() - allocationsBefore);
    SetTextProcessed(state);
    state.counters["document_bytes"] = static_cast<double>(documentBytes);
    state.counters["peak_bytes"] = static_cast<double>(treeBytes + documentBytes);
}
BENCHMARK(BM_LibraryParse)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LibraryValidate(benchmark::State& state) {
    const auto document = kestrune::LibrariesData::Parse(Text(state.range(0)));
    auto& list = kestrune::LibraryList::Instance();
    MeasureAgainstPlainParse(state, [&](const std::string&) {
        benchmark::DoNotOptimize(list.IsDataValid(*document, true));
    });
}
BENCHMARK(BM_LibraryValidate)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LibraryLoad(benchmark::State& state) {
    const auto document = kestrune::LibrariesData::Parse(Text(state.range(0)));
    auto& list = kestrune::LibraryList::Instance();
    MeasureAgainstPlainParse(state, [&](const std::string&) {
        list.ClearData();
        list.LoadData(document);
    });
    list.ClearData();
}
BENCHMARK(BM_LibraryLoad)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// What a library switch does with a downloaded text: read, validate, clear and load.
void BM_LibraryParseValidateLoad(benchmark::State& state) {
    auto& list = kestrune::LibraryList::Instance();
    MeasureAgainstPlainParse(state, [&](const std::string& text) {
        const auto document = kestrune::LibrariesData::Parse(text);
        if (!list.IsDataValid(*document, true)) throw std::runtime_error("invalid document");
        list.ClearData();
        list.LoadData(document);
    });
    list.ClearData();
    SetTextProcessed(state);
}
BENCHMARK(BM_LibraryParseValidateLoad)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
