#pragma once

#include "WorldItem.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace engine {

class wereld1;

// The routing tables of level 1, built from what each puzzle unit declares beside its
// handlers (UnitDeclaration.h) and joined in the order the units are registered
// (wereld1Routes.cpp). Every table is read top to bottom and the first row whose
// conditions all hold decides; rows that can take the same object in the same view
// belong to one unit, so its own order decides between them.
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

// A trick's miniature on Mr Bimlow's act clip of the podium: the child that shows it, the
// view a tap on Mr Bimlow leads to (0: none), and how the podium sets it up: by the
// set-up row of object 1 of the `lead` view, by a step of its own, or not at all.
struct MiniatureRow {
    std::string_view child;
    int lead = 0;
    enum class Preparation : std::uint8_t { leadsSetUp, own, none };
    Preparation preparation = Preparation::leadsSetUp;
    ObjectHandler prepare = nullptr; // the step of its own
};

// A status key that a fresh performance of the show clears: one key, a numbered family
// (`key` + first ... `key` + last), or a status array.
struct StatusReset {
    std::string_view key;
    enum class Kind : std::uint8_t { value, numbered, array };
    Kind kind = Kind::value;
    int first = 0;
    int last = 0;
};

// The parts of a view's object that answer a tap or a drop (named children, or dotted
// paths to parts inside them such as "kast0.ding4", separated by spaces; none: nothing
// answers) while the object shows a frame from `firstFrame` to `lastFrame` (0: any
// frame). With `framesOf`, the frames are those of that part of the object instead: an
// open cupboard answers by its door and the things in it, a shut one as a whole. The
// hotspot reveal outlines the shown ones instead of the whole object; where no row
// applies, the whole object.
struct TapPart {
    int position;
    int object;
    int firstFrame;
    int lastFrame;
    std::string_view parts;
    std::string_view framesOf{};
};

// Everything one unit declares. Every part is optional.
struct UnitDeclaration {
    std::span<const TapRow> taps{};
    std::span<const ObjectRow> setUp{};
    std::span<const ObjectRow> everyFrame{};      // per-frame group 1
    std::span<const ObjectRow> everyFrameAfter{}; // per-frame group 2
    std::span<const TextRow> text{};
    std::span<const MiniatureRow> miniatures{};
    std::span<const StatusReset> resets{};
    std::span<const TapPart> tapParts{};
};

// Defined by each unit in its own .cpp file, at the end (UnitDeclaration.h).
template <class Unit> const UnitDeclaration& declarationOf();

// One registered unit: its name ("stage::BalloonTrick") and its declaration.
struct RegisteredUnit {
    std::string_view name;
    const UnitDeclaration& (*declaration)();
};
// Every registered unit, in the order of registration.
std::span<const RegisteredUnit> units();

// One part of every unit's declaration, joined in the order of registration.
template <class Row> class Joined {
public:
    using Part = std::span<const Row> UnitDeclaration::*;
    explicit Joined(Part part) : part_(part) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;
        iterator() = default;
        iterator(Part part, std::size_t unit) : part_(part), unit_(unit) { settle(); }
        const Row& operator*() const { return rows()[row_]; }
        const Row* operator->() const { return &rows()[row_]; }
        iterator& operator++() {
            ++row_;
            settle();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const {
            return unit_ == other.unit_ && row_ == other.row_;
        }

    private:
        std::span<const Row> rows() const { return units()[unit_].declaration().*part_; }
        // Skips to the next row, over units that declare none.
        void settle() {
            while (unit_ < units().size() && row_ >= rows().size()) {
                ++unit_;
                row_ = 0;
            }
        }
        Part part_ = nullptr;
        std::size_t unit_ = 0;
        std::size_t row_ = 0;
    };

    iterator begin() const { return part_ ? iterator{part_, 0} : end(); }
    iterator end() const { return {part_, units().size()}; }

private:
    Part part_;
};

bool matchesPosition(int rowPosition, int position);
bool matchesObject(int rowObject, int objectNumber);

Joined<TapRow> tapRows();
Joined<ObjectRow> setUpRows();
// The two per-frame groups; each runs at most one row per frame, group 1 first.
Joined<ObjectRow> updateRows(int group);
Joined<TextRow> textRows();
// The podium's miniatures: a tap on Mr Bimlow and the set-up look for them in this order.
Joined<MiniatureRow> miniatureRows();
// The statuses a fresh performance of the show clears.
Joined<StatusReset> statusResets();
Joined<TapPart> tapParts();

} // namespace routes
} // namespace engine
