/*
 * Lets a staff desk speak through its `hoofd` child, with the balloon side and speaker name given
 * at construction, and picks its line of the day by status keys.
 */
#include "StaffDesk.h"

#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "world/SharedKeys.h"

#include <string_view>

namespace engine::office {

void StaffDesk::say(const WorldItem& desk, const char* line, const char* speaker) {
    world.talkNow(desk->childPtr("hoofd"), line, side_, speaker ? speaker : speaker_);
}

bool StaffDesk::talking() const {
    return world.objects->talking;
}

bool StaffDesk::set(const char* key) const {
    const UnitEngine& screen = engine();
    if (std::string_view(key) == keys::kGarlands)
        return screen.getStatus(keys::kVlaggen1) != 0 && screen.getStatus(keys::kVlaggen2) != 0;
    return screen.getStatus(key) != 0;
}

// Table order is priority, since the first fitting row wins. A row whose `before` is "garlands"
// still fits while just one of the two hangs.
bool StaffDesk::sayLineOfTheDay(const WorldItem& desk, std::span<const DayLine> lines) {
    for (const DayLine& l : lines) {
        if (!set(l.after) || set(l.before)) continue;
        say(desk, l.line);
        return true;
    }
    return false;
}

} // namespace engine::office
