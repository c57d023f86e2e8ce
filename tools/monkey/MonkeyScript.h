#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// What a random run may name: the real positions of the world clip and the real item
// numbers. Nothing else of the game's content is known to the monkey.
struct MonkeyWorld {
    std::vector<int> positions;
    std::vector<int> items;
};

// Writes a random scenario script (docs/scenario-format.md) of `events` lines after a
// `keep going` line: taps, presses, releases and moves anywhere on the design area and
// on the views' objects, drags (from the inventory slots too), circles, Back keys,
// waits, `goto` to every position in turn (a shuffled round of all of them, then the
// next), `give` of every item the same way, and the odd restart or return to the game.
// The same seed always gives the same script.
std::vector<std::string> monkeyScript(const MonkeyWorld& world, std::uint64_t seed,
                                      std::int64_t events);

} // namespace tools
