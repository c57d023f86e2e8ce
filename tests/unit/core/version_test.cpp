/*
 * Checks that the version reported at run time is exactly BIMLOW_VERSION, and that it holds only
 * digits and dots with a digit at both ends.
 */
#include "core/VersionClass.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

TEST(VersionClassTest, ReportsTheBuildVersionUnchanged) {
    const std::string number = core::VersionClass::getNumber();
    EXPECT_EQ(number, BIMLOW_VERSION);
    // Stops on an empty text, for which front() and back() would be undefined.
    ASSERT_FALSE(number.empty());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(number.front())));
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(number.back())));
    for (char ch : number)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') << number;
}
