// The six stores: their fresh shapes and their trip through the save record.
#include "core/GameStores.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

using core::GameStores;
using core::LevelGrid;
using core::StoreList;
using core::ValueStore;
namespace amf = core::amf;

namespace {

bool traced(const std::string& needle) {
    for (const std::string& line : platform::traceLines())
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

// Encodes and decodes the record, so the result shares no arrays with the input. Bytes that do not
// decode to an object fail the test and give null, which the callers check.
amf::ObjectPtr throughBytes(const amf::ObjectPtr& record) {
    std::optional<amf::Value> value = amf::decode(amf::encode(record));
    EXPECT_TRUE(value);
    auto* object = value ? std::get_if<amf::ObjectPtr>(&*value) : nullptr;
    return object ? *object : nullptr;
}

// A null record makes the && stop before it is dereferenced, so a failed trip shows as a failed
// expectation, and the stores come back fresh.
GameStores roundTrip(const GameStores& stores) {
    amf::ObjectPtr record = throughBytes(stores.toRecord(nullptr));
    GameStores back;
    std::string why;
    EXPECT_TRUE(record && back.fromRecord(*record, why)) << why;
    return back;
}

// A member that is missing or is no array gives an empty array, so the caller's size check fails
// instead of the test crashing. Otherwise the result refers into the record, which has to outlive
// it.
const amf::Array& arrayMember(const amf::Object& record, const std::string& name) {
    static const amf::Array none;
    const amf::Value* value = record.member(name);
    const amf::ArrayPtr* array = value ? std::get_if<amf::ArrayPtr>(value) : nullptr;
    return array && *array ? **array : none;
}

// Works like arrayMember, but by index, and an index past the end gives the empty array too. Calls
// can therefore be nested to go down several levels.
const amf::Array& arrayAt(const amf::Array& list, std::size_t i) {
    static const amf::Array none;
    const amf::ArrayPtr* array =
        i < list.dense.size() ? std::get_if<amf::ArrayPtr>(&list.dense[i]) : nullptr;
    return array && *array ? **array : none;
}

// Entries are compared by position, so the order of the keys has to survive as well as their
// values. A failed ASSERT ends just this comparison, and the calling test goes on.
void expectSameStore(const ValueStore& a, const ValueStore& b, const std::string& name) {
    ASSERT_EQ(a.size(), b.size()) << name;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [keyA, valueA] = a.entries()[i];
        const auto& [keyB, valueB] = b.entries()[i];
        EXPECT_EQ(keyA, keyB) << name;
        EXPECT_EQ(a.get(keyA), b.get(keyB)) << name << " " << keyA;
        StoreList listA = a.getList(keyA), listB = b.getList(keyB);
        // Both lists have to be there or both missing. This comes before the contents are
        // compared, because the next step dereferences both.
        ASSERT_EQ(listA == nullptr, listB == nullptr) << name << " " << keyA;
        if (listA) {
            EXPECT_EQ(*listA, *listB) << name << " " << keyA;
        }
        EXPECT_EQ(a.getTexts(keyA), b.getTexts(keyB)) << name << " " << keyA;
    }
}

// Each call makes a new list, so two calls with the same numbers give lists that are equal but not
// shared.
StoreList listOf(std::vector<int> numbers) {
    return std::make_shared<std::vector<int>>(std::move(numbers));
}

GameStores filledStores() {
    GameStores s;
    s.settingArray.set("quality", 2);
    s.settingArray.set("Language", 3);
    s.progressArray.set("level", 1);
    // AMF 3 integers have 29 bits with sign and end at 268435455. 1 << 29 is 536870912, so it has
    // to travel as a double and still come back as the same number.
    s.progressArray.set("big", 1 << 29); // past the format's small integers
    s.progressArray.set("negative", -123456789);
    // Set without a value, an achievement reads 1.
    s.achievementArray.set("achievement_7");
    s.statusArray[1].set("door", 4);
    s.statusArray[1].setList("order", listOf({3, -1, 70000000}));
    s.statusArray[1].setTexts("employee_name", {"Zoë <b>&"});
    // Index 10 is the last of the 11 status levels, as 161 is the last of the 162 inventory places
    // below. A loop that stops one short would lose these values.
    s.statusArray[10].set("last", 9);
    s.inventNumArray[1] = 5;
    s.inventNumArray[161] = -2;
    // The cells at both ends of the grid are filled, [0][0][0] and [10][139][161], along with two
    // neighbours in the middle. A shifted or swapped index would show at one of them.
    s.levelArray.frame(0, 0, 0) = 1;
    s.levelArray.frame(1, 17, 33) = 12;
    s.levelArray.frame(1, 17, 34) = -1;
    s.levelArray.frame(10, 139, 161) = 300;
    return s;
}

struct GameStoresTest : ::testing::Test {
    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
    }
    void TearDown() override { platform::setTraceEcho(true); }
};

