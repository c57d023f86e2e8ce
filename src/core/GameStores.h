#pragma once

#include "ValueStore.h"
#include "core/amf/AmfValue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

// What every level shows of its objects, [level][position][object]: 0 never shown,
// above 0 the frame to show, below 0 removed. One flat block of whole numbers.
class LevelGrid {
public:
    static constexpr int kLevels = 11;
    static constexpr int kPositions = 140;
    static constexpr int kObjects = 162;
    static constexpr std::size_t kCells = static_cast<std::size_t>(kLevels) * kPositions * kObjects;

    static bool inRange(int level, int position, int object) {
        return level >= 0 && level < kLevels && position >= 0 && position < kPositions &&
               object >= 0 && object < kObjects;
    }

    // The cell itself. Outside the grid it is a scratch cell that nothing reads (and the
    // debug trace says so), so a wrong index never writes into a neighbouring level.
    std::int32_t& frame(int level, int position, int object);
    // The cell's value; 0 outside the grid.
    std::int32_t get(int level, int position, int object) const {
        return inRange(level, position, object) ? cells_[offset(level, position, object)] : 0;
    }

    void clear() { cells_.assign(kCells, 0); }
    const std::vector<std::int32_t>& cells() const { return cells_; }

private:
    static std::size_t offset(int level, int position, int object) {
        return (static_cast<std::size_t>(level) * kPositions + static_cast<std::size_t>(position)) *
                   kObjects +
               static_cast<std::size_t>(object);
    }

    std::vector<std::int32_t> cells_ = std::vector<std::int32_t>(kCells, 0);
    std::int32_t scratch_ = 0;
};

// The six stores of the save record and their conversion to and from the record object.
struct GameStores {
    static constexpr int kLevels = LevelGrid::kLevels;
    static constexpr std::size_t kInventorySlots = 162; // slot 0 unused

    ValueStore settingArray, progressArray, achievementArray;
    std::array<ValueStore, kLevels> statusArray; // by level; the game plays level 1
    LevelGrid levelArray;
    std::vector<std::int32_t> inventNumArray = std::vector<std::int32_t>(kInventorySlots, 0);

    // A new game: no progress, an empty inventory, every level's status empty and its
    // grid all zeros. Settings and achievements stay.
    void makeArrays();

    // Puts the six stores into the record as its members "levelArray", "settingArray",
    // "progressArray", "inventNumArray", "statusArray" and "achievementArray", replacing
    // those and keeping every other member. A store is a list of [key, value] lists; a
    // status list that several keys share becomes one array, so it stays shared once
    // read back; a list of texts is an array of strings. A null record gives a new one.
    // Returns the record.
    amf::ObjectPtr toRecord(amf::ObjectPtr record) const;

    // Takes every store from a record that has a save (see hasSave). Cells and slots
    // past the fixed sizes are ignored, missing ones read 0, and pairs that are not
    // [text, number or list] are skipped with a trace line. An array of strings only is a
    // list of texts; any other array a list of numbers. A member of the wrong kind
    // altogether (a store that is not a list) makes the record unusable: false, the
    // stores unchanged and `why` saying which member.
    bool fromRecord(const amf::Object& record, std::string& why);

    // Whether the record holds a saved game; a record without one means "no save yet".
    static bool hasSave(const amf::Object& record);
};

} // namespace core
