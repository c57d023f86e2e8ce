#include "GameStores.h"

#include "platform/Trace.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace core {

using amf::Array;
using amf::ArrayPtr;
using amf::Value;

namespace {

// --- stores to record ---

// Builds the record's arrays. One StoreList becomes one array, however many keys hold it.
class RecordWriter {
public:
    // An entry "a" with the value 5 becomes the inner array ["a", 5], which is the shape
    // RecordReader::pairs expects back.
    Value pairs(const ValueStore& store) {
        ArrayPtr list = amf::makeArray();
        list->dense.reserve(store.size());
        for (const auto& [key, value] : store.entries())
            list->dense.emplace_back(amf::makeArray({Value{key}, item(value)}));
        return list;
    }

    // Reads count values in a row starting at first, so the caller must own at least that many.
    // The array is new on every call; sharing is added by sharedArray.
    static ArrayPtr numbers(const std::int32_t* first, std::size_t count) {
        ArrayPtr list = amf::makeArray();
        list->dense.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            list->dense.emplace_back(first[i]);
        return list;
    }

private:
    // The last line uses std::get, which throws on another alternative, so a new kind of store
    // value needs its own branch above it.
    Value item(const ValueStore::Value& value) {
        if (const auto* list = std::get_if<StoreList>(&value)) return sharedArray(*list);
        if (const auto* texts = std::get_if<StoreTexts>(&value)) return textArray(*texts);
        return Value{std::get<std::int32_t>(value)};
    }

    // Texts are written as AMF strings, one array per key.
    static ArrayPtr textArray(const StoreTexts& texts) {
        ArrayPtr array = amf::makeArray();
        array->dense.assign(texts.begin(), texts.end());
        return array;
    }

    // The lookup goes by the vector's address and not its contents: two keys holding the same list
    // get one array, while two separate lists with equal numbers get two. The list must not be
    // null, as it is read through on first use.
    Value sharedArray(const StoreList& list) {
        ArrayPtr& array = arrays_[list.get()];
        if (!array) array = numbers(list->data(), list->size());
        return array;
    }

    // Raw addresses work as keys because the writer lives within a single toRecord call, during
    // which the stores keep their lists alive.
    std::unordered_map<const std::vector<int>*, ArrayPtr> arrays_;
};

// Walks the flat block once, in the order LevelGrid::offset lays it out, so the two must change
// together. Level 1, position 2 begins at cell (1 * 140 + 2) * 162 = 23004, which is where the
// pointer stands after 142 steps of 162.
Value gridValue(const LevelGrid& grid) {
    const std::int32_t* cell = grid.cells().data();
    ArrayPtr levels = amf::makeArray();
    levels->dense.reserve(LevelGrid::kLevels);
    for (int level = 0; level < LevelGrid::kLevels; ++level) {
        ArrayPtr positions = amf::makeArray();
        positions->dense.reserve(LevelGrid::kPositions);
        for (int position = 0; position < LevelGrid::kPositions; ++position) {
            positions->dense.emplace_back(RecordWriter::numbers(cell, LevelGrid::kObjects));
            cell += LevelGrid::kObjects;
        }
        levels->dense.emplace_back(std::move(positions));
    }
    return levels;
}

// Replaces an existing member where it stands, so the order of the record's members is kept; a new
// name goes to the end.
void setMember(amf::Object& record, const std::string& name, Value value) {
    for (auto& [memberName, memberValue] : record.members) {
        if (memberName == name) {
            memberValue = std::move(value);
            return;
        }
    }
    record.members.emplace_back(name, std::move(value));
    record.dynamic = true; // only dynamic objects carry members past their sealed ones
}

// --- record to stores ---

const Array* arrayOf(const Value& value) {
    // An ArrayPtr that is itself null gives null too, so callers need one test for "no array" of
    // either sort.
    const ArrayPtr* array = std::get_if<ArrayPtr>(&value);
    return array ? array->get() : nullptr;
}

// Both number kinds have to be accepted: AMF3 integers have 29 bits, so a larger number such as
// 300000000 travels as a double. Anything else, a numeric text included, gives no number.
std::optional<std::int32_t> numberOf(const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return ValueStore::toNumber(*number);
    return std::nullopt;
}

// Used where the place in the list matters: a bad element reads 0 instead of being dropped, so
// those after it keep their index.
std::int32_t numberOr0(const Value& value) {
    return numberOf(value).value_or(0);
}

// An array of texts only (at least one): a text list of the status store.
bool holdsTexts(const Array& array) {
    // The emptiness test is needed because all_of is true for an empty range. Without it an empty
    // number list would come back as a text list.
    return !array.dense.empty() &&
           std::all_of(array.dense.begin(), array.dense.end(),
                       [](const Value& item) { return std::holds_alternative<std::string>(item); });
}

// Call it only after holdsTexts said yes, since std::get throws on an item that is not a string.
StoreTexts textsOf(const Array& array) {
    StoreTexts texts;
    texts.reserve(array.dense.size());
    for (const Value& item : array.dense)
        texts.push_back(std::get<std::string>(item));
    return texts;
}

// Tells a level that was simply never filled from one of the wrong kind, so that status() reports
// just the latter.
bool isNothing(const Value& value) {
    return std::holds_alternative<amf::Undefined>(value) ||
           std::holds_alternative<amf::Null>(value);
}

// Reads the stores out of a record. One array becomes one StoreList, however many keys
// hold it.
class RecordReader {
public:
    // Keeps a reference, so the record must outlive the reader.
    explicit RecordReader(const amf::Object& record) : record_(record) {}

