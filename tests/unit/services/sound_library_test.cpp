/*
 * Checks how the sound library turns sounds/cues.json into file paths, and what remains when that
 * list is bad. Each test gets its own scratch folder standing in for the asset folder, writes a
 * list into it, calls load() with the folder's path and then asks fileFor() for cues by name. An
 * unusable list fails the load and leaves no cues, while a bad entry in a good list costs only
 * that entry. Complaints are read back from the platform trace, which is cleared before each test.
 */
#include "platform/Trace.h"
#include "services/SoundLibrary.h"
#include "support/ScratchFolder.h"
#include "support/SoundFixtures.h"

#include <filesystem>
#include <gtest/gtest.h>

using services::SoundLibrary;
using testing_support::ScratchFolder;

namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
        // Only the folder is made here. The list itself is left out, which is the starting point
        // of the missing list test.
        std::filesystem::create_directories(folder.path() / "sounds");
    }
    void TearDown() override { platform::setTraceEcho(true); }

    // Has to return void, because ASSERT_TRUE leaves the function with a plain return. Calling it
    // again replaces the list, as the reload test does.
    void writeList(const std::string& text) {
        ASSERT_TRUE(testing_support::writeBytes(folder / "sounds/cues.json", text));
    }
    // True when some trace line contains the text.
    static bool tracedPart(const std::string& text) {
        for (const auto& line : platform::traceLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    ScratchFolder folder{"sound-library"};
    SoundLibrary library;
};

TEST_F(SoundLibraryTest, NamesEachCuesFileInsideTheAssetFolder) {
    writeList(R"(// made by the sound generator
        { "cues": {
            "Beep1": {"file": "sounds/Beep1.wav", "tone": 880, "seconds": 0.2},
            /* the office ambience */
            "music0": {"file": "sounds/music0.ogg"}
        } })");

    // No sound file has been written, yet the cues below still get their paths: fileFor() does not
    // need the file to exist. The comments and the extra tone and seconds fields must not disturb
    // the load.
    ASSERT_TRUE(library.load(folder.path().string()));

    EXPECT_TRUE(library.loaded());
    EXPECT_EQ(library.size(), 2u);
    EXPECT_EQ(library.fileFor("Beep1"), (folder.path() / "sounds/Beep1.wav").string());
    EXPECT_EQ(library.fileFor("music0"), (folder.path() / "sounds/music0.ogg").string());
    EXPECT_EQ(library.fileFor("Beep2"), std::nullopt);
    // Names are matched whole, so a longer name beginning with a known cue finds nothing.
    EXPECT_EQ(library.fileFor("Beep1MC"), std::nullopt);
}

// The build compresses placeholders to .ogg and writes silent stand-ins as .wav, so a
// list still naming the other extension finds the file that is there.
TEST_F(SoundLibraryTest, AFileMissingUnderItsListedExtensionIsFoundUnderTheOther) {
    writeList(R"({ "cues": {
            "Made": {"file": "sounds/Made.wav"},
            "Silent": {"file": "sounds/Silent.ogg"},
            "Both": {"file": "sounds/Both.wav"},
            "Neither": {"file": "sounds/Neither.ogg"},
            "Text": {"file": "sounds/Text.txt"}
        } })");
    // The contents are a single "x", since only the presence of a file matters here. Neither is
    // left without any file, and Text gets a .wav that must not be chosen in place of its listed
    // .txt.
    for (const char* file : {"Made.ogg", "Silent.wav", "Both.wav", "Both.ogg", "Text.wav"})
        ASSERT_TRUE(testing_support::writeBytes(folder / (std::string("sounds/") + file), "x"));
    ASSERT_TRUE(library.load(folder.path().string()));
    auto at = [&](const char* file) { return (folder.path() / "sounds" / file).string(); };
    EXPECT_EQ(library.fileFor("Made"), at("Made.ogg"));
    EXPECT_EQ(library.fileFor("Silent"), at("Silent.wav"));
    EXPECT_EQ(library.fileFor("Both"), at("Both.wav")) << "the listed one first";
    EXPECT_EQ(library.fileFor("Neither"), at("Neither.ogg")) << "for the backend to report";
    EXPECT_EQ(library.fileFor("Text"), at("Text.txt")) << "only sound files have a sibling";
}

TEST_F(SoundLibraryTest, MissingListLeavesEveryCueMissing) {
    EXPECT_FALSE(library.load(folder.path().string()));
    EXPECT_FALSE(library.loaded());
    EXPECT_EQ(library.fileFor("Beep1"), std::nullopt);
    EXPECT_TRUE(tracedPart("cues.json"));
}

struct BrokenList {
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // letters, digits and underscores.
    const char* what;
    const char* text;
};

class SoundLibraryBroken : public SoundLibraryTest,
                           public ::testing::WithParamInterface<BrokenList> {};

TEST_P(SoundLibraryBroken, IsRefusedWithATraceLine) {
    writeList(GetParam().text);
    EXPECT_FALSE(library.load(folder.path().string()));
    EXPECT_FALSE(library.loaded());
    // Nothing may be kept from a list that breaks halfway, such as the cut_short one, which
    // already names Beep1.
    EXPECT_EQ(library.size(), 0u);
    EXPECT_TRUE(tracedPart("cues.json"));
}

INSTANTIATE_TEST_SUITE_P(
    SoundLibrary, SoundLibraryBroken,
    ::testing::Values(BrokenList{"cut_short", R"({ "cues": { "Beep1": {"file": )"},
                      BrokenList{"empty", ""}, BrokenList{"not_an_object", "[1, 2]"},
                      BrokenList{"no_cues", R"({ "sounds": {} })"},
                      BrokenList{"cues_not_an_object", R"({ "cues": ["Beep1"] })"}),
    [](const auto& c) { return std::string(c.param.what); });

TEST_F(SoundLibraryTest, EntriesWithoutAFileAreSkipped) {
    writeList(R"({ "cues": {
        "Beep1": {"file": "sounds/Beep1.wav"},
        "Beep2": {"tone": 440},
        "Beep3": "sounds/Beep3.wav",
        "Woosh1": {"file": 7},
        "Woosh2": {"file": ""}
    } })");

    // Four of the five entries are unusable, but the load still succeeds with the one that is
    // left.
    ASSERT_TRUE(library.load(folder.path().string()));

    EXPECT_EQ(library.size(), 1u);
    EXPECT_TRUE(library.fileFor("Beep1"));
    for (const char* cue : {"Beep2", "Beep3", "Woosh1", "Woosh2"}) {
        EXPECT_EQ(library.fileFor(cue), std::nullopt) << cue;
        // The space after the name makes the search match the whole cue name, not the start of a
        // longer one.
        EXPECT_TRUE(tracedPart(std::string("cue ") + cue + " ")) << cue;
    }
}

TEST_F(SoundLibraryTest, ABrokenReloadForgetsTheOldCues) {
    writeList(R"({ "cues": { "Beep1": {"file": "sounds/Beep1.wav"} } })");
    ASSERT_TRUE(library.load(folder.path().string()));
    writeList("{ broken");

    // The second load must drop Beep1 even though it fails, so a caller cannot go on using the
    // earlier list after a false result.
    EXPECT_FALSE(library.load(folder.path().string()));
    EXPECT_EQ(library.fileFor("Beep1"), std::nullopt);
}

} // namespace
