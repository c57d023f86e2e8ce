/*
 * Picks the laptop's screen frame from saved state, and drives the pop-up buttons and the emptying
 * bar. The bar runs as a chain of timed callbacks, each shrinking the clip and scheduling the next
 * until nothing is left.
 */
#include "LaptopParts.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

constexpr int kSimplifiedChinese = 2;
constexpr int kButtonUp = 1;
constexpr int kButtonDown = 2;
constexpr double kClickVolume = 0.9;

constexpr int kBarSteps = 21;
constexpr double kBarStepSeconds = 0.147;

// Holds the clip weakly: if it is gone when a step fires, the chain ends and done is not called.
void stepBar(wereld1& world, const platform::ClipRef& inner, std::function<void()> done) {
    const platform::ClipPtr bar = inner.lock();
    if (!bar) return;
    bar->scaleX -= 1.0 / kBarSteps;
    // Repeatedly subtracting 1/21 can leave a tiny remainder instead of zero; the tolerance keeps
    // that from costing another step.
    if (bar->scaleX <= 1e-9) {
        bar->scaleX = 0;
        if (done) done();
        world.unitEngine()->sounds().playSound("Game_Published", 0.9);
        return;
    }
    world.later(kBarStepSeconds, [&world, inner, done = std::move(done)]() mutable {
        stepBar(world, inner, std::move(done));
    });
}

} // namespace

// The first match wins, so the second stick outranks the end of the game: with both set the result
// is 5 (6 in Simplified Chinese), not 4.
int laptopScreenFrame(const UnitEngine& engine, bool stickIn) {
    if (engine.getStatus(keys::kSecretStick) != 0)
        return engine.language().languageNum() == kSimplifiedChinese ? kScreenSecondStickChinese
                                                                     : kScreenSecondStick;
    if (engine.getProgress(keys::kGameEnded) != 0) return kScreenAfterEnd;
    if (engine.getStatus(keys::kEndBimlow) != 0) return kScreenAfterShow;
    return stickIn ? kScreenStickIn : kScreenBeforeStick;
}

void pressButton(const UnitEngine& engine, const platform::ClipPtr& button) {
    if (!button) return;
    button->gotoAndStop(kButtonDown);
    engine.sounds().playSound(anyOf(engine.random(), "Mouseclick_Down", 3), kClickVolume);
}

// The click sounds even for a null button, whereas pressButton then stays silent.
void releaseButton(const UnitEngine& engine, const platform::ClipPtr& button) {
    if (button) button->gotoAndStop(kButtonUp);
    engine.sounds().playSound(anyOf(engine.random(), "Mouseclick_Up", 3), kClickVolume);
}

void raiseButton(const UnitEngine& engine, const platform::ClipPtr& button) {
    if (button && button->currentFrame() == kButtonDown) releaseButton(engine, button);
}

void runProgressBar(wereld1& world, const platform::ClipPtr& inner, std::function<void()> done) {
    // Without a bar, done runs at once and no sound plays.
    if (!inner) {
        if (done) done();
        return;
    }
    world.later(kBarStepSeconds,
                [&world, ref = platform::ClipRef(inner), done = std::move(done)]() mutable {
                    stepBar(world, ref, std::move(done));
                });
}

} // namespace engine::office