    // The member's array; null when the member is missing.
    const Array* member(const std::string& name) const {
        const Value* value = record_.member(name);
        return value ? arrayOf(*value) : nullptr;
    }

    void pairs(const Array& list, const std::string& name, ValueStore& into) {
        int skipped = 0;
        for (const Value& item : list.dense) {
            const Array* pair = arrayOf(item);
            // The size test guards both the key at index 0 and the value at index 1 read below.
            // Items past the second are ignored: ["k", 3, 9] reads as k = 3.
            const std::string* key = pair && pair->dense.size() >= 2
                                         ? std::get_if<std::string>(&pair->dense[0])
                                         : nullptr;
            if (!key) {
                ++skipped;
                continue;
            }
            const Value& value = pair->dense[1];
            // The order of the tests decides the kind: a number first, then an array of strings,
            // then any other array. A mixed ["a", 2] fails holdsTexts and is stored as the numbers
            // [0, 2].
            if (std::optional<std::int32_t> number = numberOf(value))
                into.set(*key, *number);
            else if (const Array* texts = arrayOf(value); texts && holdsTexts(*texts))
                into.setTexts(*key, textsOf(*texts));
            else if (const Array* numbers = arrayOf(value))
                into.setList(*key, sharedList(*numbers));
            else
                ++skipped;
        }
        if (skipped > 0)
            platform::trace("save record: " + name + ": skipped " + std::to_string(skipped) +
                            " pair(s) that are not [text, number or list]");
    }

    void status(const Array& levels, std::array<ValueStore, GameStores::kLevels>& into) {
        for (std::size_t level = 0; level < levels.dense.size(); ++level) {
            const Value& item = levels.dense[level];
            const std::string name = "statusArray[" + std::to_string(level) + "]";
            if (level >= into.size()) {
                platform::trace("save record: statusArray has " +
                                std::to_string(levels.dense.size()) +
                                " levels; ignored those past " + std::to_string(into.size()));
                return;
            }
            if (const Array* pairList = arrayOf(item)) pairs(*pairList, name, into[level]);
        }
    }

    // Copies the cells that fit; reports once when the sizes are not the grid's. The
    // record is usable, so every level and position within reach is a list.
    static void grid(const Array& levels, LevelGrid& into) {
        bool exact = levels.dense.size() == LevelGrid::kLevels;
        int levelCount = std::min(static_cast<int>(levels.dense.size()), LevelGrid::kLevels);
        for (int level = 0; level < levelCount; ++level) {
            const Array* positions = arrayOf(levels.dense[static_cast<std::size_t>(level)]);
            exact = exact && positions->dense.size() == LevelGrid::kPositions;
            int positionCount =
                std::min(static_cast<int>(positions->dense.size()), LevelGrid::kPositions);
            for (int position = 0; position < positionCount; ++position) {
                const Array* objects =
                    arrayOf(positions->dense[static_cast<std::size_t>(position)]);
                exact = exact && objects->dense.size() == LevelGrid::kObjects;
                int objectCount =
                    std::min(static_cast<int>(objects->dense.size()), LevelGrid::kObjects);
                for (int object = 0; object < objectCount; ++object)
                    into.frame(level, position, object) =
                        numberOr0(objects->dense[static_cast<std::size_t>(object)]);
            }
        }
        if (!exact)
            platform::trace("save record: levelArray is not 11 x 140 x 162; "
                            "copied the cells that fit");
    }

