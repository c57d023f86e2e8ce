/*
 * Checks the shipped translation file against the code and the fonts that depend on it. One part
 * scans the source tree for checkWord calls with a literal key and requires an English text for
 * each key found; the others read the loaded table for its header row, its keys, some known texts
 * and the font of each language. The scan works on plain text, so it also finds calls inside
 * comments.
 */
#include "platform/Trace.h"
#include "services/Language.h"
#include "support/ShippedContentTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using LanguageShippedFileTest = testing_support::ShippedContentTest;

// The keys that a source text looks up by a whole literal: checkWord("..."). Keys put
// together at run time ("item_label" + n) are not counted.
std::set<std::string> keysLookedUpIn(const std::string& source) {
    // The closing bracket must follow the literal directly, which leaves out "item_label" + n. The
    // group accepts a backslash with the character after it, so an escaped quote does not end the
    // key.
    static const std::regex call(R"(checkWord\s*\(\s*"((?:[^"\\]|\\.)*)\"\s*\))");
    static const std::regex escape(R"(\\(.))");
    std::set<std::string> keys;
    // Removing the backslashes turns say \"hi\" in the source into the key say "hi" that the table
    // holds.
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call);
         it != std::sregex_iterator(); ++it)
        keys.insert(std::regex_replace((*it)[1].str(), escape, "$1"));
    return keys;
}

// Every key the code below src/ looks up by a literal.
std::set<std::string> keysNamedInCode() {
    std::set<std::string> keys;
    for (const auto& file : fs::recursive_directory_iterator(BIMLOW_SOURCE_DIR)) {
        std::string ext = file.path().extension().string();
        if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // A plain search first spares most of the tree the much slower regular expression.
        if (text.str().find("checkWord") == std::string::npos) continue;
        keys.merge(keysLookedUpIn(text.str()));
    }
    return keys;
}

TEST(LanguageKeyScanTest, FindsLiteralKeysOnly) {
    EXPECT_EQ(keysLookedUpIn("a = language().checkWord(\"Continue\");\n"
                             "b = checkWord( \"say \\\"hi\\\"\" ) + checkWord(key);\n"
                             "c = checkWord(\"item_label\" + std::to_string(n));"),
              (std::set<std::string>{"Continue", "say \"hi\""}));
}

TEST_F(LanguageShippedFileTest, StartsWithTheHeaderRowAndEveryEntryHasEnglish) {
    const auto& rows = language().wordArray();
    ASSERT_FALSE(rows.empty());
    // In the header row each language slot holds the name of its language, and the key slot holds
    // "Terms".
    EXPECT_EQ(rows[0][services::kKeySlot], "Terms");
    EXPECT_EQ(rows[0][0], "English");
    EXPECT_EQ(rows[0][services::kDutch], "Dutch");
    std::set<std::string> seen;
    for (const auto& row : rows) {
        const std::string& key = row[services::kKeySlot].value();
        EXPECT_TRUE(row[0]) << key << " has no English text";
        // A lookup takes the first entry that has a text, so a repeated key could hide the later
        // one.
        EXPECT_TRUE(seen.insert(key).second) << key << " is in the file twice";
    }
}

TEST_F(LanguageShippedFileTest, EveryKeyTheCodeNamesHasAnEnglishText) {
    std::set<std::string> keys = keysNamedInCode();
    for (const std::string& key : keys)
        EXPECT_TRUE(master(key).has_value()) << "checkWord(\"" << key << "\") has no entry";
    // If the scan finds no keys, the loop above checks nothing; these keys are required
    // regardless.
    for (const char* key : {"Continue", "Start", "Reset Game", "More Tolvane", "Leave a review",
                            "ExitQuestion", "AchievementText", "phone_mailbox", "phone_notes"})
        EXPECT_TRUE(master(key).has_value()) << key;
}

TEST_F(LanguageShippedFileTest, ContinueIsTranslatedInPolishAndDutch) {
    language().setLanguageNum(services::kPolish);
    EXPECT_EQ(language().checkWord("Continue"), "Kontynuuj");
    language().setLanguageNum(services::kDutch);
    EXPECT_EQ(language().checkWord("Continue"), "Doorgaan");
}

TEST_F(LanguageShippedFileTest, EveryLanguageFontIsShipped) {
    for (const services::LanguageInfo& l : services::languages())
        EXPECT_TRUE(library.fonts().count(language().getFont(l.number)))
            << l.element << ": " << language().getFont(l.number) << " is not in fonts.json";
}

} // namespace
