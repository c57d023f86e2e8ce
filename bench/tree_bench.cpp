// Display tree costs: timeline updates of a large tree and hit tests through
// rotated and scaled transforms.
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// 2,000 clips: 40 groups of 49 leaves, each leaf a shape, groups rotated and scaled.
ClipPtr makeTree(int groups = 40, int leaves = 49) {
    // A fixed seed gives both benchmarks the same tree on each run, so their timings can be
    // compared.
    Random rng(3);
    ClipPtr root = Clip::make("root");
    for (int g = 0; g < groups; ++g) {
        ClipPtr group = Clip::make("g" + std::to_string(g));
        group->x = rng.range(0, 800);
        group->y = rng.range(0, 480);
        group->rotation = rng.range(0, 360);
        group->scaleX = rng.range(0.5, 2);
        group->scaleY = rng.range(0.5, 2);
        for (int l = 0; l < leaves; ++l) {
            ClipPtr leaf = Clip::make("d" + std::to_string(l));
            leaf->x = rng.range(-100, 100);
            leaf->y = rng.range(-100, 100);
            leaf->rotation = rng.range(0, 360);
            // With 49 leaves, l runs from 0 to 48: the 24 odd ones become ellipses and the 25 even
            // ones rounded rectangles.
            if (l % 2)
                leaf->graphics().ellipse(0, 0, 12, 6, Color{0x336699, 1});
            else
                leaf->graphics().roundRect(-10, -5, 20, 10, 3, Color{0x993366, 1});
            group->addChild(leaf);
        }
        root->addChild(group);
    }
    return root;
}

} // namespace

static void BM_TreeUpdate2000(benchmark::State& state) {
    ClipPtr root = makeTree();
    Random random;
    for (auto _ : state)
        Runtime::advanceTimelines(*root, random);
}
BENCHMARK(BM_TreeUpdate2000);

static void BM_HitTests10000(benchmark::State& state) {
    ClipPtr root = makeTree();
    std::vector<Point> points;
    Random rng(5);
    // Points are drawn before the timed loop, so the cost of making them stays out of the result.
    for (int i = 0; i < 10000; ++i)
        points.push_back({rng.range(0, 800), rng.range(0, 480)});
    // Raw pointers are enough here, as root keeps the leaves alive until the function ends.
    std::vector<Clip*> targets;
    for (const auto& g : root->children())
        for (const auto& leaf : g->children())
            targets.push_back(leaf.get());
    for (auto _ : state) {
        int hits = 0;
        // 10,000 points go round 40 * 49 = 1,960 leaves, so each leaf is tested five times and the
        // first 200 a sixth time.
        for (std::size_t i = 0; i < points.size(); ++i)
            hits += targets[i % targets.size()]->hitTest(points[i]) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_HitTests10000)->Unit(benchmark::kMicrosecond);