    // The target keeps its size; a shorter list leaves the remaining slots untouched, a longer one
    // is cut off.
    static void slots(const Array& list, std::vector<std::int32_t>& into) {
        std::size_t count = std::min(list.dense.size(), into.size());
        for (std::size_t i = 0; i < count; ++i)
            into[i] = numberOr0(list.dense[i]);
        if (list.dense.size() != into.size())
            platform::trace("save record: inventNumArray has " + std::to_string(list.dense.size()) +
                            " slots, not " + std::to_string(into.size()));
    }

private:
    // The map gives a null pointer for an array seen for the first time, which is the sign to
    // convert it. Later keys holding that array get the same vector, not a copy.
    StoreList sharedList(const Array& numbers) {
        StoreList& list = lists_[&numbers];
        if (!list) {
            list = std::make_shared<std::vector<int>>();
            list->reserve(numbers.dense.size());
            for (const Value& number : numbers.dense)
                list->push_back(numberOr0(number));
        }
        return list;
    }

    const amf::Object& record_;
    // The record is held const and owns its arrays, so their addresses stay valid as keys while
    // the reader is in use.
    std::unordered_map<const Array*, StoreList> lists_;
};

// --- the shape of a record ---

constexpr const char* kRecordMembers[] = {"levelArray",     "settingArray", "progressArray",
                                          "inventNumArray", "statusArray",  "achievementArray"};

// Checks the shape of a record's stores; the first fault goes to `why`.
class RecordShape {
public:
    explicit RecordShape(std::string& why) : why_(why) {}

    bool fault(std::string what) {
        why_ = std::move(what);
        return false;
    }

    // Every level and every position a list, every cell a number (or nothing), as far
    // as the grid reaches: what lies past it is never read. Shared lists are checked
    // each time they are met, so the bound also bounds the work.
    bool grid(const Array& levels) {
        const std::size_t levelCount =
            std::min<std::size_t>(levels.dense.size(), LevelGrid::kLevels);
        for (std::size_t level = 0; level < levelCount; ++level) {
            const std::string name = "levelArray[" + std::to_string(level) + "]";
            const Array* positions = arrayOf(levels.dense[level]);
            if (!positions) return fault(name + " is not a list");
            const std::size_t positionCount =
                std::min<std::size_t>(positions->dense.size(), LevelGrid::kPositions);
            for (std::size_t position = 0; position < positionCount; ++position) {
                const std::string cellName = name + "[" + std::to_string(position) + "]";
                const Array* objects = arrayOf(positions->dense[position]);
                if (!objects) return fault(cellName + " is not a list");
                if (!numbers(*objects, cellName, LevelGrid::kObjects)) return false;
            }
        }
        return true;
    }

    bool numbers(const Array& list, const std::string& name,
                 std::size_t reach = GameStores::kInventorySlots) {
        const std::size_t count = std::min(list.dense.size(), reach);
        for (std::size_t i = 0; i < count; ++i)
            if (!numberOf(list.dense[i]) && !isNothing(list.dense[i]))
                return fault(name + "[" + std::to_string(i) + "] is not a number");
        return true;
    }

    // Every item a pair of a text key and a value the stores hold: a number or a list.
    bool pairs(const Array& list, const std::string& name) {
        for (std::size_t i = 0; i < list.dense.size(); ++i) {
            const Array* pair = arrayOf(list.dense[i]);
            const bool readable = pair && pair->dense.size() >= 2 &&
                                  std::holds_alternative<std::string>(pair->dense[0]) &&
                                  (numberOf(pair->dense[1]) || arrayOf(pair->dense[1]));
            if (!readable) return fault(name + "[" + std::to_string(i) + "] is no readable pair");
        }
        return true;
    }

