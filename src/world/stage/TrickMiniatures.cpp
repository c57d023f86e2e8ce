// Mr Bimlow's clip on the podium shows one frame per act, and each frame holds the
// miniature of that act's trick. The miniature is set up by the trick's own set-up
// (which knows it is on the podium by the position) and a tap on Mr Bimlow leads to the
// trick's view.
#include "Podium.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"

#include <string>
#include <string_view>

namespace engine::stage {

namespace {

constexpr int kFlowerView = 18;
constexpr int kSpullenView = 35;

// The miniatures in the order a tap looks for them, with the view each leads to.
struct Lead {
    std::string_view child;
    int position;
};
constexpr Lead kLeads[] = {
    {"balloons", 11},  {"cards", 12},     {"hats", 16},   {"flowers", 18}, {"tellen", 22},
    {"tijger", 24},    {"boxes", 26},     {"swords", 28}, {"deur", 30},    {"spullen", 35},
    {"crash", 33},     {"gooier", 40},    {"lampen", 42}, {"dieren", 44},  {"pheasant", 47},
    {"duif", 31},      {"wisselaar", 34}, {"pigeon", 37}, {"gat", 29},     {"spiegel", 48},
    {"watertank", 36}, {"letters", 0},
};

void flowersAsStored(wereld1& world, const WorldItem& miniature) {
    const int stored = world.unitEngine()->storedFrame(kFlowerView, 1);
    miniature->gotoAndStop(stored > 0 ? stored : 1);
}

void spullenShown(wereld1& world, const WorldItem& miniature) {
    miniature->gotoAndStop(2);
    world.setUpAs(kSpullenView, miniature);
}

// The letters fly about the stage; each remembers where it belongs.
void scatterLetters(wereld1& world, const WorldItem& miniature) {
    platform::Random& random = world.unitEngine()->random();
    for (int n = 0; n < 20; ++n) {
        platform::Clip* letter = miniature->child("l" + std::to_string(n));
        if (!letter) continue;
        world.unit<Podium>().visit.letterPlaces.push_back(
            {letter->weak_from_this(), {letter->x, letter->y}});
        letter->x = random.range(-50, 550);
        letter->y = random.range(-400, -100);
    }
}

// The miniatures in the order the set-up looks for them. Most are set up by their trick's
// own set-up row (object 1 of the trick's view); the others have a step of their own.
struct Preparation {
    std::string_view child;
    int trickView = 0;
    void (*special)(wereld1&, const WorldItem&) = nullptr;
};
const Preparation kPreparations[] = {
    {"balloons", 11},
    {"hats", 16},
    {"flowers", 0, flowersAsStored},
    {"tellen", 22},
    {"spullen", 0, spullenShown},
    {"letters", 0, scatterLetters},
    {"gooier", 40},
    {"dieren", 44},
    {"crash", 33},
    {"swords", 28},
    {"watertank", 36},
    {"duif", 31},
    {"wisselaar", 34},
    {"pigeon", 37},
    {"gat", 29},
    {"boxes", 26},
    {"spiegel", 48},
    {"cards", 12},
    {"tijger", 24},
    {"pheasant", 47},
    {"lampen", 42},
};

} // namespace

Miniature tappedMiniature(const platform::Clip& bimlow) {
    for (const Lead& lead : kLeads)
        if (platform::ClipPtr clip = bimlow.childPtr(lead.child)) return {clip, lead.position};
    return {};
}

void setUpMiniature(wereld1& world, const platform::Clip& bimlow) {
    for (const Preparation& step : kPreparations) {
        platform::ClipPtr clip = bimlow.childPtr(step.child);
        if (!clip) continue;
        WorldItem miniature;
        miniature.clip = clip;
        miniature.startX = clip->x;
        miniature.startY = clip->y;
        miniature.startScale = clip->scaleX;
        if (step.special)
            step.special(world, miniature);
        else
            world.setUpAs(step.trickView, miniature);
        return;
    }
}

} // namespace engine::stage
