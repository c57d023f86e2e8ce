// Values written by our encoder read back as the same values, sharing and cycles included.

#include "amf3_describe.h"
#include "core/amf/Amf3Format.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace amf_test;

namespace {

// The text form of decode(encode(v)), or the error.
std::string roundTrip(const Value& v) {
    // Comparing text instead of values lets one string carry either the result or the failure, and
    // it lets NaN be checked, since NaN never equals itself.
    const std::string data = encode(v);
    std::string error;
    std::size_t used = 0;
    auto back = decode(data, &error, &used);
    if (!back) return "error: " + error;
    // The reader must consume exactly what the writer produced. Leftover bytes become a "read N of
    // ..." text with the whole encoding in hex, which matches no expected description.
    if (used != data.size()) return "read " + std::to_string(used) + " of " + hex(data);
    // The text has to be taken first, because releaseGraph empties the lists and objects it
    // reaches. Only the decoded copy is released here; the caller's value stays intact.
    std::string text = describe(*back);
    releaseGraph(*back);
    return text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

TEST(Amf3RoundTrip, Scalars) {
    // The integers sit on both sides of the encoded size steps: 127 is the last that fits one
    // byte, 128 needs two, and 16384 is the first that needs three. Negative ones take the longest
    // form. 3.0 must stay a double and not turn into the integer 3, and -0.0 must keep its sign.
    const Value same[] = {Undefined{},
                          Null{},
                          true,
                          false,
                          0,
                          1,
                          -1,
                          127,
                          128,
                          -129,
                          16384,
                          format::kIntMin,
                          format::kIntMax,
                          0.5,
                          -0.0,
                          3.0,
                          1e300,
                          5e-324,
                          kInf,
                          -kInf,
                          std::numeric_limits<double>::quiet_NaN()};
    for (const auto& v : same)
        EXPECT_EQ(roundTrip(v), describe(v));
}

TEST(Amf3RoundTrip, IntegersPastTwentyNineBitsComeBackAsDoubles) {
    // The expected text is spelled out because describe(v) would print the integer without ".0".
    // kIntMax is 268435455, so one more no longer fits the integer form and is written as a
    // double.
    EXPECT_EQ(roundTrip(format::kIntMax + 1), "268435456.0");
    EXPECT_EQ(roundTrip(format::kIntMin - 1), "-268435457.0");
    // A double holds whole numbers up to 2^53 exactly, so even the 32-bit extremes lose no digits
    // on the way.
    EXPECT_EQ(roundTrip(kInt32Max), "2147483647.0");
    EXPECT_EQ(roundTrip(kInt32Min), "-2147483648.0");
}

TEST(Amf3RoundTrip, Strings) {
    // The explicit length 10 (3 + 1 + 6) keeps the text after the zero byte; built from the
    // literal alone, the string would end at "nul".
    const std::string texts[] = {
        "",
        "abc",
        "Zaubertrick \xE2\x80\x93 \xC3\xBC \xE2\x9C\xA8 \xF0\x9F\x8E\xA9", // dash, u-umlaut, emoji
        std::string("nul\0inside", 10),
        std::string(200000, 'q'), // a length that needs three bytes
    };
    for (const auto& t : texts)
        EXPECT_EQ(roundTrip(t), describe(t)) << t.size() << " bytes";
}

TEST(Amf3RoundTrip, ArraysDenseAssociativeAndNested) {
    // An array can hold named entries beside its numbered ones, and both parts have to survive in
    // the same value.
    auto mixed = list({1, str("two"), 3.5});
    mixed->associative = {{"name", str("box")}, {"size", 4}, {"inner", list({true})}};
    const Value arrays[] = {
        list({}),
        list({1, 2, 3}),
        list({list({list({})}), list({0, list({Null{}, Undefined{}})})}),
        mixed,
    };
    for (const auto& v : arrays)
        EXPECT_EQ(roundTrip(v), describe(v));
    // The literal pins the form itself: named entries first, then a semicolon, then the numbered
    // ones. The loop above compares describe with describe and would not notice if both sides left
    // something out.
    EXPECT_EQ(roundTrip(mixed), "[name=\"box\", size=4, inner=[true]; 1, \"two\", 3.5]");
}

TEST(Amf3RoundTrip, Objects) {
    auto record = makeObject();
    record->className = "game.Record";
    record->members = {{"id", 7}, {"label", str("seven")}, {"extra", list({1})}, {"more", 2.5}};
    // The first two members, id and label, are sealed and belong to the class's traits. The other
    // two are dynamic and travel with the object; describe puts them after the bar.
    record->sealedCount = 2;

    auto fixed = makeObject();
    fixed->className = "Point";
    // An object that is not dynamic has no place for extra members, so sealedCount has to cover
    // both of them.
    fixed->dynamic = false;
    fixed->members = {{"x", 1}, {"y", -2}};
    fixed->sealedCount = 2;

    // The last value puts a sealed class, a mixed one and anonymous objects into one message, so
    // their different traits have to be kept apart.
    const Value objects[] = {dyn({}), dyn({{"a", 1}, {"b", str("x")}}), record, fixed,
                             list({record, fixed, dyn({{"nested", dyn({{"deeper", 1}})}})})};
    for (const auto& v : objects)
        EXPECT_EQ(roundTrip(v), describe(v));
    EXPECT_EQ(roundTrip(record), "game.Record{id: 7, label: \"seven\" | extra: [1], more: 2.5}");
}

TEST(Amf3RoundTrip, ManyObjectsOfOneShapeShareTraitsAndKeys) {
    auto objects = list({});
    // The keys and the shape repeat 50 times while the values differ, so a wrong reference index
    // would show up as a changed description.
    for (int i = 0; i < 50; ++i)
        objects->dense.push_back(dyn({{"column", i}, {"row", -i}}));
    EXPECT_EQ(roundTrip(objects), describe(objects));
    // After the first object each one takes nine bytes: marker, traits reference, then
    // per member a key reference and a small integer (marker and byte), then the end mark.
    const auto one = encode(list({dyn({{"column", 1}, {"row", -1}})})).size();
    // The second object uses row 1 and not -1, because a negative integer takes four bytes after
    // its marker. The first object is the same in both encodings and cancels out: 1 + 1 + 2 * (1 +
    // 2) + 1 = 9.
    const auto two =
        encode(list({dyn({{"column", 1}, {"row", -1}}), dyn({{"column", 1}, {"row", 1}})})).size();
    EXPECT_EQ(two - one, 9u);
}

TEST(Amf3RoundTrip, SharedListStaysOneList) {
    const auto shared = list({1, 2});
    auto holder = dyn({{"first", shared}, {"second", shared}});
    // A caret number counts lists and objects in the order they are met: the holder is 0 and the
    // list is 1, so its second appearance prints as ^1.
    EXPECT_EQ(roundTrip(holder), "{first: [1, 2], second: ^1}");

    auto back = decode(encode(holder));
    ASSERT_TRUE(back);
    const auto& o = *std::get<ObjectPtr>(*back);
    const auto first = std::get<ArrayPtr>(*o.member("first"));
    // Equal contents would not be enough here; both members must point to the same list.
    EXPECT_EQ(first, std::get<ArrayPtr>(*o.member("second")));
    first->dense.push_back(3); // a change through one place shows in the other
    EXPECT_EQ(describe(*back), "{first: [1, 2, 3], second: ^1}");
}

TEST(Amf3RoundTrip, Cycles) {
    auto parent = dyn({{"name", str("parent")}});
    auto child = dyn({{"up", parent}});
    // The parent can only be linked to the child after both exist, which closes the loop parent,
    // child, up, parent.
    parent->members.emplace_back("child", child);
    auto ring = list({});
    ring->dense = {1, ring, parent};

    EXPECT_EQ(roundTrip(parent), "{name: \"parent\", child: {up: ^0}}");
    // The ring is number 0 here and the parent number 1, so the same link that printed ^0 above
    // now prints ^1.
    EXPECT_EQ(roundTrip(ring), "[1, ^0, {name: \"parent\", child: {up: ^1}}]");

    // One call is enough for both loops, since the ring also holds the parent. roundTrip released
    // only the decoded copies, so these originals still hold each other.
    Value graph = ring;
    releaseGraph(graph); // frees the cycles above (the sanitizer build checks for leaks)
    EXPECT_TRUE(ring->dense.empty());
    EXPECT_TRUE(parent->members.empty());
}

TEST(Amf3RoundTrip, NullPointersReadBackAsNull) {
    // Typed but empty pointers carry no list or object to write, so they lose their type and
    // become plain null.
    EXPECT_EQ(roundTrip(list({ArrayPtr{}, ObjectPtr{}})), "[null, null]");
}

TEST(Amf3RoundTrip, NestingPastTheLimitIsWrittenAsNull) {
    // The loop wraps the 1 in one list more than the limit. With a limit of 3 there would be four
    // lists, and the result would be "[[[null]]]": the innermost list is replaced together with
    // its content.
    Value deep = 1;
    for (int i = 0; i < format::kMaxNesting + 1; ++i)
        deep = list({deep});
    std::string expected(format::kMaxNesting, '[');
    expected += "null";
    expected += std::string(format::kMaxNesting, ']');
    EXPECT_EQ(roundTrip(deep), expected);
}

// A small record of the same shape as the game's save: an anonymous object of lists.
TEST(Amf3RoundTrip, SaveRecordShape) {
    auto level = list({});
    for (int z = 0; z < 3; ++z) {
        auto plane = list({});
        for (int y = 0; y < 4; ++y) {
            auto row = list({});
            // A cell is 0 when x * y + z divides by three, otherwise its digits tell its place.
            // With z = 0 and y = 1, x = 2 gives 12 and x = 3 gives 0, so swapped axes would change
            // the text.
            for (int x = 0; x < 5; ++x)
                row->dense.push_back((x * y + z) % 3 == 0 ? 0 : x + 10 * y + 100 * z);
            plane->dense.push_back(row);
        }
        level->dense.push_back(plane);
    }
    auto record = dyn({
        {"levelArray", level},
        {"settingArray", list({list({str("sound"), true}), list({str("volume"), 0.75})})},
        {"progressArray", list({list({str("stage1"), 3}), list({str("stage2"), 0})})},
        {"statusArray",
         list({list({list({str("stage1"), list({1, 2})}), list({str("stage2"), list({})})})})},
        {"achievementArray", list({list({str("stage1"), false})})},
    });
    EXPECT_EQ(roundTrip(record), describe(record));
}

} // namespace
