/*
 * Turns the game's state into a hint's translation key in two steps: hintStem scans a constant
 * table from the top for the first row that holds, and hintKey joins its stem with a level. Row
 * order is therefore priority. Nothing is remembered between calls, so the answer follows what the
 * state's callbacks return at that moment.
 */
#include "HintTable.h"

#include "world/SharedKeys.h"

namespace engine {

namespace {

using Store = HintRow::Store;
using Test = HintRow::Test;

constexpr int kPodium = 10;
constexpr int kFirstStageView = 11;
constexpr int kLastStageView = 50;
constexpr int kFakeEnding = 81;
constexpr int kLaptop = 7;
constexpr int kFirstView = 1;
constexpr int kLastView = 112;

// The stage: the act on the podium decides.
constexpr HintRow act(int number, const char* stem) {
    return {kFirstStageView, kLastStageView, Store::Status, keys::kAct, Test::Is, number, stem};
}

// The office: the day's phases in the order the walkthrough plays them. A phase stands
// while its key is unset; a phase of several keys has a row for each.
constexpr HintRow phase(const char* key, const char* stem) {
    return {kFirstView, kLastView, Store::Status, key, Test::Unset, 0, stem};
}

// The office rows span views 1 to 112, which include the podium, stage and fake ending, so those
// narrower rows must stay above them. In view 30 with an act outside 1 to 20, the scan falls
// through to the office rows. The last row tests nothing, so a position from 1 to 112 always gets
// a stem.
constexpr HintRow kRows[] = {
    {kPodium, kPodium, Store::None, nullptr, Test::Always, 0, "podium"},
    act(1, "act1"),
    act(2, "act2"),
    act(3, "act3"),
    act(4, "act4"),
    act(5, "act5"),
    act(6, "act6"),
    act(7, "act7"),
    act(8, "act8"),
    act(9, "act9"),
    act(10, "act10"),
    act(11, "act11"),
    act(12, "act12"),
    act(13, "act13"),
    act(14, "act14"),
    act(15, "act15"),
    act(16, "act16"),
    act(17, "act17"),
    act(18, "act18"),
    act(19, "act19"),
    act(20, "act20"),
    {kFakeEnding, kFakeEnding, Store::None, nullptr, Test::Always, 0, "fake_ending"},
    {kFirstView, kLastView, Store::Progress, keys::kGameEnded, Test::Set, 0, "office_extras"},
    {kFirstView, kLastView, Store::Progress, keys::kEndScene, Test::Set, 0, "office_party"},
    {kLaptop, kLaptop, Store::Status, "programmeren_klaar", Test::Unset, 0, "office_laptop"},
    phase("selwyk_drink", "office_drinks"),
    phase("ilvana_drink", "office_drinks"),
    phase("brannik_drink", "office_drinks"),
    phase("programmeren_klaar", "office_program"),
    phase(keys::kUsbIn, "office_publish"),
    phase("pervin_gepakt", "office_handle"),
    phase("brannik_lunch", "office_lunch"),
    phase("ilvana_lunch", "office_lunch"),
    phase("pervin_lunch", "office_lunch"),
    phase("selwyk_lunch", "office_lunch"),
    phase(keys::kWind, "office_smoke"),
    phase(keys::kTaartOrdered, "office_cake_order"),
    phase(keys::kTaartInRoom, "office_cake_door"),
    phase(keys::kPieceTaken, "office_cake"),
    phase("brush_gepakt", "office_brush"),
    phase(keys::kAllVuilnis, "office_rubbish"),
    phase(keys::kBalloonsInRoom, "office_storage"),
    phase(keys::kVlaggen1, "office_garlands"),
    phase(keys::kVlaggen2, "office_garlands"),
    {kFirstView, kLastView, Store::None, nullptr, Test::Always, 0, "office_guests"},
};

bool holds(const HintRow& row, const HintState& state) {
    // Both ends belong to the range: view 50 still matches the act rows, view 51 does not.
    if (state.position < row.firstPosition || state.position > row.lastPosition) return false;
    if (row.test == Test::Always) return true;
    const auto& read = row.store == Store::Progress ? state.progress : state.status;
    // Without a callback the value counts as 0, so Unset rows hold and Set rows fail.
    const int value = read ? read(row.key) : 0;
    switch (row.test) {
    case Test::Unset:
        return value == 0;
    case Test::Set:
        return value != 0;
    case Test::Is:
        return value == row.value;
    case Test::Always:
        break;
    }
    return true;
}

} // namespace

std::span<const HintRow> hintRows() {
    return kRows;
}

// Position 0, the default in HintState, and positions above 112 match no row and give an empty
// stem.
std::string hintStem(const HintState& state) {
    for (const HintRow& row : kRows)
        if (holds(row, state)) return row.stem;
    return {};
}

// Levels below 1 count as 1 and levels above 2 as 2: "act3" with level 5 gives "hint_act3_2".
std::string hintKey(const std::string& stem, int level) {
    return "hint_" + stem + "_" + std::to_string(level <= 1 ? 1 : 2);
}

} // namespace engine
