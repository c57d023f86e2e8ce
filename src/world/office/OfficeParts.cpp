#include "OfficeParts.h"

#include "core/BaseClass.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <array>
#include <string_view>

namespace engine::office {

namespace {

constexpr std::array<std::string_view, 4> kStaff = {"brannik", "selwyk", "ilvana", "pervin"};

platform::Random& randomOf(wereld1& world) {
    return world.thisWorld->main.runtime.random;
}

} // namespace

void putAway(platform::Clip& part) {
    part.visible = false;
    part.x = kOutOfView;
}

bool tappedShown(const wereld1& world, const platform::Clip* part) {
    return part && part->shownOnStage() && world.clickedOn(part);
}

std::string anyOf(wereld1& world, const std::string& cue, int variants) {
    return cue + std::to_string(randomOf(world).between(1, variants));
}

double randomRange(wereld1& world, double lo, double hi) {
    return randomOf(world).range(lo, hi);
}

int randomBetween(wereld1& world, int lo, int hi) {
    return randomOf(world).between(lo, hi);
}

void unlockAchievement(managerScreen& engine, int number) {
    const std::string n = std::to_string(number);
    engine.makeProgress("achievement_unlocked" + n);
    engine.openAchievement(n);
}

bool allHadLunch(const managerScreen& engine) {
    for (std::string_view name : kStaff)
        if (engine.getStatus(std::string(name) + "_lunch") == 0) return false;
    return true;
}

void sayLine(wereld1& world, const std::string& key, double x, double y, const std::string& side,
             double volume) {
    if (!world.thisWorld) return;
    world.thisWorld->makeWolk(key, 1, x, y, side);
    services::Sounds::playSound(key, volume);
}

} // namespace engine::office
