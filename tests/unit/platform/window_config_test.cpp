// The first window's size for a desktop, and the window remembered between runs.
#include "platform/Trace.h"
#include "platform/WindowConfig.h"
#include "platform/WindowSizing.h"
#include "support/MemoryFiles.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The design is 800 by 480, and the tighter side decides the scale. For 1920 x 1080, 80 % is 1536
// x 864, giving 1.92 across and 1.8 down; 1.8 rounds down to the quarter step 1.75, so 1400 x 840.
// Below scale 1 the steps are dropped and pixels are rounded: 0.32 of 480 is 153.6, hence 154.
TEST(WindowSizing, TheLargestQuarterStepOfTheDesignInEightyPercentOfTheDesktop) {
    struct Case {
        int desktopWidth, desktopHeight;
        WindowSize window;
    } cases[] = {
        {1920, 1080, {1400, 840}},  // 1.75: 1.8 fits the height
        {1920, 1200, {1400, 840}},  // 1.92 fits the width
        {2560, 1440, {1800, 1080}}, // 2.25
        {3840, 2160, {2800, 1680}}, // 3.5
        {1366, 768, {1000, 600}},   // 1.25
        {1280, 720, {800, 480}},    // 1.2: whole scale 1
        {1024, 600, {800, 480}},    // exactly 80 %
        {800, 600, {640, 384}},     // too small for scale 1: 0.8 of it, smoothly
        {320, 200, {256, 154}},     // a tiny screen: 0.32
        {100, 60, {200, 120}},      // never below a quarter of the design
        {0, 0, {800, 480}},         // unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktopWidth << " x " << c.desktopHeight);
        EXPECT_EQ(chooseWindowSize(c.desktopWidth, c.desktopHeight), c.window);
    }
}

class WindowConfigTest : public ::testing::Test {
protected:
    // The trace is shared by the whole process, so lines left by an earlier test must go before a
    // test can claim that nothing was traced. The echo is off while faults are provoked on
    // purpose, and TearDown turns it on again for the tests that follow.
    void SetUp() override {
        setTraceEcho(false);
        clearTrace();
    }
    void TearDown() override { setTraceEcho(true); }
    bool traced(const std::string& part) const {
        for (const std::string& line : traceLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    testing_support::MemoryFiles files;
    const std::string path = "/config/Tolvane/Velmora/window.json";
};

TEST_F(WindowConfigTest, AWrittenWindowReadsBackTheSame) {
    // The two windows differ in every field. The negative x must survive, as a desktop can extend
    // to the left of its main screen.
    for (WindowConfig written :
         {WindowConfig{240, 120, 1400, 840, true}, WindowConfig{-1200, 30, 800, 480, false}}) {
        ASSERT_TRUE(written.write(files, path));
        std::optional<WindowConfig> read = WindowConfig::read(files, path);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, written);
    }
    EXPECT_TRUE(traceLines().empty());
}

TEST_F(WindowConfigTest, NoFileIsNoFault) {
    // A missing file is the normal state of a first run, so it gives no window and, unlike a
    // broken file, no trace.
    EXPECT_FALSE(WindowConfig::read(files, path));
    EXPECT_TRUE(traceLines().empty());
}

TEST_F(WindowConfigTest, ABrokenFileIsIgnoredWithATrace) {
    // Each text is paired with a part of the reason its trace must give. The empty text is a file
    // that exists, so it is reported where a missing one is not.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"x\": 1, \"y\": 2, \"width\": 800", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {"", "not a JSON object"},
        {"{\"x\": 1, \"y\": 2, \"width\": 800, \"fullscreen\": true}", "\"height\""},
        {"{\"x\": 1, \"y\": \"2\", \"width\": 800, \"height\": 480, \"fullscreen\": true}",
         "\"y\""},
        {"{\"x\": 1, \"y\": 2, \"width\": 800, \"height\": 480, \"fullscreen\": 1}",
         "\"fullscreen\""},
        {"{\"x\": 1, \"y\": 2, \"width\": 0, \"height\": 480, \"fullscreen\": true}", "unusable"},
        {"{\"x\": 1e12, \"y\": 2, \"width\": 800, \"height\": 480, \"fullscreen\": true}", "\"x\""},
        {"{\"x\": 1, \"y\": 2, \"width\": 99999, \"height\": 480, \"fullscreen\": false}",
         "out of range"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        // Without this, a line traced for an earlier case could satisfy the checks of this one.
        clearTrace();
        files.files[path] = text;
        EXPECT_FALSE(WindowConfig::read(files, path));
        EXPECT_TRUE(traced("window config " + path + " ignored")) << "named in the trace";
        EXPECT_TRUE(traced(why));
    }
}

} // namespace
