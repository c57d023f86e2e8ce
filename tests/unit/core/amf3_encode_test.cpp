// The exact bytes the writer produces, checked against the AMF 3 format by hand.

#include "amf3_describe.h"
#include "core/amf/Amf3Writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace amf_test;

namespace {

// Compares as hex text, so a failure shows readable bytes.
std::string encoded(const Value& v) {
    return hex(encode(v));
}

TEST(Amf3Encode, Scalars) {
    EXPECT_EQ(encoded(Undefined{}), "00");
    EXPECT_EQ(encoded(Null{}), "01");
    EXPECT_EQ(encoded(false), "02");
    EXPECT_EQ(encoded(true), "03");
    // A null pointer is written as the null marker, not as an empty array or object.
    EXPECT_EQ(encoded(ArrayPtr{}), "01");
    EXPECT_EQ(encoded(ObjectPtr{}), "01");
}

TEST(Amf3Encode, IntegersUseOneToFourBytes) {
    EXPECT_EQ(encoded(0), "04 00");
    EXPECT_EQ(encoded(127), "04 7F");
    // 128 is 1 * 128 + 0, giving 0x81 with the continuation bit and then 0x00.
    EXPECT_EQ(encoded(128), "04 81 00");
    EXPECT_EQ(encoded(16383), "04 FF 7F");
    EXPECT_EQ(encoded(16384), "04 81 80 00");
    EXPECT_EQ(encoded(2097151), "04 FF FF 7F");
    EXPECT_EQ(encoded(2097152), "04 80 C0 80 00");
    EXPECT_EQ(encoded((1 << 28) - 1), "04 BF FF FF FF");
    EXPECT_EQ(encoded(-1), "04 FF FF FF FF");
    // The lowest value that fits in 29 signed bits: only the top bit is set, which lands in the
    // first byte as 0x40 beside the continuation bit 0x80.
    EXPECT_EQ(encoded(-(1 << 28)), "04 C0 80 80 00");
}

TEST(Amf3Encode, IntegersOutsideTheRangeBecomeDoubles) {
    EXPECT_EQ(encoded(1 << 28), "05 41 B0 00 00 00 00 00 00");
    // One below the integer range; the lone 01 byte is the final unit, so the value stays exact as
    // a double.
    EXPECT_EQ(encoded(-(1 << 28) - 1), "05 C1 B0 00 00 01 00 00 00");
    EXPECT_EQ(encoded(std::numeric_limits<std::int32_t>::min()), "05 C1 E0 00 00 00 00 00 00");
}

TEST(Amf3Encode, DoublesAreBigEndian) {
    EXPECT_EQ(encoded(1.5), "05 3F F8 00 00 00 00 00 00");
    // A whole double keeps the double marker, so its type survives; the integer 3 would be 04 03.
    EXPECT_EQ(encoded(3.0), "05 40 08 00 00 00 00 00 00");
    EXPECT_EQ(encoded(-std::numeric_limits<double>::infinity()), "05 FF F0 00 00 00 00 00 00");
}

TEST(Amf3Encode, StringsAndTheStringTable) {
    EXPECT_EQ(encoded(str("abc")), "06 07 61 62 63");
    EXPECT_EQ(encoded(str("")), "06 01");
    // The second "ab" refers to table entry 0; the empty string is never an entry.
    EXPECT_EQ(encoded(list({str(""), str("ab"), str("ab"), str("")})),
              "09 09 01 06 01 06 05 61 62 06 00 06 01");
    // A 64-byte string: the length field (64 << 1 | 1) takes two bytes.
    EXPECT_EQ(encode(str(std::string(64, 'x'))).substr(0, 3), bytes({0x06, 0x81, 0x01}));
}

TEST(Amf3Encode, Arrays) {
    EXPECT_EQ(encoded(list({})), "09 01 01");
    EXPECT_EQ(encoded(list({1, 2})), "09 05 01 04 01 04 02");
    auto mixed = list({2});
    mixed->associative = {{"a", 1}};
    // The count 03 is 1 << 1 | 1 and covers the dense part only. The keyed entries come before it,
    // closed by the empty key 01.
    EXPECT_EQ(encoded(mixed), "09 03 03 61 04 01 01 04 02");
}

TEST(Amf3Encode, SharedArraysBecomeReferences) {
    const auto inner = list({});
    // The outer array is entry 0 and `inner` entry 1, so its second use is 09 02, from 1 << 1.
    EXPECT_EQ(encoded(list({inner, inner})), "09 05 01 09 01 01 09 02");
    auto self = list({});
    // The array must be in the table before its contents are written, or writing it would never
    // end.
    self->dense.push_back(self);
    EXPECT_EQ(encoded(self), "09 03 01 09 00");
    self->dense.clear(); // let the cycle go
}

TEST(Amf3Encode, AnonymousDynamicObjects) {
    EXPECT_EQ(encoded(dyn({{"a", 1}})), "0A 0B 01 03 61 04 01 01");
    // The second object refers to traits 0 and to string 0 for its key.
    EXPECT_EQ(encoded(list({dyn({{"a", 1}}), dyn({{"a", 2}})})),
              "09 05 01 0A 0B 01 03 61 04 01 01 0A 01 00 04 02 01");
}

TEST(Amf3Encode, SealedMembersAndClassNames) {
    auto point = makeObject();
    point->className = "Point";
    point->dynamic = false;
    point->members = {{"x", 1}, {"y", 2}};
    // Splits the members: the first two are sealed. The flags are 2 << 4 | 3 = 0x23, then come
    // both names, then both values without keys.
    point->sealedCount = 2;
    EXPECT_EQ(encoded(point), "0A 23 0B 50 6F 69 6E 74 03 78 03 79 04 01 04 02");

    auto tagged = makeObject();
    tagged->members = {{"n", 5}, {"d", false}};
    tagged->sealedCount = 1;
    EXPECT_EQ(encoded(tagged), "0A 1B 01 03 6E 04 05 03 64 02 01");
}

TEST(Amf3Encode, ObjectsAndArraysShareOneReferenceTable) {
    const auto object = dyn({});
    const auto array = list({});
    // The outer array takes entry 0, the object 1 and the array 2, so the repeats are 0A 02 and 09
    // 04.
    EXPECT_EQ(encoded(list({object, array, object, array})),
              "09 09 01 0A 0B 01 01 09 01 01 0A 02 09 04");
}

TEST(Amf3Encode, WhatTheFormatCannotHoldIsSkipped) {
    auto keyed = list({});
    // An empty key marks the end of the keyed part, so this entry cannot be written and only "k"
    // remains.
    keyed->associative = {{"", 1}, {"k", 2}};
    EXPECT_EQ(encoded(keyed), "09 01 03 6B 04 02 01");

    auto fixed = makeObject();
    fixed->dynamic = false;
    fixed->members = {{"s", 1}, {"extra", 2}};
    // With one sealed member and no dynamic part, "extra" has no place in the output. The flags
    // are 1 << 4 | 3 = 0x13, and no closing empty key follows.
    fixed->sealedCount = 1;
    EXPECT_EQ(encoded(fixed), "0A 13 01 03 73 04 01");
}

} // namespace
