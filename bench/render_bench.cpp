// Renderer costs: a tree of 2,000 clips drawn into the 800x480 off-screen renderer,
// with warm caches (a still scene), while animated, and from cold caches.
#include "platform/Clip.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// 40 groups of 49 clips: rounded rectangles, ellipses, outlined triangles and labels,
// groups rotated and scaled, every fourth leaf rotated, every seventh holding a child.
ClipPtr makeScene(bool upright = false, int groups = 40, int leaves = 49) {
    Random rng(11);
    ClipPtr stage = Clip::make();
    stage->graphics().rect(0, 0, 800, 480, Color{0x2A3B4C, 1});
    for (int g = 0; g < groups; ++g) {
        ClipPtr group = Clip::make();
        group->x = rng.range(0, 800);
        group->y = rng.range(0, 480);
        group->rotation = upright ? 0 : rng.range(-30, 30);
        group->scaleX = group->scaleY = rng.range(0.6, 1.4);
        if (g % 5 == 0) group->tint = {0xFF8800, 0.3};
        for (int l = 0; l < leaves; ++l) {
            ClipPtr leaf = Clip::make();
            leaf->x = rng.range(-120, 120);
            leaf->y = rng.range(-80, 80);
            double turn = rng.range(0, 360);
            if (l % 4 == 0 && !upright) leaf->rotation = turn;
            Graphics& d = leaf->graphics();
            switch (l % 3) {
            case 0:
                d.roundRect(-12, -8, 24, 16, 4, Color{0x993366, 1}, Color{0x000000, 1}, 1);
                break;
            case 1:
                d.ellipse(0, 0, 12, 7, Color{0x336699, 0.9});
                break;
            default:
                d.triangle({-10, 8}, {10, 8}, {0, -10}, Color{0x66AA33, 1}, Color{0xFFFFFF, 1});
                break;
            }
            if (l % 7 == 0) {
                ClipPtr inner = Clip::make();
                inner->graphics().circle(0, 0, 4, Color{0xFFFFFF, 1});
                leaf->addChild(inner);
            }
            group->addChild(leaf);
        }
        stage->addChild(group);
    }
    return stage;
}

struct Fixture {
    SdlFonts fonts;
    ClipPtr stage = makeScene();
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(800, 480, fonts);
};

} // namespace

static void BM_RenderTree2000Still(benchmark::State& state) {
    Fixture f;
    f.renderer->render(*f.stage); // fill the caches
    for (auto _ : state)
        f.renderer->render(*f.stage);
    state.counters["quads"] = f.renderer->lastFrame().drawnItems;
}
BENCHMARK(BM_RenderTree2000Still)->Unit(benchmark::kMillisecond);

// The same scene with nothing turned: quads that stay rectangles on the output.
static void BM_RenderTree2000Upright(benchmark::State& state) {
    Fixture f;
    f.stage = makeScene(true);
    f.renderer->render(*f.stage);
    for (auto _ : state)
        f.renderer->render(*f.stage);
}
BENCHMARK(BM_RenderTree2000Upright)->Unit(benchmark::kMillisecond);

// One frame of a game: the timeline step over the tree, every group turning, and the draw.
static void BM_RenderTree2000Animated(benchmark::State& state) {
    Fixture f;
    f.renderer->render(*f.stage);
    Random random;
    for (auto _ : state) {
        Runtime::advanceTimelines(*f.stage, random);
        for (const ClipPtr& group : f.stage->children())
            group->rotation += 1;
        f.renderer->render(*f.stage);
    }
    state.counters["rasterised"] = f.renderer->lastFrame().rasterised;
}
BENCHMARK(BM_RenderTree2000Animated)->Unit(benchmark::kMillisecond);

// A new view's first frame: every shape rasterised.
static void BM_RenderTree2000Cold(benchmark::State& state) {
    SdlFonts fonts;
    ClipPtr stage = makeScene();
    for (auto _ : state) {
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::offscreen(800, 480, fonts);
        renderer->render(*stage);
        benchmark::DoNotOptimize(renderer.get());
    }
}
BENCHMARK(BM_RenderTree2000Cold)->Unit(benchmark::kMillisecond);

// The walk alone: everything off the output, so nothing reaches the card.
static void BM_RenderWalk2000(benchmark::State& state) {
    Fixture f;
    f.stage->x = 5000;
    f.renderer->render(*f.stage);
    for (auto _ : state)
        f.renderer->render(*f.stage);
}
BENCHMARK(BM_RenderWalk2000)->Unit(benchmark::kMicrosecond);
