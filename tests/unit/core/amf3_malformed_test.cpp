// Broken and hostile input must give a clean failure with a reason, never a crash, a hang
// or a huge allocation.

#include "amf3_describe.h"
#include "core/amf/Amf3Format.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"

#include <gtest/gtest.h>

using namespace amf_test;

namespace {

struct BadCase {
    const char* what;
    std::string data;
    const char* reason; // a part of the error text
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what << " (" << hex(c.data) << ")";
}

class Amf3Malformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(Amf3Malformed, FailsWithAReason) {
    const auto& c = GetParam();
    std::string error;
    auto v = decode(c.data, &error);
    EXPECT_FALSE(v) << describe(*v);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_FALSE(decode(c.data)) << "without an error string";
}

const BadCase kBadCases[] = {
    {"nothing", "", "the data ends"},
    {"integer without bytes", bytes({0x04}), "the data ends"},
    {"integer cut short", bytes({0x04, 0x81}), "the data ends"},
    {"four-byte integer cut short", bytes({0x04, 0xFF, 0xFF, 0xFF}), "the data ends"},
    {"double cut short", bytes({0x05, 0x3F, 0xF8}), "double"},
    {"string without length", bytes({0x06}), "the data ends"},
    {"string longer than the data", bytes({0x06, 0x07, 'a'}), "a string of 3 bytes"},
    {"huge string length", bytes({0x06, 0xFF, 0xFF, 0xFF, 0xFF}), "a string of 268435455"},
    {"string reference into an empty table", bytes({0x06, 0x00}), "string reference 0"},
    {"string reference past the table", bytes({0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x02}),
     "string reference 1"},
    {"huge array count", bytes({0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), "an array of 268435455"},
    {"array count larger than the data", bytes({0x09, 0x07, 0x01, 0x01}), "an array of 3"},
    {"array missing a value", bytes({0x09, 0x05, 0x01, 0x04, 0x01}), "the data ends"},
    {"associative key without a value", bytes({0x09, 0x03, 0x03, 'a'}), "the data ends"},
    {"associative part never ended", bytes({0x09, 0x01, 0x03, 'a', 0x01}), "the data ends"},
    {"array reference past the table", bytes({0x09, 0x02}), "object reference 1"},
    {"object reference into an empty table", bytes({0x0A, 0x00}), "object reference 0"},
    {"traits reference into an empty table", bytes({0x0A, 0x01}), "traits reference 0"},
    {"traits reference past the table",
     bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x05}), "traits reference 1"},
    {"externalizable object", bytes({0x0A, 0x07, 0x07, 'F', 'o', 'o'}), "class 'Foo'"},
    {"huge sealed member count", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFB, 0x01}), "traits of"},
    {"sealed member name missing", bytes({0x0A, 0x1B, 0x01}), "the data ends"},
    {"referenced traits want more values than are left",
     bytes({0x09, 0x05, 0x01, 0x0A, 0x1B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01, 0x0A, 0x01}),
     "an object of 1 sealed members"},
    {"dynamic members never ended", bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01}),
     "the data ends"},
    {"xml document", bytes({0x07, 0x03, 'x'}), "not supported"},
    {"date", bytes({0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}), "not supported"},
    {"xml", bytes({0x0B, 0x03, 'x'}), "not supported"},
    {"byte array", bytes({0x0C, 0x03, 0x00}), "not supported"},
    {"int vector", bytes({0x0D, 0x03, 0x00, 0, 0, 0, 1}), "not supported"},
    {"object vector", bytes({0x10, 0x01, 0x00, 0x01}), "not supported"},
    {"dictionary", bytes({0x11, 0x01, 0x00}), "not supported"},
    {"date inside an array", bytes({0x09, 0x03, 0x01, 0x08, 0x01}), "byte 3: type marker 0x08"},
    {"unknown marker", bytes({0x12}), "unknown type marker 0x12"},
    {"marker 0xFF", bytes({0xFF}), "unknown type marker 0xFF"},
};

INSTANTIATE_TEST_SUITE_P(Amf3, Amf3Malformed, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& c) {
                             return testName(c.param.what);
                         });

// n arrays, each holding the next; the innermost holds null.
std::string nestedArrays(int n) {
    std::string data;
    for (int i = 0; i < n; ++i)
        data += bytes({0x09, 0x03, 0x01});
    return data + bytes({0x01});
}

TEST(Amf3Limits, NestingUpToTheLimitReads) {
    auto v = decode(nestedArrays(format::kMaxNesting));
    ASSERT_TRUE(v);
    releaseGraph(*v);
}

TEST(Amf3Limits, NestingPastTheLimitFails) {
    std::string error;
    EXPECT_FALSE(decode(nestedArrays(format::kMaxNesting + 1), &error));
    EXPECT_NE(error.find("nest deeper than 200"), std::string::npos) << error;
    // Far too deep for recursion to survive, were it not stopped.
    EXPECT_FALSE(decode(nestedArrays(100000)));
}

// A list of arrays, each holding the one before it through a reference: flat bytes, but a
// chain of containers as deep as the list is long.
Value referenceChain(int n) {
    auto outer = makeArray();
    Value previous = makeArray();
    for (int i = 0; i < n; ++i) {
        outer->dense.push_back(previous);
        previous = list({previous});
    }
    return outer;
}

TEST(Amf3Limits, ChainsThroughReferencesCountAsNesting) {
    EXPECT_TRUE(decode(encode(referenceChain(format::kMaxNesting - 1))));
    std::string error;
    EXPECT_FALSE(decode(encode(referenceChain(format::kMaxNesting)), &error));
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
}

TEST(Amf3Limits, RepeatedReferencesToALongStringStopAtTheBudget) {
    // One 1 MiB string, then 69 references to it: 70 MiB of copies from 1 MiB of input.
    const std::string longText(1 << 20, 'z');
    auto many = makeArray(std::vector<Value>(70, longText));
    std::string error;
    EXPECT_FALSE(decode(encode(many), &error));
    EXPECT_NE(error.find("strings add up to more than"), std::string::npos) << error;
}

TEST(Amf3Limits, FailureAfterACycleLeaksNothing) {
    // An array holding itself, then a truncated second element. The sanitizer build checks
    // that the half-read cycle is freed.
    EXPECT_FALSE(decode(bytes({0x09, 0x05, 0x01, 0x09, 0x00, 0x04})));
}

} // namespace
