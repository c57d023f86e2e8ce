#pragma once

// Confetti: the pieces the confetti gun fires at the party, those that drift down over
// the guests, and those left lying on the office floor after the party.
#include "platform/Clip.h"

namespace engine {
class wereld1;
}

namespace engine::office {

// A new piece (the symbol "confettiMC" on a random frame) inside a holder of its own,
// added behind everything in `parent` at (x, y). Null when the symbol is missing.
platform::ClipPtr addConfetti(wereld1& world, platform::Clip& parent, double x, double y);
// The holder's piece: the confetti clip inside it.
platform::ClipPtr pieceOf(const platform::Clip& holder);

// A piece already in place starts 400 higher and a little aside, and after a while falls
// back to its place.
void driftDown(wereld1& world, const platform::ClipPtr& piece);

} // namespace engine::office
