// The tween manager under a busy scene: a thousand clips moving at once.

#include "platform/Tweens.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Prop;

constexpr double kStep = 1.0 / 60;

std::vector<ClipPtr> makeClips(int n) {
    std::vector<ClipPtr> clips;
    clips.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        clips.push_back(Clip::make("clip"));
    return clips;
}

// One logic step with 1000 running tweens (two properties each, never finishing).
void BM_TweenUpdate1000(benchmark::State& state) {
    const auto clips = makeClips(1000);
    platform::Tweens tweens;
    platform::TweenOptions options;
    options.repeat = -1;
    options.yoyo = true;
    options.ease = platform::Ease::BackInOut;
    for (const auto& c : clips)
        tweens.to(c, 1.5, {{Prop::X, 300}, {Prop::Alpha, 0}}, options);
    tweens.update(kStep); // let them all start
    for (auto _ : state) {
        tweens.update(kStep);
        benchmark::DoNotOptimize(clips.front()->x);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenUpdate1000);

// The step in which 1000 new tweens start: start values and the overwrite check.
void BM_TweenStart1000(benchmark::State& state) {
    const auto clips = makeClips(1000);
    for (auto _ : state) {
        state.PauseTiming();
        platform::Tweens tweens;
        for (const auto& c : clips)
            tweens.to(c, 1.0, {{Prop::Y, 100}});
        state.ResumeTiming();
        tweens.update(kStep);
        benchmark::DoNotOptimize(clips.front()->y);
        state.PauseTiming(); // the teardown is not part of the step
        tweens.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenStart1000);

// 1000 delayed calls that all fire in the same step (callbacks, ordering, sweep).
void BM_TweenFinish1000(benchmark::State& state) {
    int fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Tweens tweens;
        for (int i = 0; i < 1000; ++i)
            tweens.delayedCall(kStep, [&fired] { ++fired; });
        state.ResumeTiming();
        tweens.update(kStep);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenFinish1000);

} // namespace
