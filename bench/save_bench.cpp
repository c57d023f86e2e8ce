// The save record: building it from the stores, encoding it, reading it back, and
// putting it on disk the safe way (flushed file, backup, renames).

#include "core/GameStores.h"
#include "core/SaveFile.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// A game well under way: many keys, many shown and removed objects on the played level.
core::GameStores playedStores() {
    core::GameStores s;
    for (int i = 0; i < 20; ++i)
        s.settingArray.set("setting" + std::to_string(i), i);
    for (int i = 0; i < 300; ++i)
        s.progressArray.set("progress_" + std::to_string(i), i * 7);
    for (int i = 0; i < 40; ++i)
        s.achievementArray.set("achievement_" + std::to_string(i));
    core::StoreList order = std::make_shared<std::vector<int>>(std::vector<int>(30, 4));
    for (int i = 0; i < 400; ++i)
        s.statusArray[1].set("status_" + std::to_string(i), i);
    s.statusArray[1].setList("order", order);
    s.statusArray[1].setList("orderAgain", order);
    for (std::size_t i = 1; i < s.inventNumArray.size(); i += 3)
        s.inventNumArray[i] = 2;
    for (int position = 0; position < core::LevelGrid::kPositions; ++position)
        for (int object = 0; object < core::LevelGrid::kObjects; object += 2)
            s.levelArray.frame(1, position, object) = (object % 5) - 1;
    return s;
}

void BM_SaveToRecord(benchmark::State& state) {
    const core::GameStores stores = playedStores();
    core::amf::ObjectPtr record = core::amf::makeObject();
    for (auto _ : state) {
        record = stores.toRecord(record);
        benchmark::DoNotOptimize(record.get());
    }
}

void BM_SaveEncode(benchmark::State& state) {
    const core::amf::ObjectPtr record = playedStores().toRecord(nullptr);
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = core::amf::encode(record);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void BM_SaveDecodeAndRead(benchmark::State& state) {
    const std::string bytes = core::amf::encode(playedStores().toRecord(nullptr));
    for (auto _ : state) {
        std::optional<core::amf::Value> value = core::amf::decode(bytes);
        core::GameStores stores;
        std::string why;
        stores.fromRecord(*std::get<core::amf::ObjectPtr>(*value), why);
        benchmark::DoNotOptimize(stores.levelArray.cells().data());
    }
}

// One save to a real folder: the check value, the flushed new file, the folder flushes
// and two renames. Two records take turns, as a record the file holds already is not
// written again.
void BM_SaveWriteToDisk(benchmark::State& state) {
    platform::setTraceEcho(false);
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("bimlow-save-bench-" + std::to_string(::getpid()));
    core::GameStores stores = playedStores();
    const std::string first = core::amf::encode(stores.toRecord(nullptr));
    stores.progressArray.set("moved", 1);
    const std::string second = core::amf::encode(stores.toRecord(nullptr));
    platform::DiskFiles files;
    core::SaveFile save(files, folder.string());
    save.saveBytes(first); // from here on every save keeps a backup
    // A frame hitch is about the slow saves, not the average one: report the tail too.
    std::vector<double> ms;
    bool turn = false;
    for (auto _ : state) {
        turn = !turn;
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(save.saveBytes(turn ? second : first));
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

} // namespace

BENCHMARK(BM_SaveToRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDecodeAndRead)->Unit(benchmark::kMillisecond);
// A save moment when nothing changed: encoding and comparing, no file work.
void BM_SaveUnchanged(benchmark::State& state) {
    platform::setTraceEcho(false);
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("bimlow-save-bench-same-" + std::to_string(::getpid()));
    const core::amf::ObjectPtr record = playedStores().toRecord(nullptr);
    platform::DiskFiles files;
    core::SaveFile save(files, folder.string());
    save.save(*record);
    for (auto _ : state)
        benchmark::DoNotOptimize(save.save(*record));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

BENCHMARK(BM_SaveWriteToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond);