    bool lists(const Array& list, const std::string& name) {
        const std::size_t count = std::min<std::size_t>(list.dense.size(), GameStores::kLevels);
        for (std::size_t i = 0; i < count; ++i)
            if (!arrayOf(list.dense[i]) && !isNothing(list.dense[i]))
                return fault(name + "[" + std::to_string(i) + "] is not a list");
        return true;
    }

private:
    std::string& why_;
};

} // namespace

// --- LevelGrid ---

std::int32_t& LevelGrid::frame(int level, int position, int object) {
    // The range test must come before offset(), which would turn position 140 of level 0 into
    // position 0 of level 1.
    if (inRange(level, position, object)) return cells_[offset(level, position, object)];
    platform::trace("levelArray: no cell [" + std::to_string(level) + "][" +
                    std::to_string(position) + "][" + std::to_string(object) + "]");
    // Set to 0 on each bad access, so a value written through an earlier one is not read back.
    scratch_ = 0;
    return scratch_;
}

// --- GameStores ---

void GameStores::makeArrays() {
    progressArray.clear();
    inventNumArray.assign(kInventorySlots, 0);
    for (ValueStore& level : statusArray)
        level.clear();
    levelArray.clear();
}

// A record passed in is changed in place, so other holders of the pointer see the new members as
// well.
amf::ObjectPtr GameStores::toRecord(amf::ObjectPtr record) const {
    if (!record) record = amf::makeObject();
    // One writer serves the whole record, so a list held by keys in different stores or levels
    // also becomes a single array.
    RecordWriter writer;
    ArrayPtr status = amf::makeArray();
    status->dense.reserve(statusArray.size());
    for (const ValueStore& level : statusArray)
        status->dense.push_back(writer.pairs(level));

    setMember(*record, "levelArray", gridValue(levelArray));
    setMember(*record, "settingArray", writer.pairs(settingArray));
    setMember(*record, "progressArray", writer.pairs(progressArray));
    setMember(*record, "inventNumArray",
              RecordWriter::numbers(inventNumArray.data(), inventNumArray.size()));
    setMember(*record, "statusArray", std::move(status));
    setMember(*record, "achievementArray", writer.pairs(achievementArray));
    return record;
}

bool GameStores::fromRecord(const amf::Object& record, std::string& why) {
    if (!usable(record, why)) return false;
    RecordReader reader(record);
    const Array* grid = reader.member("levelArray");
    const Array* settings = reader.member("settingArray");
    const Array* progress = reader.member("progressArray");
    const Array* inventory = reader.member("inventNumArray");
    const Array* status = reader.member("statusArray");
    const Array* achievements = reader.member("achievementArray");

    GameStores loaded;
    RecordReader::grid(*grid, loaded.levelArray);
    if (settings) reader.pairs(*settings, "settingArray", loaded.settingArray);
    if (progress) reader.pairs(*progress, "progressArray", loaded.progressArray);
    if (inventory) RecordReader::slots(*inventory, loaded.inventNumArray);
    if (status) reader.status(*status, loaded.statusArray);
    if (achievements) reader.pairs(*achievements, "achievementArray", loaded.achievementArray);
    *this = std::move(loaded);
    return true;
}

// Tests presence alone, so a record can pass here and still be refused by fromRecord, for example
// when levelArray holds a number.
bool GameStores::hasSave(const amf::Object& record) {
    return record.member("levelArray") != nullptr;
}

bool GameStores::usable(const amf::Object& record, std::string& why) {
    RecordShape shape(why);
    for (const char* name : kRecordMembers) {
        const Value* value = record.member(name);
        const std::string_view member = name;
        if (!value) {
            // The grid and the progress are the game; a record without them is damaged.
            if (member == "levelArray" || member == "progressArray")
                return shape.fault("no " + std::string(name));
            continue;
        }
        const Array* list = arrayOf(*value);
        if (!list) return shape.fault(std::string(name) + " is not a list");
        if (member == "progressArray" && !shape.pairs(*list, name)) return false;
        if (member == "levelArray" && !shape.grid(*list)) return false;
        if (member == "inventNumArray" && !shape.numbers(*list, name)) return false;
        if (member == "statusArray" && !shape.lists(*list, name)) return false;
    }
    return true;
}

} // namespace core