TEST_F(GameStoresTest, MakeArraysGivesTheFreshShapesAndKeepsSettingsAndAchievements) {
    GameStores s = filledStores();
    s.makeArrays();
    EXPECT_EQ(s.inventNumArray, std::vector<std::int32_t>(162, 0));
    // 11 levels of 140 positions with 162 objects each make 249480 cells.
    ASSERT_EQ(s.levelArray.cells().size(), 11u * 140 * 162);
    EXPECT_TRUE(std::all_of(s.levelArray.cells().begin(), s.levelArray.cells().end(),
                            [](std::int32_t cell) { return cell == 0; }));
    EXPECT_TRUE(s.progressArray.empty());
    for (const ValueStore& level : s.statusArray)
        EXPECT_TRUE(level.empty());
    EXPECT_EQ(s.settingArray.get("quality"), 2);
    EXPECT_EQ(s.achievementArray.get("achievement_7"), 1);
}

TEST_F(GameStoresTest, TheGridReadsZeroAndWritesNowhereOutsideItsCells) {
    LevelGrid grid;
    grid.frame(1, 2, 3) = 7;
    EXPECT_EQ(grid.get(1, 2, 3), 7);
    // Each triple breaks one index, by the first value past its end or by -1. In a flat list
    // ordered by level, position and object, [0][140][0] would fall on [1][0][0], so every index
    // has to be checked by itself.
    for (auto [l, p, o] : {std::array{11, 0, 0}, std::array{0, 140, 0}, std::array{0, 0, 162},
                           std::array{-1, 0, 0}, std::array{0, -1, 0}, std::array{0, 0, -1}}) {
        EXPECT_EQ(grid.get(l, p, o), 0);
        // Outside the grid, frame still returns something that can be written to. The value must
        // not be readable afterwards, nor turn up in a real cell, which the count of 99s below
        // makes sure of.
        grid.frame(l, p, o) = 99;
        EXPECT_EQ(grid.get(l, p, o), 0);
    }
    EXPECT_EQ(std::count(grid.cells().begin(), grid.cells().end(), 99), 0);
    EXPECT_TRUE(traced("no cell [11][0][0]"));
}

TEST_F(GameStoresTest, TheRecordHoldsNestedListsOfTheFixedShapes) {
    amf::ObjectPtr record = filledStores().toRecord(nullptr);
    std::vector<std::string> names;
    for (const auto& member : record->members)
        names.push_back(member.first);
    EXPECT_EQ(names,
              (std::vector<std::string>{"levelArray", "settingArray", "progressArray",
                                        "inventNumArray", "statusArray", "achievementArray"}));
    const amf::Array& grid = arrayMember(*record, "levelArray");
    ASSERT_EQ(grid.dense.size(), 11u);
    for (std::size_t level = 0; level < 11; ++level) {
        ASSERT_EQ(arrayAt(grid, level).dense.size(), 140u);
        // Every row has its full length, also where the cells are 0: the record holds the whole
        // grid and not just the cells that are set.
        for (std::size_t position = 0; position < 140; ++position)
            ASSERT_EQ(arrayAt(arrayAt(grid, level), position).dense.size(), 162u);
    }
    EXPECT_EQ(arrayAt(arrayAt(grid, 1), 17).dense[33], amf::Value{12});
    EXPECT_EQ(arrayMember(*record, "inventNumArray").dense.size(), 162u);
    EXPECT_EQ(arrayMember(*record, "statusArray").dense.size(), 11u);

    // Settings are stored as a list of pairs, key first and value second. The first pair is the
    // first key that filledStores sets, so the order is kept.
    const amf::Array& pair = arrayAt(arrayMember(*record, "settingArray"), 0);
    ASSERT_EQ(pair.dense.size(), 2u);
    EXPECT_EQ(pair.dense[0], amf::Value{std::string("quality")});
    EXPECT_EQ(pair.dense[1], amf::Value{2});
}

