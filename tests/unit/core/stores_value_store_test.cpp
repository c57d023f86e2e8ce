// The named value store: whole numbers, exact keys, order, lists held by reference.
#include "core/ValueStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using core::StoreList;
using core::ValueStore;

namespace {

// Lists the keys in stored order, so that tests can compare order and contents in one step.
std::vector<std::string> keysOf(const ValueStore& store) {
    std::vector<std::string> keys;
    for (const auto& entry : store.entries())
        keys.push_back(entry.first);
    return keys;
}

struct NumberCase {
    double given;
    std::int32_t stored;
};

class StoreNumbers : public ::testing::TestWithParam<NumberCase> {};

// The fraction is dropped first, then the whole number is reduced modulo 2^32 into the signed
// 32-bit range. NaN and both infinities give 0.
TEST_P(StoreNumbers, AreCutTowardZeroAndWrapLikeA32BitConversion) {
    ValueStore store;
    store.set("k", GetParam().given);
    EXPECT_EQ(store.get("k"), GetParam().stored) << "given " << GetParam().given;
}

// Traced examples: 2147483648 is one past the top and wraps to INT32_MIN; -4294967299.5 is cut to
// -4294967299, and adding 2^32 gives -3; 1e20 leaves the remainder 1661992960, which is below 2^31
// and so stays positive.
INSTANTIATE_TEST_SUITE_P(
    ValueStore, StoreNumbers,
    ::testing::Values(NumberCase{12.7, 12}, NumberCase{-12.7, -12}, NumberCase{-0.5, 0},
                      NumberCase{0.999, 0}, NumberCase{-0.0, 0}, NumberCase{7, 7},
                      NumberCase{std::nan(""), 0},
                      NumberCase{std::numeric_limits<double>::infinity(), 0},
                      NumberCase{-std::numeric_limits<double>::infinity(), 0},
                      NumberCase{2147483647.9, 2147483647}, NumberCase{-2147483648.0, INT32_MIN},
                      NumberCase{2147483648.0, INT32_MIN}, NumberCase{4294967296.0 + 5, 5},
                      NumberCase{-2147483649.0, INT32_MAX}, NumberCase{-4294967296.0 - 3.5, -3},
                      NumberCase{1e20, 1661992960}));

TEST(ValueStore, SetWithoutAValueStoresOne) {
    ValueStore store;
    store.set("seen");
    EXPECT_EQ(store.get("seen"), 1);
}

// Rewriting "a" must neither move it to the end nor add a second entry, hence four keys after five
// writes.
TEST(ValueStore, WritingAKeyAgainReplacesItWhereItIsAndNewKeysGoLast) {
    ValueStore store;
    store.set("a", 1);
    store.set("b", 2);
    store.set("c", 3);
    store.set("a", 10);
    store.set("d", 4);
    EXPECT_EQ(keysOf(store), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(store.get("a"), 10);
    EXPECT_EQ(store.size(), 4u);
}

// Case and trailing spaces both count, so three similar keys make three entries.
TEST(ValueStore, KeysAreComparedExactly) {
    ValueStore store;
    store.set("Door", 1);
    store.set("door", 2);
    store.set("door ", 3);
    EXPECT_EQ(store.size(), 3u);
    EXPECT_EQ(store.get("Door"), 1);
    EXPECT_EQ(store.get("door"), 2);
    EXPECT_EQ(store.get("DOOR"), 0);
    EXPECT_FALSE(store.has("DOOR"));
}

// Reading must not create the key, unlike operator[] of a std::map; otherwise lookups alone would
// add entries.
TEST(ValueStore, AMissingKeyReadsZeroAndIsNotAdded) {
    ValueStore store;
    EXPECT_EQ(store.get("nothing"), 0);
    EXPECT_EQ(store.getList("nothing"), nullptr);
    EXPECT_FALSE(store.has("nothing"));
    EXPECT_TRUE(store.empty());
}

TEST(ValueStore, AListIsHeldByReference) {
    ValueStore store;
    StoreList list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    store.setList("order", list);
    list->push_back(3); // the caller keeps changing its list
    ASSERT_NE(store.getList("order"), nullptr);
    // Compares the pointers, because equal contents alone would not prove that the store kept the
    // caller's own list.
    EXPECT_EQ(store.getList("order").get(), list.get());
    EXPECT_EQ(*store.getList("order"), (std::vector<int>{1, 2, 3}));
}

// An entry is either a number or a list. Reading it as the other kind gives 0 or null, so has() is
// the way to tell a list from a missing key.
TEST(ValueStore, ListsAndNumbersDoNotReadAsEachOther) {
    ValueStore store;
    store.setList("list", std::make_shared<std::vector<int>>(std::vector<int>{5}));
    store.set("number", 5);
    EXPECT_EQ(store.get("list"), 0);
    EXPECT_EQ(store.getList("number"), nullptr);
    EXPECT_TRUE(store.has("list"));
}

TEST(ValueStore, ANumberCanReplaceAListAndANullListStoresZero) {
    ValueStore store;
    store.setList("k", std::make_shared<std::vector<int>>());
    store.set("k", 4);
    EXPECT_EQ(store.get("k"), 4);
    EXPECT_EQ(store.getList("k"), nullptr);
    // A null list does not remove the key: the entry stays and reads as the number 0.
    store.setList("k", nullptr);
    EXPECT_EQ(store.get("k"), 0);
    EXPECT_TRUE(store.has("k"));
    EXPECT_EQ(store.size(), 1u);
}

// Writing the old keys in reverse order shows that clear() also forgets their places, not just
// their values.
TEST(ValueStore, ClearForgetsEverythingAndKeysStartOverAtTheEnd) {
    ValueStore store;
    store.set("a", 1);
    store.set("b", 2);
    store.clear();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(store.get("a"), 0);
    store.set("b", 3);
    store.set("a", 4);
    EXPECT_EQ(keysOf(store), (std::vector<std::string>{"b", "a"}));
}

} // namespace
