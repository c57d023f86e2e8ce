// Encoding and decoding a record shaped like the game's save: an anonymous object whose
// biggest member is an 11 x 140 x 162 grid of small integers.

#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace core::amf;

// Times the AMF 3 writer and reader over one large record. saveRecord puts it together from
// levelGrid and many small pairs, and both benchmarks call it before their timed loop, so building
// is not measured. Encoding turns the same Value into bytes on each pass; decoding reads one
// prepared byte string again and again. The grid's 11 * 140 * 162 = 249,480 cells far outnumber
// everything else in the record.
constexpr int kLevels = 11;
constexpr int kRows = 140;
constexpr int kColumns = 162;

// A [key, value] pair, the way the record stores its settings and progress.
ArrayPtr pair(const std::string& key, Value value) {
    return makeArray({key, std::move(value)});
}

ArrayPtr levelGrid() {
    auto levels = makeArray();
    levels->dense.reserve(kLevels);
    for (int z = 0; z < kLevels; ++z) {
        auto rows = makeArray();
        rows->dense.reserve(kRows);
        for (int y = 0; y < kRows; ++y) {
            auto row = makeArray();
            row->dense.reserve(kColumns);
            // 7 and 23 share no factor, so one in any 23 neighbouring columns is non-zero. For y =
            // 0 and z = 0, x = 0 stores 1 and x = 23 stores 1 + 23 = 24; pieces stay within 1 to
            // 40.
            for (int x = 0; x < kColumns; ++x) // mostly zeros, with some small pieces about
                row->dense.emplace_back((x * 7 + y * 13 + z) % 23 == 0 ? 1 + (x + y) % 40 : 0);
            rows->dense.push_back(std::move(row));
        }
        levels->dense.push_back(std::move(rows));
    }
    return levels;
}

ObjectPtr saveRecord() {
    auto settings = makeArray();
    const char* settingNames[] = {"sound", "music", "volume",    "language",  "platform",
                                  "hints", "speed", "subtitles", "lastStage", "version"};
    // Indexes 0, 3, 6 and 9 hold booleans, the others integers. The bound must match the number of
    // names.
    for (int i = 0; i < 10; ++i)
        settings->dense.push_back(pair(settingNames[i], i % 3 == 0 ? Value{true} : Value{i}));

    auto progress = makeArray();
    for (int i = 0; i < 100; ++i)
        progress->dense.push_back(pair("stage" + std::to_string(i), i % 4));

    auto invent = makeArray();
    for (int i = 0; i < kColumns; ++i)
        invent->dense.emplace_back(i % 5);

    auto status = makeArray();
    for (int list = 0; list < 11; ++list) {
        auto entries = makeArray();
        const int count = list == 0 ? 300 : 8;
        for (int i = 0; i < count; ++i) {
            // The long list nests an array at 0, 50 and so on up to 250, each short list only at
            // 0: 16 arrays among 380 pairs.
            Value value = i % 50 == 0 ? Value{makeArray({i, i + 1, i + 2})} : Value{i * 3};
            entries->dense.push_back(pair("item" + std::to_string(i), std::move(value)));
        }
        status->dense.push_back(std::move(entries));
    }

    auto achievements = makeArray();
    for (int i = 0; i < 30; ++i)
        achievements->dense.push_back(pair("award" + std::to_string(i), i % 2 == 0));

    auto record = makeObject();
    record->members = {{"levelArray", levelGrid()}, {"settingArray", settings},
                       {"progressArray", progress}, {"inventNumArray", invent},
                       {"statusArray", status},     {"achievementArray", achievements}};
    return record;
}

void BM_AmfEncodeSaveRecord(benchmark::State& state) {
    const Value record = saveRecord();
    // Outlives the loop because bytes is gone after each pass. The record does not change, so the
    // last size stands for every pass in the totals below.
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string bytes = encode(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_AmfEncodeSaveRecord)->Unit(benchmark::kMillisecond);

void BM_AmfDecodeSaveRecord(benchmark::State& state) {
    const std::string bytes = encode(saveRecord());
    for (auto _ : state) {
        auto value = decode(bytes);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_AmfDecodeSaveRecord)->Unit(benchmark::kMillisecond);

} // namespace