TEST_F(GameStoresTest, EveryStoreComesBackThroughTheBytes) {
    GameStores before = filledStores();
    GameStores after = roundTrip(before);
    expectSameStore(before.settingArray, after.settingArray, "settings");
    expectSameStore(before.progressArray, after.progressArray, "progress");
    expectSameStore(before.achievementArray, after.achievementArray, "achievements");
    for (std::size_t level = 0; level < before.statusArray.size(); ++level)
        expectSameStore(before.statusArray[level], after.statusArray[level],
                        "status " + std::to_string(level));
    EXPECT_EQ(before.inventNumArray, after.inventNumArray);
    EXPECT_TRUE(before.levelArray.cells() == after.levelArray.cells());
}

TEST_F(GameStoresTest, AStatusListSharedByTwoKeysStaysShared) {
    GameStores before;
    StoreList shared = listOf({1, 2});
    before.statusArray[1].setList("a", shared);
    before.statusArray[1].setList("b", shared);
    before.statusArray[3].setList("c", shared);
    // The same numbers in a list of its own. This tells sharing apart from mere equality: after
    // the trip it must not be joined with the other list.
    before.statusArray[1].setList("own", listOf({1, 2}));

    GameStores after = roundTrip(before);
    StoreList a = after.statusArray[1].getList("a");
    ASSERT_TRUE(a);
    // These compare the pointers and not the numbers. Both keys, and the one in another level,
    // have to lead to the very same list.
    EXPECT_EQ(a, after.statusArray[1].getList("b"));
    EXPECT_EQ(a, after.statusArray[3].getList("c"));
    EXPECT_NE(a, after.statusArray[1].getList("own"));
    // A number added through one key has to appear under the other, as it would have before the
    // save.
    a->push_back(3);
    EXPECT_EQ(*after.statusArray[3].getList("c"), (std::vector<int>{1, 2, 3}));
}

TEST_F(GameStoresTest, AListOfTextsIsAnArrayOfStringsInTheRecord) {
    GameStores before;
    before.statusArray[1].setTexts("employee_name", {"Zoë O'Neil"});
    before.statusArray[1].setList("bytes", listOf({90, 111}));
    amf::ObjectPtr record = throughBytes(before.toRecord(nullptr));
    ASSERT_TRUE(record);
    const amf::Array& level = arrayAt(arrayMember(*record, "statusArray"), 1);
    // The first index picks the level's first pair, and index 1 the value in that pair, which here
    // is the array of texts.
    const amf::Array& name = arrayAt(arrayAt(level, 0), 1);
    ASSERT_EQ(name.dense.size(), 1u);
    EXPECT_EQ(name.dense[0], amf::Value{std::string("Zoë O'Neil")});

    GameStores after;
    std::string why;
    ASSERT_TRUE(after.fromRecord(*record, why)) << why;
    EXPECT_EQ(after.statusArray[1].getTexts("employee_name"), (core::StoreTexts{"Zoë O'Neil"}));
    // A list of texts is kept apart from lists of numbers: getList finds nothing under its key,
    // and getTexts in turn gives nothing for the numbers under "bytes".
    EXPECT_FALSE(after.statusArray[1].getList("employee_name"));
    EXPECT_EQ(after.statusArray[1].get("employee_name"), 0) << "a text list reads 0";
    EXPECT_TRUE(after.statusArray[1].getTexts("bytes").empty()) << "numbers stay numbers";
    ASSERT_TRUE(after.statusArray[1].getList("bytes"));
}

