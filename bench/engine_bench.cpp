// The room engine on the shipped content: building the busiest view, and one engine
// step while a part is being dragged.

#include "BenchGame.h"
#include "engine/World.h"
#include "engine/managerScreen.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using bench::Game;

// The view with the most objects: a wall.
int busiestView(engine::managerScreen& e) {
    int best = 1;
    std::size_t most = 0;
    for (int position = 1; position <= 4; ++position) {
        e.makePos(position);
        std::size_t count = 0;
        for (const engine::WorldItem& object : e.itemArray)
            count += object ? 1 : 0;
        // A tie keeps the lower position: counts of 5, 9, 9 and 2 give 2. The search leaves the
        // engine at position 4, so callers must choose their view again.
        if (count > most) {
            most = count;
            best = position;
        }
    }
    return best;
}

void BM_MakePosBusiestView(benchmark::State& state) {
    Game game;
    engine::managerScreen& e = game.engine();
    int position = busiestView(e);
    for (auto _ : state) {
        e.makePos(position);
        benchmark::DoNotOptimize(e.itemArray.data());
    }
}
BENCHMARK(BM_MakePosBusiestView)->Unit(benchmark::kMicrosecond);

void BM_EngineUpdateWhileDragging(benchmark::State& state) {
    Game game;
    engine::managerScreen& e = game.engine();
    e.makePos(1);
    const engine::WorldItem* dragged = nullptr;
    for (const engine::WorldItem& object : e.itemArray)
        if (object) dragged = &object;
    if (!dragged) {
        state.SkipWithError("no object to drag");
        return;
    }
    e.makeDragThing(dragged->clip, -1000, 1000, -1000, 1000);
    double t = 0;
    for (auto _ : state) {
        t += 1;
        game.base().mouse = {400 + 100 * std::sin(t / 30), 240 + 60 * std::cos(t / 30)};
        e.setFramesSinceSave(0); // the autosave is measured with the save record, not here
        e.update();
    }
}
BENCHMARK(BM_EngineUpdateWhileDragging);

} // namespace
