// The check value after the record: what it is, and what it tells about a file.
#include "core/SaveFileCheck.h"

#include <gtest/gtest.h>

namespace savecheck = core::savecheck;
using savecheck::Verdict;

namespace {

TEST(SaveCheck, TheCheckIsTheCommonCrc32) {
    EXPECT_EQ(savecheck::crc32(""), 0u);
    // "123456789" is the customary test input for CRC-32, and 0xCBF43926 its well-known result.
    EXPECT_EQ(savecheck::crc32("123456789"), 0xCBF43926u);
    // The layout is the value, the tag CK32, then the four CRC bytes with the highest first: 9 + 4
    // + 4 = 17 bytes.
    EXPECT_EQ(savecheck::withCheck("123456789"), std::string("123456789CK32\xCB\xF4\x39\x26", 17));
}

TEST(SaveCheck, WhatTheBytesAfterTheValueSay) {
    const std::string value = "\x04\x05"; // the integer 5
    const std::string file = savecheck::withCheck(value);
    std::string otherValue = file;
    // The value takes bytes 0 and 1, so index 1 changes the number while the check stays that of
    // 5; index 2 below is the first letter of the tag.
    otherValue[1] = '\x06';
    std::string otherTag = file;
    otherTag[2] = 'c';
    struct Case {
        const char* what;
        std::string file;
        Verdict verdict;
    };
    for (const Case& c : std::vector<Case>{
             {"value and check", file, Verdict::Good},
             {"the value alone, as before checks", value, Verdict::Unchecked},
             {"a changed value", otherValue, Verdict::Damaged},
             {"a changed tag", otherTag, Verdict::Damaged},
             {"the check cut short", file.substr(0, file.size() - 1), Verdict::Damaged},
             {"bytes after the check", file + "x", Verdict::Damaged},
             {"other bytes after the value", value + "trailing", Verdict::Damaged},
         }) {
        EXPECT_EQ(savecheck::verify(c.file, value.size()), c.verdict) << c.what;
    }
    // A value said to end past the file, 3 bytes of a file of 2, must count as damaged and not as
    // merely unchecked.
    EXPECT_EQ(savecheck::verify(value, value.size() + 1), Verdict::Damaged);
}

} // namespace
