// The monkey's scripts: valid scenario lines, the same for the same seed, and naming
// every real position and item (and nothing else) in a long enough run.
#include "monkey/MonkeyScript.h"
#include "platform/scenario/Script.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

// Positions first, then items. The numbers have gaps, so a script that picked from a range instead
// of from these lists would name one that is not here.
const tools::MonkeyWorld kWorld{{1, 2, 3, 4, 10, 50, 112}, {1, 5, 30}};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(MonkeyScript, EveryLineIsAScenarioLineAfterKeepGoing) {
    const std::vector<std::string> lines = tools::monkeyScript(kWorld, 11, 5000);
    // The script is two lines longer than the 5000 asked for. The parser keeps 5001 of them, the
    // first being "keep going", so one line yields no step.
    ASSERT_EQ(lines.size(), 5002u);
    platform::Script script = platform::parseScript(joined(lines));
    ASSERT_FALSE(script.error) << script.error->number << ": " << script.error->text << " -- "
                               << script.error->why;
    ASSERT_EQ(script.lines.size(), 5001u);
    EXPECT_EQ(script.lines[0].text, "keep going");
}

TEST(MonkeyScript, TheSeedDecidesTheScript) {
    EXPECT_EQ(tools::monkeyScript(kWorld, 3, 300), tools::monkeyScript(kWorld, 3, 300));
    // The second check guards against a script that ignores its seed, which the first alone would
    // accept.
    EXPECT_NE(tools::monkeyScript(kWorld, 3, 300), tools::monkeyScript(kWorld, 4, 300));
}

TEST(MonkeyScript, EveryPositionAndItemComesUpAndNothingElse) {
    std::set<int> positions, items;
    std::set<std::string> kinds;
    for (const std::string& line : tools::monkeyScript(kWorld, 5, 3000)) {
        std::istringstream words(line);
        std::string kind;
        int number = 0;
        words >> kind;
        kinds.insert(kind);
        // A line whose next word is not a number adds nothing to the sets.
        if (kind == "goto" && words >> number) positions.insert(number);
        if (kind == "give" && words >> number) items.insert(number);
    }
    EXPECT_EQ(positions, std::set<int>(kWorld.positions.begin(), kWorld.positions.end()));
    EXPECT_EQ(items, std::set<int>(kWorld.items.begin(), kWorld.items.end()));
    // With 3000 lines and a fixed seed the outcome is the same on each run, so a kind that fails
    // to appear is not bad luck.
    for (const char* kind :
         {"tap", "press", "release", "move", "drag", "circle", "key", "wait", "frames", "open"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;
}

} // namespace
