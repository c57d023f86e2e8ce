// The cue list against the game's code and the built asset folder: every cue the
// code plays by name is listed, and every listed cue has a sound file with a length.

#include "platform/headless/SoundFileLength.h"
#include "services/SoundLibrary.h"
#include "unit/services/cue_scanner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using cue_check::CueUse;

namespace {

std::string cueListPath() {
    return std::string(BIMLOW_ASSET_DIR) + "/sounds/cues.json";
}

std::set<std::string> names(const std::map<std::string, std::string>& cues) {
    std::set<std::string> result;
    for (const auto& [name, file] : cues)
        result.insert(name);
    return result;
}

// Gives one line for each use in a failure message, with a "+" after a base name, as in
// "room.cpp:7 Woosh+".
std::string describe(const std::vector<CueUse>& uses) {
    std::string text;
    for (const CueUse& u : uses)
        text +=
            u.file + ":" + std::to_string(u.line) + " " + u.name + (u.variants ? "+" : "") + "\n";
    return text;
}

TEST(CueScanner, FindsLiteralCuesOfPlayCalls) {
    const char* source = R"src(
void Room::start() {
    sounds->playEffect("Gem_Reveal", 0.5);
    playSound( "Beep1" );
    services.sounds().playRadio(
        "slider", -1);
    playSound("Woosh" + std::to_string(random.below(10) + 1));
    playClip ("tolvane_sound" , [this] { next(); });
    playAmbient(name);             // not a literal: cannot be checked
    playMusic("NotACue");          // not one of the play calls
    replaySound("NotACue");
    playSoundLater("NotACue");
    // playSound("InALineComment");
    /* playEffect("InABlockComment", 1);
       playEffect("StillInIt", 1); */
    trace("playSound(\"InAString\")");
    auto raw = R"x(playSound("InARawString"))x";
    char quote = '"'; playEffect("AfterACharLiteral", 1);
}
)src";
    std::vector<CueUse> uses = cue_check::scanCueUses(source, "room.cpp");
    std::vector<CueUse> expected = {
        {"room.cpp", 3, "Gem_Reveal", false},    {"room.cpp", 4, "Beep1", false},
        {"room.cpp", 6, "slider", false},        {"room.cpp", 7, "Woosh", true},
        {"room.cpp", 8, "tolvane_sound", false}, {"room.cpp", 18, "AfterACharLiteral", false},
    };
    // Stops here on a different count, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(uses.size(), expected.size()) << describe(uses);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        EXPECT_EQ(uses[i].name, expected[i].name);
        EXPECT_EQ(uses[i].line, expected[i].line) << uses[i].name;
        EXPECT_EQ(uses[i].variants, expected[i].variants) << uses[i].name;
        EXPECT_EQ(uses[i].file, "room.cpp");
    }
}

TEST(CueScanner, CutOffTextGivesNoUse) {
    // The texts end, or break the line, inside a comment, a literal, an argument list or a name.
    // The scanner must neither report a half-read cue nor run on past the end.
    for (const char* source : {"/* playSound(\"A\")", "playSound(\"A", "playSound(\"A\nB\")",
                               "playSound(", "playSound", "\"playSound(\\\"A\\\")"})
        EXPECT_TRUE(cue_check::scanCueUses(source, "cut.cpp").empty()) << source;
}

TEST(CueScanner, VariantsNeedANumberedCue) {
    struct Case {
        std::set<std::string> cues;
        bool listed;
    };
    // Only digits may follow the base name, and at least one must: "Woosh10" counts, "Woosh" and
    // "Woosh1a" do not. Case matters too.
    const std::vector<Case> cases = {
        {{"Woosh1"}, true},          {{"Woosh7", "Woosh10"}, true},
        {{"Woosh"}, false},          {{"Wooshy1"}, false},
        {{"Woosh1a"}, false},        {{"woosh1"}, false},
        {{"Beep1", "Woosh2"}, true}, {{}, false},
    };
    CueUse variants{"x.cpp", 1, "Woosh", true};
    CueUse plain{"x.cpp", 1, "Woosh", false};
    for (const Case& c : cases) {
        EXPECT_EQ(cue_check::cueListed(variants, c.cues), c.listed) << describe({variants});
        // A use without variants needs the exact name, so of these lists only {"Woosh"} satisfies
        // it, the very list that fails as a variant.
        EXPECT_EQ(cue_check::cueListed(plain, c.cues), c.cues.contains("Woosh"));
    }
}

TEST(CueList, EveryCueTheCodePlaysIsListed) {
    std::string error;
    std::map<std::string, std::string> cues = cue_check::readCueFiles(cueListPath(), error);
    ASSERT_FALSE(cues.empty()) << error;
    // A folder that cannot be opened scans as no uses at all, and the loop below would then pass
    // without checking anything.
    ASSERT_TRUE(std::filesystem::is_directory(BIMLOW_SOURCE_DIR)) << BIMLOW_SOURCE_DIR;
    std::set<std::string> listed = names(cues);
    for (const CueUse& use : cue_check::scanSourceTree(BIMLOW_SOURCE_DIR))
        EXPECT_TRUE(cue_check::cueListed(use, listed))
            << use.file << ":" << use.line << ": the cue \"" << use.name << "\""
            << (use.variants ? " (numbered variants)" : "") << " is not in " << cueListPath();
}

TEST(CueList, EveryListedCueHasASoundWithALength) {
    std::string error;
    std::map<std::string, std::string> cues = cue_check::readCueFiles(cueListPath(), error);
    // An empty list has to fail here, since the loop over it would otherwise succeed without
    // looking at a single sound.
    ASSERT_FALSE(cues.empty()) << error;
    services::SoundLibrary library;
    ASSERT_TRUE(library.load(BIMLOW_ASSET_DIR));
    for (const auto& [name, file] : cues) {
        // readCueFiles keeps a cue whose "file" is missing or not a string and gives it an empty
        // name, which is caught here.
        ASSERT_FALSE(file.empty()) << name << " has no \"file\"";
        // As the game finds it (a placeholder may be .ogg or .wav whatever the list says).
        std::optional<std::string> found = library.fileFor(name);
        ASSERT_TRUE(found) << name;
        std::filesystem::path path = *found;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << name << ": " << path << " is missing";
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string data = bytes.str();
        // A WAV file has "RIFF" at byte 0, a four-byte size, then "WAVE" at byte 8. The first test
        // guards the second, so substr is not reached for an empty file.
        if (path.extension() == ".wav") {
            EXPECT_TRUE(data.starts_with("RIFF") && data.substr(8, 4) == "WAVE")
                << name << ": " << path << " is not a WAV file";
        }
        std::optional<double> length = platform::soundFileLength(data);
        ASSERT_TRUE(length) << name << ": " << path << " cannot be read as a sound";
        // A header can be readable and still describe no sound, so a length of 0 fails separately
        // from an unreadable file.
        EXPECT_GT(*length, 0) << name;
    }
}

} // namespace
