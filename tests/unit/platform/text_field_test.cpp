/*
 * Checks that a text field keeps its layout until something changes, and that its version number
 * grows with whatever alters the drawing. Every test starts from the same field, "hello world" at
 * size 10, measured by fixed metrics, so the expected widths are exact. The tests count calls into
 * the metrics to see a layout being reused, compare versions around a change, and swap the
 * installed metrics to force a new measurement.
 */
#include "platform/TextField.h"
#include "platform/Trace.h"
#include "support/FixedFontMetrics.h"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::FixedFontMetrics;
using testing_support::ScopedFontMetrics;

namespace {

struct TextFieldCache : ::testing::Test {
    FixedFontMetrics metrics;
    // Takes the address of metrics, so it stands after it: members are destroyed in reverse order
    // and this one goes first.
    ScopedFontMetrics installed{&metrics};
    TextField field;

    void SetUp() override {
        field.size = 10;
        field.setText("hello world");
    }
};

TEST_F(TextFieldCache, LayoutIsComputedOnceUntilSomethingChanges) {
    EXPECT_DOUBLE_EQ(field.textWidth(), 55);
    int calls = metrics.widthCalls;
    EXPECT_DOUBLE_EQ(field.textWidth(), 55);
    EXPECT_DOUBLE_EQ(field.textHeight(), 12);
    // The count was taken after the first layout, so neither the second width nor the height may
    // ask the metrics again.
    EXPECT_EQ(metrics.widthCalls, calls);

    field.setText("hi");
    EXPECT_DOUBLE_EQ(field.textWidth(), 10);
    field.bold = true;
    // Two bold characters at 6 each; doubling the size below doubles this to 24.
    EXPECT_DOUBLE_EQ(field.textWidth(), 12);
    field.size = 20;
    EXPECT_DOUBLE_EQ(field.textWidth(), 24);
}

TEST_F(TextFieldCache, VersionIsStableWhileNothingChanges) {
    std::uint64_t version = field.version();
    field.layout();
    EXPECT_EQ(field.version(), version);
    field.setText("hello world"); // the same text again
    field.height = 500;           // the box height moves nothing that is drawn
    EXPECT_EQ(field.version(), version);
}

TEST_F(TextFieldCache, VersionMovesWithEveryDrawnProperty) {
    const std::vector<std::pair<const char*, std::function<void(TextField&)>>> changes = {
        {"text", [](TextField& f) { f.setText("other"); }},
        {"font", [](TextField& f) { f.font = "cjk"; }},
        {"size", [](TextField& f) { f.size = 11; }},
        {"width", [](TextField& f) { f.width = 99; }},
        {"leading", [](TextField& f) { f.leading = 2; }},
        {"align", [](TextField& f) { f.align = TextAlign::Right; }},
        {"bold", [](TextField& f) { f.bold = true; }},
        {"wordWrap", [](TextField& f) { f.wordWrap = true; }},
        {"multiline", [](TextField& f) { f.multiline = false; }},
        {"color",
         [](TextField& f) {
             f.color = {0xFF0000, 1};
         }},
        {"alpha", [](TextField& f) { f.color.alpha = 0.5; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Each change gets a fresh copy, so a version that moves can only come from that one
        // property.
        TextField f = field;
        std::uint64_t before = f.version();
        change(f);
        std::uint64_t after = f.version();
        EXPECT_GT(after, before);
        EXPECT_EQ(f.version(), after);
    }
}

TEST_F(TextFieldCache, InstallingMetricsMeasuresAgain) {
    setTraceEcho(false);
    field.font = "font-before-metrics";
    {
        ScopedFontMetrics none(nullptr);
        // Without metrics the text has no width but still forms one line.
        EXPECT_EQ(field.textWidth(), 0);
        EXPECT_EQ(field.layout().lines.size(), 1u);
    }
    setTraceEcho(true);
    std::uint64_t version = field.version();
    // Added before the copy is made, so the second metrics object knows the font too.
    metrics.fonts.insert("font-before-metrics");
    FixedFontMetrics other = metrics;
    ScopedFontMetrics installed2(&other);
    // The zero width measured without metrics must not survive: 11 characters at 5 give 55 again.
    EXPECT_DOUBLE_EQ(field.textWidth(), 55);
    EXPECT_GT(field.version(), version);
}

TEST_F(TextFieldCache, WrapsAtTheFieldWidth) {
    field.wordWrap = true;
    field.width = 30;
    // "hello" takes 25 of the 30, and the whole text would take 55.
    EXPECT_EQ(field.layout().lines.size(), 2u);
    EXPECT_DOUBLE_EQ(field.textHeight(), 24);
    field.width = 100;
    EXPECT_EQ(field.layout().lines.size(), 1u);
}

} // namespace
