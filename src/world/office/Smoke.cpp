// The smoke (object 10 on every wall) comes with the first wall view after the four
// lunches. It thickens with each wall view, speaks five lines on the views after, then
// shows a silhouette in the thick fog until it is tapped, then a light until it is tapped
// twice, and then, on wall 2, the crow: two taps on the crow open the window, and on the
// next wall view the smoke rises and is gone. Brannik wears the crow mask (object 75)
// until the guests arrive.
#include "Smoke.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

// "rook": 0 none yet, 1 in the office, 2 cleared.
constexpr int kSmokePresent = 1;
constexpr int kSmokeCleared = 2;
constexpr const char* kDropped = "rook_down";
constexpr int kDroppedDone = 2;
constexpr const char* kFogTalk = "fog_talk";
constexpr int kLinesSpoken = 10; // "fog_talk" once the five lines are spoken
constexpr int kSmokeLines = 5;   // "grill_smoke1" to "grill_smoke5"
constexpr const char* kSilhouetteSpoke = "ardwin_talk";
constexpr const char* kLightLineSpoken = "flashlight_line";
constexpr const char* kLightTaps = "rook_lichtje";
constexpr int kCrowWall = 2;
constexpr int kWindWall = 4;

// Frames of the smoke.
constexpr int kThin = 2;
constexpr int kThick = 3;
constexpr int kCrow = 4;
constexpr int kSilhouette = 5;

// The fog layer's alpha at fog 1, 2, 3 and from 4 on.
constexpr double kFogAlpha[] = {0, 0, 0.3, 0.7, 1};
constexpr int kOpaqueFog = 4;

constexpr double kLineX = 0;
constexpr double kLineY = -200;
constexpr double kDrift = 50;
constexpr double kLight = 100; // the light shows within this of the smoke's middle

bool isCrowOrSilhouette(const Clip& child) {
    return child.name == "kraai" || child.name == "ardwin";
}
// A fog layer that cannot be seen is moved away, so that it takes no taps from the
// objects under it.
void clearUnseenFog(Clip& smoke) {
    Clip* layer = smoke.child("fog");
    if (layer && layer->alpha <= 0) layer->x = kOutOfView;
}

} // namespace

void Smoke::makeRook(const WorldItem& object) {
    if (!object) return;
    UnitEngine& e = engine();
    if (e.getStatus(keys::kRook) <= 0 && allHadLunch(e)) e.makeStatus(keys::kRook, kSmokePresent);
    if (e.getStatus(keys::kRook) != kSmokePresent) {
        putAway(*object);
        return;
    }
    Clip& smoke = *object;
    smoke.gotoAndStop(kThin);
    const int fog = e.getStatus(keys::kFog);
    if (fog % 2 == 0)
        engine().sounds().playSound(anyOf(engine().random(), "Coughing", 7), 0.2,
                                    randomIn(engine().random(), 2, 5));
    if (e.getStatus(keys::kWind) != 0) {
        world.tween(object.clip, 7, {{Prop::Y, -450}});
        e.makeStatus(keys::kRook, kSmokeCleared);
    }
    if (e.getStatus(kDropped) <= 0) {
        world.tweenFrom(object.clip, 5, {{Prop::Y, -200}});
        e.makeStatus(kDropped, kDroppedDone);
    }
    thicken(smoke, fog + 1);
    chooseFrame(smoke);
    if (Clip* layer = smoke.child("fog"); layer && e.getStatus(keys::kWind) != 0) layer->alpha = 0;
    clearUnseenFog(smoke);

    const int now = e.getStatus(keys::kFog);
    if (now >= 2 && now != kOpaqueFog) world.later(0.3, [this] { speakNextLine(); });
    showLight(smoke);
    for (const ClipPtr& child : smoke.children())
        if (!isCrowOrSilhouette(*child)) drift(child, child->x, child->y);
}

// One more wall view in the smoke: the fog layer grows denser over the first four.
void Smoke::thicken(Clip& smoke, int fog) {
    engine().makeStatus(keys::kFog, fog);
    if (Clip* layer = smoke.child("fog"))
        layer->alpha = kFogAlpha[fog < kOpaqueFog ? fog : kOpaqueFog];
}

void Smoke::chooseFrame(Clip& smoke) {
    const UnitEngine& e = engine();
    const bool allSpoken = e.getStatus(kFogTalk) >= kLinesSpoken;
    const Clip* layer = smoke.child("fog");
    const double fogAlpha = layer ? layer->alpha : 0;
    if (e.getStatus(keys::kRookCrow) != 0 && world.currentPos == kCrowWall) {
        smoke.gotoAndStop(kCrow);
        engine().sounds().playSound("SilhouetStinger2", 0.8);
    } else if (e.getStatus(keys::kWind) != 0) {
        smoke.gotoAndStop(kThin);
    } else if (allSpoken && e.getStatus(kSilhouetteSpoke) == 0) {
        smoke.gotoAndStop(kSilhouette);
        engine().sounds().playSound("SilhouetStinger1", 0.8);
    } else if (fogAlpha >= 1 && allSpoken) {
        smoke.gotoAndStop(kThick);
    } else {
        smoke.gotoAndStop(kThin);
    }
    // The layer keeps the alpha of this view on every frame.
    if (Clip* fog = smoke.child("fog")) fog->alpha = fogAlpha;
}

