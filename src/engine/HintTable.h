#pragma once

#include <functional>
#include <span>
#include <string>

namespace engine {

// Which hint the hint button shows: the first row of the table whose view range holds
// the current position and whose test holds on the state picks a stem; the stem's two
// translation keys are "hint_" + stem + "_1" (a first nudge: what to look at) and "_2"
// (plainly what to do).
//
// The stage's rows read the act on the podium; the office's rows run through the day's
// phases in order, each row standing while its key is not yet set.
struct HintRow {
    enum class Store { None, Status, Progress };
    enum class Test { Always, Unset, Set, Is };
    int firstPosition, lastPosition; // the views the row covers
    Store store;
    const char* key; // the key the test reads; null for Always
    Test test;
    int value; // the value that Is compares with
    const char* stem;
};

// What the table reads: the view and the level's status and the game's progress.
struct HintState {
    int position = 0;
    std::function<int(const std::string&)> status, progress;
};

std::span<const HintRow> hintRows();
// The stem of the first row that applies; empty when none does.
std::string hintStem(const HintState& state);
// The key of a stem's first (level 1) or plainer (level 2) hint.
std::string hintKey(const std::string& stem, int level);

} // namespace engine
