#pragma once

namespace engine {
class wereld1;
}

namespace engine::stage {

// A trick is won: back to the podium, which takes the win ("win" is set before the
// podium is built, since the move fades first).
void winNow(wereld1& world);
// Clears every trick's statuses for a fresh performance from the act selection.
void resetAllLevels(wereld1& world);

} // namespace engine::stage
