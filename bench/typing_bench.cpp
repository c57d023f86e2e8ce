// Typing into the laptop's name field: one text event of N bytes, from a short name to
// megabytes pasted at once. The cost must grow in proportion to N (the fitted complexity
// is printed as BigO).

#include "BenchGame.h"
#include "world/office/EmployeeName.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

constexpr int kLaptop = 94;

// Every kind of input the field meets: letters, accents, CJK, an emoji, controls, a
// bidirectional override and bytes that are no UTF-8.
std::string typedText(std::size_t bytes) {
    static const std::string mix = "Mira Zo\u00EB \u91D1\U0001F3A9\x01\u202E\xFF\x80\xC3";
    std::string text;
    text.reserve(bytes + mix.size());
    while (text.size() < bytes)
        text += mix;
    text.resize(bytes);
    return text;
}

void BM_TypeOneEvent(benchmark::State& state) {
    bench::Game game;
    engine::managerScreen& e = game.engine();
    engine::UnitEngine units(e);
    e.makeStatus("usb_in");
    e.makePos(kLaptop);
    const std::string text = typedText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        office::storeEmployeeName(units, "");
        e.makePos(kLaptop);
        state.ResumeTiming();
        game.base().stageTextTyped(text);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TypeOneEvent)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 22)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

} // namespace
