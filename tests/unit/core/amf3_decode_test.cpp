// Decoding byte strings written by hand from the AMF 3 format, not made by our encoder.

#include "amf3_describe.h"
#include "core/amf/Amf3Reader.h"

#include <gtest/gtest.h>

using namespace amf_test;

namespace {

// The decoded value in text form, or "error: ..." when decoding fails.
std::string decoded(const std::string& data) {
    std::string error;
    auto v = decode(data, &error);
    if (!v) return "error: " + error;
    std::string text = describe(*v);
    // The text has to be made first, because releasing empties the containers. A graph that refers
    // to itself would otherwise keep itself alive.
    releaseGraph(*v);
    return text;
}

struct HandCase {
    const char* what;
    std::string data;
    const char* expected;
};

// GoogleTest finds this by its name and argument type, and uses it to show a failing case as its
// description and bytes.
void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.what << " (" << hex(c.data) << ")";
}

class Amf3HandWritten : public ::testing::TestWithParam<HandCase> {};

TEST_P(Amf3HandWritten, Decodes) {
    EXPECT_EQ(decoded(GetParam().data), GetParam().expected) << hex(GetParam().data);
}

// Integers hold seven bits a byte, high bit set when more follow, and a fourth byte gives all
// eight: 0x81 0x00 is 1 * 128 + 0 = 128. The 29-bit result is signed, so 536870911 reads as
// 536870911 - 536870912 = -1. In lengths and counts the low bit tells inline data from a
// reference: 0x07 is three inline bytes, 0x02 is table entry 1. For objects, 0x0B is inline
// dynamic traits without sealed members, 0x1B adds one sealed member, and 0x23 is two sealed
// members and not dynamic.
const HandCase kHandCases[] = {
    {"undefined", bytes({0x00}), "undefined"},
    {"null", bytes({0x01}), "null"},
    {"false", bytes({0x02}), "false"},
    {"true", bytes({0x03}), "true"},
    {"zero", bytes({0x04, 0x00}), "0"},
    {"largest one-byte integer", bytes({0x04, 0x7F}), "127"},
    {"smallest two-byte integer", bytes({0x04, 0x81, 0x00}), "128"},
    {"largest two-byte integer", bytes({0x04, 0xFF, 0x7F}), "16383"},
    {"smallest three-byte integer", bytes({0x04, 0x81, 0x80, 0x00}), "16384"},
    {"smallest four-byte integer", bytes({0x04, 0x80, 0xC0, 0x80, 0x00}), "2097152"},
    {"fourth byte carries eight bits", bytes({0x04, 0x80, 0x80, 0x80, 0xFF}), "255"},
    {"minus one", bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF}), "-1"},
    {"largest integer", bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF}), "268435455"},
    {"smallest integer", bytes({0x04, 0xC0, 0x80, 0x80, 0x00}), "-268435456"},
    {"over-long integer", bytes({0x04, 0x80, 0x80, 0x05}), "5"},
    {"double", bytes({0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}), "1.5"},
    {"whole double stays double", bytes({0x05, 0x40, 0x08, 0, 0, 0, 0, 0, 0}), "3.0"},
    {"negative zero", bytes({0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}), "-0.0"},
    {"infinity", bytes({0x05, 0x7F, 0xF0, 0, 0, 0, 0, 0, 0}), "inf"},
    {"nan", bytes({0x05, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}), "nan"},
    {"string", bytes({0x06, 0x07, 'a', 'b', 'c'}), "\"abc\""},
    {"empty string", bytes({0x06, 0x01}), "\"\""},
    {"utf-8 string", bytes({0x06, 0x05, 0xC3, 0xBC}), "\"\xC3\xBC\""},
    {"string reference", bytes({0x09, 0x05, 0x01, 0x06, 0x05, 'h', 'i', 0x06, 0x00}),
     "[\"hi\", \"hi\"]"},
    {"empty string stays out of the table",
     bytes({0x09, 0x07, 0x01, 0x06, 0x01, 0x06, 0x03, 'x', 0x06, 0x00}), "[\"\", \"x\", \"x\"]"},
    {"dense array", bytes({0x09, 0x05, 0x01, 0x04, 0x01, 0x04, 0x02}), "[1, 2]"},
    {"empty array", bytes({0x09, 0x01, 0x01}), "[]"},
    {"associative array", bytes({0x09, 0x03, 0x03, 'k', 0x04, 0x07, 0x01, 0x03}), "[k=7; true]"},
    {"nested arrays", bytes({0x09, 0x05, 0x01, 0x09, 0x03, 0x01, 0x04, 0x01, 0x09, 0x01, 0x01}),
     "[[1], []]"},
    {"array reference", bytes({0x09, 0x05, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02}), "[[], ^1]"},
    {"array holding itself", bytes({0x09, 0x03, 0x01, 0x09, 0x00}), "[^0]"},
    {"anonymous dynamic object", bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}), "{a: 1}"},
    {"traits reference for a second object",
     bytes({0x09, 0x05, 0x01,                                       // [ , ]
            0x0A, 0x1B, 0x01, 0x03, 'x',  0x04, 0x01, 0x01,         // {x: 1 |}, traits 0
            0x0A, 0x01, 0x04, 0x02, 0x03, 'y',  0x04, 0x03, 0x01}), // traits 0, {x: 2 | y: 3}
     "[{x: 1 |}, {x: 2 | y: 3}]"},
    {"object reference", bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x02}), "[{}, ^1]"},
    {"object holding itself", bytes({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}),
     "{self: ^0}"},
    {"sealed class object",
     bytes(
         {0x0A, 0x23, 0x0B, 'P', 'o', 'i', 'n', 't', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02}),
     "sealed Point{x: 1, y: 2 |}"},
    {"array and object share one table",
     bytes({0x09, 0x07, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x09, 0x01, 0x01, 0x09, 0x02}),
     "[{}, [], ^1]"},
};