TEST_F(GameStoresTest, AnArrayMixingTextsAndNumbersIsAListOfNumbers) {
    amf::ObjectPtr record = GameStores{}.toRecord(nullptr);
    // A status level with the single pair "mixed" and ["a", 7]. It is put in the place of level 1
    // in an otherwise fresh record.
    amf::ArrayPtr level = amf::makeArray(
        {amf::makeArray({amf::Value{std::string("mixed")},
                         amf::makeArray({amf::Value{std::string("a")}, amf::Value{7}})})});
    for (auto& [name, value] : record->members)
        if (name == "statusArray") std::get<amf::ArrayPtr>(value)->dense[1] = level;
    GameStores back;
    std::string why;
    ASSERT_TRUE(back.fromRecord(*record, why)) << why;
    ASSERT_TRUE(back.statusArray[1].getList("mixed"));
    // One number among the texts makes the whole array a list of numbers. "a" turns into 0 and
    // keeps its place, so 7 stays at index 1.
    EXPECT_EQ(*back.statusArray[1].getList("mixed"), (std::vector<int>{0, 7}));
}

TEST_F(GameStoresTest, OtherMembersOfTheRecordStayAsTheyWere) {
    amf::ObjectPtr record = amf::makeObject();
    record->members.emplace_back("progressArray", std::string("old"));
    record->members.emplace_back("playerName", std::string("Ada"));
    record->members.emplace_back("retired", amf::makeArray({amf::Value{1}}));
    // Given a record, toRecord fills that same object instead of making a new one, so members that
    // no store owns are kept.
    amf::ObjectPtr same = filledStores().toRecord(record);
    EXPECT_EQ(same, record);
    // Three members were there and six stores are written, but progressArray was already among the
    // three: 3 + 6 - 1 = 8.
    ASSERT_EQ(record->members.size(), 8u);
    EXPECT_EQ(record->members[0].first, "progressArray") << "replaced where it was";
    EXPECT_TRUE(std::holds_alternative<amf::ArrayPtr>(record->members[0].second));
    EXPECT_EQ(*record->member("playerName"), amf::Value{std::string("Ada")});

    amf::ObjectPtr back = throughBytes(record);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back->member("playerName"), amf::Value{std::string("Ada")});
    GameStores stores;
    std::string why;
    EXPECT_TRUE(stores.fromRecord(*back, why)) << why;
    EXPECT_EQ(stores.progressArray.get("level"), 1);
}

TEST_F(GameStoresTest, ARecordWithoutTheGridIsNoSaveYet) {
    amf::Object record;
    record.members.emplace_back("settingArray", amf::makeArray());
    // The grid is what marks a record as a save, so settings alone do not count. Fresh stores
    // already write a grid, so their record does.
    EXPECT_FALSE(GameStores::hasSave(record));
    EXPECT_TRUE(GameStores::hasSave(*GameStores{}.toRecord(nullptr)));
}

TEST_F(GameStoresTest, AMemberOfTheWrongKindMakesTheRecordUnusable) {
    const amf::ObjectPtr good = GameStores{}.toRecord(nullptr);
    for (const char* name : {"levelArray", "settingArray", "progressArray", "inventNumArray",
                             "statusArray", "achievementArray"}) {
        // Four wrong values for each of the six members: a text, a number, null and an object in
        // the place of an array.
        for (amf::Value wrong : {amf::Value{std::string("text")}, amf::Value{5},
                                 amf::Value{amf::Null{}}, amf::Value{amf::makeObject()}}) {
            // Copying the object copies its list of members. Swapping a member in the copy
            // therefore leaves good as it was for the next round.
            amf::Object record = *good; // the other members' arrays are shared
            for (auto& member : record.members)
                if (member.first == name) member.second = wrong;
            // The stores are filled beforehand, so the level of 1 checked below proves that a
            // refused record has not emptied or partly overwritten them.
            GameStores stores = filledStores();
            std::string why;
            EXPECT_FALSE(stores.fromRecord(record, why)) << name;
            EXPECT_NE(why.find(name), std::string::npos) << why;
            EXPECT_EQ(stores.progressArray.get("level"), 1) << "stores unchanged";
        }
    }
}

