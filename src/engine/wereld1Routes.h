#pragma once

#include "WorldItem.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

class wereld1;

// The three routing tables of level 1 (wereld1Routes.cpp). Every table is read top to
// bottom and the first row whose conditions all hold decides.
namespace routes {

// A row's position: one view, any of the four walls, or every view.
inline constexpr int kWalls = 0;
inline constexpr int kAnyPosition = -1;
// A row's object: one object number or every object of the view.
inline constexpr int kAnyObject = -1;

// A handler as a row holds it: a call into the view's unit (see the rows' macros).
using TapHandler = void (*)(wereld1& world, const WorldItem& object, int selectedNum, bool release);
using ObjectHandler = void (*)(wereld1& world, const WorldItem& object);
using TextHandler = void (*)(wereld1& world, const WorldItem& object, std::string_view text);

// Which taps a row takes: releases only, or both the press and the release.
enum class Taps : std::uint8_t { release, pressAndRelease };

// A tap row's further condition, tested on the tapped object.
enum class When : std::uint8_t {
    always,
    onPlant,       // the release lies on the object's child "plant"
    onDoors,       // ... on "deur1", "deur2", "blikje" or "plaat"
    onShownGift,   // ... on "plaatCadeau" while that child is shown
    hasDorrin,     // the object has a child "dorrin"
    firstFrame,    // the object shows frame 1 or lower
    laterFrame,    // the object shows frame 2 or higher
    shown,         // the object is shown
    peopleWaiting, // status "all_people" is set and progress "game_ended" is not
};

// What a tap row does, and the name the world records for it.
struct TapAction {
    enum class Kind : std::uint8_t { handler, objectOnly, move, stop };
    Kind kind = Kind::stop;
    TapHandler handler = nullptr;
    ObjectHandler objectOnly = nullptr;
    int target = 0; // the position of a move
    std::string_view name;
};

struct TapRow {
    int position;
    int object;
    Taps taps;
    When when;
    TapAction action;
};

// A set-up row (run once per object when a view is built) or a per-frame row.
struct ObjectRow {
    int position;
    int object;
    ObjectHandler handler;
    std::string_view name;
};

// Keyboard text of a view: the object that takes typed text (whole characters) and
// Backspace. Views without a row ignore the keyboard.
struct TextRow {
    int position;
    int object;
    TextHandler typed;
    ObjectHandler erased;
};

bool matchesPosition(int rowPosition, int position);
bool matchesObject(int rowObject, int objectNumber);

std::span<const TapRow> tapRows();
std::span<const ObjectRow> setUpRows();
// The two per-frame groups; each runs at most one row per frame, group 1 first.
std::span<const ObjectRow> updateRows(int group);
std::span<const TextRow> textRows();

} // namespace routes
} // namespace engine
