#pragma once

#include "engine/Puzzle.h"

#include <span>

namespace engine::office {

// A line a staff member says in a phase of the day: while the key `after` is set and
// `before` is clear. The key "garlands" stands for both garlands hung.
struct DayLine {
    const char* after;
    const char* before;
    const char* line;
};

// What the four staff desks share: their voice (the side their balloon opens on and the
// speaker's name), the toolkit's `talking`, and the lines of the day's phases.
class StaffDesk : public Puzzle {
public:
    StaffDesk(wereld1& owner, const char* side, const char* speaker)
        : Puzzle(owner), side_(side), speaker_(speaker) {}

protected:
    void say(const WorldItem& desk, const char* line, const char* speaker = nullptr);
    bool talking() const;
    // A status key is set ("garlands": both garlands hang).
    bool set(const char* key) const;
    // Says the first line of `lines` whose phase it is; false when none is.
    bool sayLineOfTheDay(const WorldItem& desk, std::span<const DayLine> lines);

    const char* const side_;
    const char* const speaker_;
};

} // namespace engine::office