INSTANTIATE_TEST_SUITE_P(Amf3, Amf3HandWritten, ::testing::ValuesIn(kHandCases),
                         [](const ::testing::TestParamInfo<HandCase>& c) {
                             // Test names may hold only letters, digits and underscores, so "minus
                             // one" becomes "minus_one". Names must also be unique, so two
                             // descriptions may not differ in punctuation alone.
                             return testName(c.param.what);
                         });

// The bytes 0x0A 0x00 refer to table entry 0, the object whose members are still being read. It
// must therefore enter the table before its members do.
TEST(Amf3DecodeShape, ReferenceToAnObjectBeingReadIsTheSamePointer) {
    auto v = decode(bytes({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}));
    ASSERT_TRUE(v);
    // This extra pointer keeps the object alive past releaseGraph, so its emptied member list can
    // still be checked.
    const ObjectPtr object = std::get<ObjectPtr>(*v);
    const auto* self = object->member("self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(std::get<ObjectPtr>(*self), object);
    releaseGraph(*v);
    EXPECT_TRUE(object->members.empty());
}

TEST(Amf3DecodeShape, ObjectFieldsComeFromTheTraits) {
    auto v =
        decode(bytes({0x0A, 0x1B, 0x05, 'F', 'x', 0x03, 'n', 0x04, 0x05, 0x03, 'd', 0x02, 0x01}));
    ASSERT_TRUE(v);
    const auto& o = *std::get<ObjectPtr>(*v);
    EXPECT_EQ(o.className, "Fx");
    EXPECT_TRUE(o.dynamic);
    // The flags 0x1B announce one sealed member, so "n" is named in the traits and its value 5
    // follows them. "d" comes after as a dynamic key and value, and the empty key 0x01 ends the
    // list.
    EXPECT_EQ(o.sealedCount, 1);
    EXPECT_EQ(describe(*v), "Fx{n: 5 | d: false}");
}

TEST(Amf3DecodeShape, TrailingBytesAreLeftAndCounted) {
    std::size_t used = 0;
    const auto v = decode(bytes({0x04, 0x81, 0x00, 0xEE, 0xEE}), nullptr, &used);
    ASSERT_TRUE(v);
    EXPECT_EQ(describe(*v), "128");
    // One marker byte and two integer bytes; the two 0xEE bytes neither fail the decoding nor
    // count as used.
    EXPECT_EQ(used, 3u);
}

TEST(Amf3DecodeShape, CyclesAreFoundAndSharingIsNotOne) {
    // The record {levelArray: [itself]} and an object that holds itself.
    for (const std::string& cyclic :
         {bytes({0x0A, 0x0B, 0x01, 0x15, 'l',  'e',  'v',  'e',  'l',  'A',
                 'r',  'r',  'a',  'y',  0x09, 0x03, 0x01, 0x09, 0x02, 0x01}),
          bytes({0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01})}) {
        // In the first string the record is table entry 0 and its array entry 1, so the closing
        // reference 0x09 0x02 (2 >> 1 = 1) makes the array hold itself. The second string closes
        // its loop through the object instead.
        auto v = decode(cyclic);
        ASSERT_TRUE(v);
        EXPECT_TRUE(holdsCycle(*v));
        releaseGraph(*v);
    }
    // One array held twice, two levels down: shared, not cyclic.
    ArrayPtr shared = makeArray({Value{1}});
    ArrayPtr inner = makeArray({Value{shared}, Value{shared}});
    // `shared` is reached three times, but never from inside itself. A search that took every
    // container met again for a cycle would fail here; only one still open on the current path
    // counts.
    EXPECT_FALSE(holdsCycle(Value{makeArray({Value{inner}, Value{shared}})}));
    EXPECT_FALSE(holdsCycle(Value{5}));

    // A chain far deeper than any stack would allow, closed at its end.
    ArrayPtr first = makeArray(), last = first;
    // One array per link, so a search that recursed once per link would need 50000 nested calls.
    for (int i = 0; i < 50000; ++i) {
        ArrayPtr next = makeArray();
        // Linked before `last` moves on, so `first` reaches the whole chain.
        last->dense.push_back(next);
        last = next;
    }
    Value chain{first};
    EXPECT_FALSE(holdsCycle(chain));
    // The same chain is checked open and then closed, so this one link alone must change the
    // answer.
    last->dense.push_back(first);
    EXPECT_TRUE(holdsCycle(chain));
    // Dropped only after the loop is closed, leaving `chain` as the one handle from outside. The
    // release must then break the loop, or the arrays would go on holding each other.
    last.reset();
    first.reset();
    releaseGraph(chain);
}

} // namespace