TEST_F(GameStoresTest, NumbersMayComeAsDoublesAndOddSettingsAreSkipped) {
    using amf::Value;
    amf::ObjectPtr record = GameStores{}.toRecord(nullptr);
    auto pair = [](Value key, Value value) { return Value{amf::makeArray({key, value})}; };
    for (auto& [name, value] : record->members) {
        if (name != "settingArray") continue;
        // Eight entries, of which four cannot be used: the key 5, the flag, the bare text and the
        // pair with one element. Unlike in the progress, such entries are left out and the rest is
        // still read.
        value = amf::makeArray({
            pair(std::string("cut"), 12.7), pair(std::string("negative"), -0.5),
            pair(5, 1),                      // key not a text
            pair(std::string("flag"), true), // value neither number nor list
            Value{std::string("not a pair")}, Value{amf::makeArray({Value{std::string("short")}})},
            pair(std::string("list"), amf::makeArray({Value{2.9}, Value{std::string("x")}})),
            pair(std::string("cut"), 3.0), // a repeated key: the later value, first place
        });
    }
    GameStores stores;
    std::string why;
    ASSERT_TRUE(stores.fromRecord(*record, why)) << why;
    std::vector<std::string> keys;
    for (const auto& entry : stores.settingArray.entries())
        keys.push_back(entry.first);
    // "cut" appears once, in its first place, although it was read twice. Its value is the later 3
    // and not the 12 that 12.7 would give.
    EXPECT_EQ(keys, (std::vector<std::string>{"cut", "negative", "list"}));
    EXPECT_EQ(stores.settingArray.get("cut"), 3);
    // Fractions are cut towards zero, so -0.5 becomes 0 and not -1. In the list below, 2.9 becomes
    // 2 in the same way, and the text becomes 0.
    EXPECT_EQ(stores.settingArray.get("negative"), 0);
    ASSERT_TRUE(stores.settingArray.getList("list"));
    EXPECT_EQ(*stores.settingArray.getList("list"), (std::vector<int>{2, 0}));
    EXPECT_TRUE(traced("settingArray: skipped 4"));
}

// The progress is the game: a record that lacks it, or holds a pair of it that cannot
// be read, is damaged (the save file then keeps it aside and reads the backup).
TEST_F(GameStoresTest, ARecordWhoseProgressCannotBeReadIsUnusable) {
    using amf::Value;
    auto pair = [](Value key, Value value) { return Value{amf::makeArray({key, value})}; };
    const struct {
        const char* what;
        std::optional<Value> progress; // none: the member is left out
    } cases[] = {
        {"no progressArray", std::nullopt},
        {"a key that is no text", Value{amf::makeArray({pair(5, 1)})}},
        {"a value that is neither number nor list",
         Value{amf::makeArray({pair(std::string("ok"), 1), pair(std::string("flag"), true)})}},
        {"no pair", Value{amf::makeArray({Value{std::string("not a pair")}})}},
        {"a pair cut short",
         Value{amf::makeArray({Value{amf::makeArray({Value{std::string("k")}})}})}},
    };
    for (const auto& c : cases) {
        amf::ObjectPtr record = filledStores().toRecord(nullptr);
        // The old member is removed before the new one is added at the end. Members are found by
        // name, so the changed position does not matter.
        std::erase_if(record->members, [](const auto& m) { return m.first == "progressArray"; });
        if (c.progress) record->members.emplace_back("progressArray", *c.progress);
        std::string why;
        // One unreadable pair is enough to refuse the record, even next to a good one such as
        // "ok". Settings with the same damage would just lose that entry.
        EXPECT_FALSE(GameStores::usable(*record, why)) << c.what;
        EXPECT_NE(why.find("progressArray"), std::string::npos) << c.what << ": " << why;
    }
}

