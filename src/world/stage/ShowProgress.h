#pragma once

namespace engine {
class wereld1;
}

namespace engine::stage {

// A trick is won: back to the podium, which takes the win ("win" is set before the
// podium is built, since the move fades first).
void winNow(wereld1& world);
// Clears every status that the units declare for a fresh performance (their `resets`),
// from the act selection. The show's own course ("bimlow_win", "cards_used",
// "first_level", "last_level", "end_bimlow", "usb_in") stays.
void resetAllLevels(wereld1& world);

} // namespace engine::stage