// The smoke speaks its five lines one wall view after another.
void Smoke::speakNextLine() {
    UnitEngine& e = engine();
    const int line = e.getStatus(kFogTalk);
    if (line >= kSmokeLines) return;
    sayLine(world, "grill_smoke" + std::to_string(line + 1), kLineX, kLineY, "none", 0.4);
    e.makeStatus(kFogTalk, line + 1 < kSmokeLines ? line + 1 : kLinesSpoken);
}

// After the silhouette has spoken, a light shows at a random place in the fog until the
// crow has come.
void Smoke::showLight(Clip& smoke) {
    const ClipPtr light = smoke.childPtr("lichtje");
    if (!light) return;
    UnitEngine& e = engine();
    if (e.getStatus(kFogTalk) < kLinesSpoken || e.getStatus(keys::kRookCrow) != 0 ||
        e.getStatus(kSilhouetteSpoke) == 0) {
        light->visible = false;
        return;
    }
    light->visible = true;
    light->x = randomIn(engine().random(), -kLight, kLight);
    light->y = randomIn(engine().random(), -kLight, kLight);
    world.later(0.1, [this] {
        UnitEngine& later = engine();
        if (later.getStatus(kLightTaps) != 0 || later.getStatus(kLightLineSpoken) != 0) return;
        sayLine(world, "grill_smoke6", kLineX, kLineY, "none", 0.4);
        later.makeStatus(kLightLineSpoken);
    });
}

// A cloud of the smoke wanders about its place, for as long as the view is shown.
void Smoke::drift(const ClipPtr& cloud, double homeX, double homeY) {
    const double seconds = randomIn(engine().random(), 3, 6);
    const double x = homeX + randomIn(engine().random(), -kDrift, kDrift);
    const double y = homeY + randomIn(engine().random(), -kDrift, kDrift);
    platform::TweenOptions again;
    again.ease = Ease::QuadInOut;
    again.onComplete = [this, ref = platform::ClipRef(cloud), homeX, homeY] {
        if (ClipPtr c = ref.lock()) drift(c, homeX, homeY);
    };
    world.tween(cloud, seconds, {{Prop::X, x}, {Prop::Y, y}}, std::move(again));
}

void Smoke::clickRook(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    if (Clip* crow = object->child("kraai"); crow && tappedShown(world, crow)) {
        if (!crowTapped_) {
            crowTapped_ = true;
            sayLine(world, "Brannik_crow1", kLineX, kLineY, "none", 0.9);
            return;
        }
        UnitEngine& e = engine();
        e.makeStatus(keys::kWind);
        e.makeStatus(keys::kFog, 0);
        e.makeProgress("walkthrough_office3");
        e.moveRoom(kWindWall);
        return;
    }
    const ClipPtr light = object->childPtr("lichtje");
    if (light && light->alpha >= 1 && tappedShown(world, light.get())) {
        tapLight(light);
        return;
    }
    const ClipPtr silhouette = object->childPtr("ardwin");
    if (silhouette && silhouette->alpha >= 1 && tappedShown(world, silhouette.get()))
        tapSilhouette(silhouette);
}

void Smoke::tapLight(const ClipPtr& light) {
    UnitEngine& e = engine();
    world.tween(light, 0.3, {{Prop::Alpha, 0}});
    const int taps = e.getStatus(kLightTaps);
    if (taps == 0) {
        sayLine(world, "grill_smoke8", kLineX, kLineY, "none", 0.4);
    } else if (taps == 1) {
        sayLine(world, "grill_smoke9", kLineX, kLineY, "none", 0.4);
        e.makeStatus(keys::kRookCrow);
    }
    e.makeStatus(kLightTaps, taps + 1);
}

void Smoke::tapSilhouette(const ClipPtr& silhouette) {
    sayLine(world, "grill_smoke_Selwyk1", kLineX, kLineY, "none", 0.5);
    world.tween(silhouette, 2, {{Prop::Alpha, 0}});
    engine().makeStatus(kSilhouetteSpoke);
}

// --- Brannik in the crow mask ---

void Smoke::makeCrowBrannik(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& e = engine();
    if (e.getStatus(keys::kRookCrow) == 0 || e.getStatus(keys::kAllPeople) != 0) putAway(*object);
}

void Smoke::clickCrowBrannik(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& e = engine();
    if (e.getStatus(keys::kWind) != 0 && object->currentFrame() == 1 &&
        world.clickedOn(object->child("masker"))) {
        e.setFrame(object, 2);
        world.objects->fallDown(object->childPtr("masker"));
        engine().sounds().playSound("Woosh9", 0.7);
    }
    if (object->currentFrame() == 2 && !maskerTalked_) {
        maskerTalked_ = true;
        e.makeWolk("Brannik_crow2", 1, 0, -100, "none");
        engine().sounds().playSound(anyOf(engine().random(), "Brannik_crow2", 3), 0.5);
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Smoke>() {
    using namespace words;
    using Unit = office::Smoke;
    static constexpr TapRow taps[] = {
        {W, 10, R, always, CLICK(clickRook)},
        {W, 75, R, always, CLICK(clickCrowBrannik)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 10, MAKE(makeRook)},
        {W, 75, MAKE(makeCrowBrannik)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