TEST_F(GameStoresTest, GridsOfOtherSizesGiveTheCellsThatFit) {
    using amf::Value;
    amf::ObjectPtr record = GameStores{}.toRecord(nullptr);
    // One level with one position of 200 objects.
    std::vector<Value> objects(200, Value{7.5});
    // A grid with one level, one position and 200 objects: too small in two directions and too
    // large in the third.
    amf::ArrayPtr level0 = amf::makeArray({Value{amf::makeArray(objects)}});
    for (auto& [name, value] : record->members) {
        if (name == "levelArray") value = amf::makeArray({Value{level0}});
        if (name == "inventNumArray") value = amf::makeArray({Value{1}, Value{2.2}});
        // The single entry stands for level 0. Null is accepted there and leaves the level empty,
        // whereas a number in that place makes a record unusable.
        if (name == "statusArray") value = amf::makeArray({Value{amf::Null{}}});
    }
    // This relies on the order in which toRecord adds the members, where achievementArray comes
    // last. A record may lack that store.
    record->members.pop_back(); // no achievementArray
    GameStores stores = filledStores();
    std::string why;
    ASSERT_TRUE(stores.fromRecord(*record, why)) << why;
    EXPECT_EQ(stores.levelArray.get(0, 0, 0), 7);
    // 7.5 is cut to 7. Object 161 is the last that fits, so objects 162 to 199 of the record are
    // dropped.
    EXPECT_EQ(stores.levelArray.get(0, 0, 161), 7);
    EXPECT_EQ(stores.levelArray.get(0, 1, 0), 0);
    // filledStores had put 300 here. Reading a record has to clear old cells that the record does
    // not cover, or parts of the previous game would stay.
    EXPECT_EQ(stores.levelArray.get(10, 139, 161), 0) << "cells not in the record read 0";
    EXPECT_EQ(stores.inventNumArray.size(), 162u);
    EXPECT_EQ(stores.inventNumArray[1], 2);
    EXPECT_EQ(stores.inventNumArray[2], 0);
    // The achievement set by filledStores is gone as well, since a missing member leaves its store
    // empty and does not keep the old entries.
    EXPECT_TRUE(stores.achievementArray.empty());
    EXPECT_TRUE(stores.statusArray[1].empty());
    EXPECT_TRUE(traced("levelArray is not 11 x 140 x 162"));
}

TEST_F(GameStoresTest, AStoreOfTheWrongShapeMakesTheRecordUnusable) {
    using amf::Value;
    const auto list = [](std::vector<Value> values) { return Value{amf::makeArray(values)}; };
    const Value text{std::string("x")};
    amf::ArrayPtr selfHolding = amf::makeArray();
    // The array becomes its own first element. A check that followed it without counting levels
    // would not come to an end.
    selfHolding->dense.push_back(selfHolding);
    struct Case {
        const char* member;
        Value value;
        const char* why;
    };
    // The reason names the exact place. For the array that holds itself, [0] and [0][0] are the
    // same list again, and at [0][0][0] a number is due, so the check stops there after three
    // steps.
    const std::vector<Case> cases{
        {"levelArray", list({Value{3}}), "levelArray[0] is not a list"},
        {"levelArray", list({list({}), list({Value{4}})}), "levelArray[1][0] is not a list"},
        {"levelArray", list({list({list({Value{1}, text})})}),
         "levelArray[0][0][1] is not a number"},
        {"levelArray", selfHolding, "levelArray[0][0][0] is not a number"},
        {"inventNumArray", list({Value{1}, list({})}), "inventNumArray[1] is not a number"},
        {"statusArray", list({list({}), Value{4}}), "statusArray[1] is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        amf::ObjectPtr record = GameStores{}.toRecord(nullptr);
        for (auto& [name, value] : record->members)
            if (name == c.member) value = c.value;
        GameStores stores = filledStores();
        std::string why;
        EXPECT_FALSE(GameStores::usable(*record, why));
        // The text is compared in full, so a changed wording or a wrong index in the message fails
        // here.
        EXPECT_EQ(why, c.why);
        // usable and fromRecord have to agree: what the one turns down, the other must not read,
        // not even in part.
        EXPECT_FALSE(stores.fromRecord(*record, why));
        EXPECT_EQ(stores.progressArray.get("level"), 1) << "stores unchanged";
    }
    // Emptied by hand, because an array that holds a pointer to itself would otherwise keep itself
    // alive after the test.
    selfHolding->dense.clear();

    amf::ObjectPtr renamed = GameStores{}.toRecord(nullptr);
    // Member 0 is the grid in the order toRecord writes. Names are compared with their case, so
    // the record counts as having no grid at all.
    renamed->members[0].first = "LevelArray"; // one flipped bit
    std::string why;
    EXPECT_FALSE(GameStores::usable(*renamed, why));
    EXPECT_EQ(why, "no levelArray");
}

} // namespace
