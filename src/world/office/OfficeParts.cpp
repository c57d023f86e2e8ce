/*
 * Gives the office's views stateless helpers for finding, testing and hiding parts, filling text
 * fields and speaking lines. Nothing is kept between calls: the random source, the language and
 * the world come in as arguments. Both text functions find their field through partOf, and a path
 * that leads nowhere makes them do nothing, so a misspelt path shows up only as an unfilled field.
 */
#include "OfficeParts.h"

#include "EmployeeName.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"

#include <array>

namespace engine::office {

namespace {

// Each name is also the front of a status key: "pervin" is looked up as "pervin_lunch".
constexpr std::array<std::string_view, 4> kStaff = {"brannik", "selwyk", "ilvana", "pervin"};

} // namespace

std::string anyOf(platform::Random& random, std::string_view cue, int variants) {
    return std::string(cue) + std::to_string(random.between(1, variants));
}

double randomIn(platform::Random& random, double lo, double hi) {
    return random.range(lo, hi);
}

int randomBetween(platform::Random& random, int lo, int hi) {
    return random.between(lo, hi);
}

platform::ClipPtr partOf(const platform::Clip& clip, std::string_view path) {
    const platform::Clip* parent = &clip;
    std::string_view rest = path;
    // Each turn steps into the child before the next dot. For "popup1.knop" it enters popup1 and
    // leaves "knop" for the final lookup; a path without dots skips the loop.
    for (std::size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        parent = parent->child(rest.substr(0, dot));
        if (!parent) return nullptr;
        rest.remove_prefix(dot + 1);
    }
    return parent->childPtr(rest);
}

int numberAfter(std::string_view name, std::string_view prefix) {
    // A name equal to the prefix has no digits and gives -1, not 0.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    int number = 0;
    for (const char c : name.substr(prefix.size())) {
        // The limit is tested before the next digit is added, so the result never exceeds 100000 *
        // 10 + 9 = 1000009 and cannot overflow an int.
        if (c < '0' || c > '9' || number > 100000) return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool visible(const platform::ClipPtr& part) {
    return part && part->visible;
}

// The old x is not kept, so a caller that wants the part back must have stored it.
void putAway(platform::Clip& part) {
    part.visible = false;
    part.x = kOutOfView;
}

bool tappedShown(const wereld1& world, const platform::Clip* part) {
    return part && part->shownOnStage() && world.clickedOn(part);
}

void fitLabel(const services::Language& language, const platform::Clip& clip, std::string_view path,
              std::string_view key) {
    if (const platform::ClipPtr field = partOf(clip, path))
        services::TxtHandler::fitTxt(language, *field, language.checkWord(std::string(key)));
}

void fitTyped(const services::Language& language, const platform::Clip& clip, std::string_view path,
              std::string_view text) {
    const platform::ClipPtr field = partOf(clip, path);
    if (!field) return;
    if (text.empty()) {
        if (field->textField()) field->textField()->setText({});
        return;
    }
    services::TxtHandler::fitTxt(language, *field, ::office::escapedForMarkup(text));
}

bool allHadLunch(const UnitEngine& engine) {
    for (std::string_view name : kStaff)
        if (engine.getStatus(std::string(name) + "_lunch") == 0) return false;
    return true;
}

void sayLine(wereld1& world, const std::string& key, double x, double y, const std::string& side,
             double volume) {
    // Without an attached world both the balloon and the voice are skipped, before unitEngine() is
    // used.
    if (!world.attached()) return;
    world.unitEngine()->makeWolk(key, 1, x, y, side);
    world.unitEngine()->sounds().playSound(key, volume);
}

// A null part gives an object without a clip. The start values are those at the moment of the
// call, so call this before moving or scaling the part.
WorldItem asObject(const platform::ClipPtr& part, int number) {
    WorldItem object;
    if (!part) return object;
    object.clip = part;
    object.num = object.itemNum = number;
    object.startScale = part->scaleX;
    object.startX = part->x;
    object.startY = part->y;
    return object;
}

} // namespace engine::office
