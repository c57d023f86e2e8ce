#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "services/Language.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using services::Language;

namespace {

// The game's own translation file and fonts, from the build's asset folder, read the
// way the installed game reads them.
struct LanguageShippedFileTest : ::testing::Test {
    platform::Library library;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    platform::RecordingSystem system{"/save"};
    platform::Random random{1};
    platform::Runtime runtime{library, audio, http, files, system, random};

    void SetUp() override {
        std::vector<platform::ContentError> errors = library.loadAssets(BIMLOW_ASSET_DIR);
        ASSERT_TRUE(errors.empty()) << errors.front().file << ": " << errors.front().message;
        platform::setTraceEcho(false);
        Language::bind(runtime);
        Language::loadTranslation(); // the shipped config names no online address
        ASSERT_TRUE(Language::ready());
    }
    void TearDown() override {
        Language::unbind();
        platform::setTraceEcho(true);
    }

    // The English text of the first entry with this key, or nothing.
    static std::optional<std::string> master(const std::string& key) {
        for (const auto& row : Language::wordArray())
            if (row[services::kKeySlot] == key) return row[0];
        return std::nullopt;
    }
};

// The keys that a source text looks up by a whole literal: checkWord("..."). Keys put
// together at run time ("item_label" + n) are not counted.
std::set<std::string> keysLookedUpIn(const std::string& source) {
    static const std::regex call(R"(checkWord\s*\(\s*"((?:[^"\\]|\\.)*)\"\s*\))");
    static const std::regex escape(R"(\\(.))");
    std::set<std::string> keys;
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
        if (text.str().find("checkWord") == std::string::npos) continue;
        keys.merge(keysLookedUpIn(text.str()));
    }
    return keys;
}

TEST(LanguageKeyScanTest, FindsLiteralKeysOnly) {
    EXPECT_EQ(keysLookedUpIn("a = Language::checkWord(\"Continue\");\n"
                             "b = checkWord( \"say \\\"hi\\\"\" ) + checkWord(key);\n"
                             "c = checkWord(\"item_label\" + std::to_string(n));"),
              (std::set<std::string>{"Continue", "say \"hi\""}));
}

TEST_F(LanguageShippedFileTest, StartsWithTheHeaderRowAndEveryEntryHasEnglish) {
    const auto& rows = Language::wordArray();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][services::kKeySlot], "Terms");
    EXPECT_EQ(rows[0][0], "English");
    EXPECT_EQ(rows[0][services::kDutch], "Dutch");
    std::set<std::string> seen;
    for (const auto& row : rows) {
        const std::string& key = row[services::kKeySlot].value();
        EXPECT_TRUE(row[0]) << key << " has no English text";
        EXPECT_TRUE(seen.insert(key).second) << key << " is in the file twice";
    }
}

TEST_F(LanguageShippedFileTest, EveryKeyTheCodeNamesHasAnEnglishText) {
    std::set<std::string> keys = keysNamedInCode();
    for (const std::string& key : keys)
        EXPECT_TRUE(master(key).has_value()) << "checkWord(\"" << key << "\") has no entry";
    for (const char* key : {"Continue", "Start", "Reset Game", "More Tolvane", "Leave a review",
                            "ExitQuestion", "AchievementText", "phone_mailbox", "phone_notes"})
        EXPECT_TRUE(master(key).has_value()) << key;
}

TEST_F(LanguageShippedFileTest, ContinueIsTranslatedInPolishAndDutch) {
    Language::languageNum = services::kPolish;
    EXPECT_EQ(Language::checkWord("Continue"), "Kontynuuj");
    Language::languageNum = services::kDutch;
    EXPECT_EQ(Language::checkWord("Continue"), "Doorgaan");
}

TEST_F(LanguageShippedFileTest, EveryLanguageFontIsShipped) {
    for (const services::LanguageInfo& l : services::languages())
        EXPECT_TRUE(library.fonts().count(Language::getFont(l.number)))
            << l.element << ": " << Language::getFont(l.number) << " is not in fonts.json";
}

} // namespace
