#pragma once

// The level's tap and set-up tables as the units declare them (engine/UnitDeclaration.h),
// one case per row. The routing tests play each row through the engine, on the tests' own
// objects and on the shipped art, so a row that an earlier one hides, or that names an
// object its view does not have, fails there.
#include "engine/wereld1Routes.h"

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace routing_cases {

using engine::routes::When;

constexpr int kWalls = engine::routes::kWalls;          // any of the positions 1 to 4
constexpr int kAnywhere = engine::routes::kAnyPosition; // every view
constexpr int kAny = engine::routes::kAnyObject;        // every object of the view

enum Taps { Release, Both };

struct TapCase {
    int row; // from 1, in the joined table
    int position;
    int object;
    Taps taps;
    When when;
    std::string_view action; // a handler, "move N" or "stop"
};

inline void PrintTo(const TapCase& c, std::ostream* os) {
    *os << "tap row " << c.row << " (" << c.action << ")";
}

inline std::vector<TapCase> tapCases() {
    std::vector<TapCase> cases;
    for (const engine::routes::TapRow& row : engine::routes::tapRows())
        cases.push_back({static_cast<int>(cases.size()) + 1, row.position, row.object,
                         row.taps == engine::routes::Taps::release ? Release : Both, row.when,
                         row.action.name});
    return cases;
}

struct SetUpCase {
    int row;
    int position;
    int object;
    std::string_view action;
};

inline void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << "set-up row " << c.row << " (" << c.action << ")";
}

inline std::vector<SetUpCase> setUpCases() {
    std::vector<SetUpCase> cases;
    for (const engine::routes::ObjectRow& row : engine::routes::setUpRows())
        cases.push_back({static_cast<int>(cases.size()) + 1, row.position, row.object, row.name});
    return cases;
}

// A case's name: where the row stands and what it does ("at11_any_clickBalloon",
// "walls_51_move_92").
inline std::string caseName(int position, int object, std::string_view action) {
    std::string name = position == kWalls      ? "walls"
                       : position == kAnywhere ? "anywhere"
                                               : "at" + std::to_string(position);
    name += object == kAny ? "_any_" : "_" + std::to_string(object) + "_";
    for (char ch : action)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

} // namespace routing_cases
