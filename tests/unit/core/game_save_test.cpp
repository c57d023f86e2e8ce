// The controller's save record as the game writes and reads it: when it is written,
// what it holds, and what a broken record leads to.
#include "core/amf/Amf3Reader.h"
#include "platform/Trace.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

using namespace testing_support;
using core::BaseClass;

namespace {

// Looks through all trace lines kept so far, so a test clears the trace first if earlier lines
// could match as well.
bool traced(const std::string& needle) {
    for (const std::string& line : platform::traceLines())
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(GameSave, AFreshStartWritesTheSixMembersOnTheFirstSave) {
    GameFixture game;
    BaseClass& main = game.start();
    // The inventory has its full size before anything was saved or loaded.
    EXPECT_EQ(main.stores.inventNumArray.size(), 162u);
    main.openScreenNow("manager"); // opening the game saves
    std::optional<std::string> bytes = game.files.read(game.savePath());
    ASSERT_TRUE(bytes);
    std::optional<core::amf::Value> record = core::amf::decode(*bytes);
    ASSERT_TRUE(record);
    auto* object = std::get_if<core::amf::ObjectPtr>(&*record);
    // Both checks are needed: the value may be of another type, and an object pointer may itself
    // be null.
    ASSERT_TRUE(object && *object);
    for (const char* member : {"levelArray", "settingArray", "progressArray", "inventNumArray",
                               "statusArray", "achievementArray"})
        EXPECT_NE((*object)->member(member), nullptr) << member;
}

// Saving a setting writes the whole record, so "marker", set before it, reaches the disk too.
// "later" is set after that write and is gone at the restart.
TEST(GameSave, SettingsSaveAtOnceOtherStoresWithTheNextSave) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("marker", 4);
    main.makeSetting("quality", 3);
    main.makeProgress("later", 1); // not saved yet
    BaseClass& again = game.restart();
    EXPECT_EQ(again.getSetting("quality"), 3);
    EXPECT_EQ(again.getProgress("marker"), 4);
    EXPECT_EQ(again.getProgress("later"), 0);
}

TEST(GameSave, AResetKeepsSettingsAndAchievementsUntilTheNextSave) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeSetting("language", 5);
    main.makeSetting("quality", 3);
    main.makeSetting("testingMode", 1);
    main.makeProgress("level", 1);
    main.openAchievement("7");
    main.stores.inventNumArray[3] = 12;
    // Puts the inventory and the achievement on disk, so the checks after the restart have
    // something to tell apart.
    main.saveToDisk();

    main.resetGame(true);
    EXPECT_EQ(main.getSetting("language"), 5);
    EXPECT_EQ(main.getSetting("quality"), 3);
    EXPECT_EQ(main.getSetting("testingMode"), 1);
    EXPECT_EQ(main.getProgress("level"), 0);
    EXPECT_EQ(main.stores.inventNumArray[3], 0);
    EXPECT_EQ(main.getAchievement("achievement_7"), 0);

    // In memory the achievement is gone, but on disk it is still 1 while "level" is 0. The record
    // written by the reset therefore still held the achievements; clearing them reaches the disk
    // only with a later save.
    BaseClass& again = game.restart();
    EXPECT_EQ(again.getAchievement("achievement_7"), 1) << "cleared achievements wait for a save";
    EXPECT_EQ(again.getProgress("level"), 0) << "the reset itself was saved";
    EXPECT_EQ(again.getSetting("language"), 5);
}

TEST(GameSave, ABrokenRecordFallsBackToTheBackup) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("marker", 1);
    main.saveToDisk();
    // The two values tell the files apart after the restart: 2 would come from the main file, 1
    // from the backup and 0 from a fresh game.
    main.makeProgress("marker", 2);
    main.saveToDisk(); // the record with 1 is now the backup
    game.files.files[game.savePath()] = std::string("\x0a\x0b\x01\x09garbage", 11);

    platform::clearTrace();
    BaseClass& again = game.restart();
    EXPECT_EQ(again.getProgress("marker"), 1);
    EXPECT_TRUE(traced("saveGame.sav"));
}

// Neither file can be used, one being plain text and the other empty. The start must still end
// with the normal defaults, including the full inventory.
TEST(GameSave, GarbageEverywhereStartsAFreshGame) {
    GameFixture game;
    game.files.files[game.savePath()] = "not a record";
    game.files.files[game.savePath() + ".bak"] = "";
    BaseClass& main = game.start();
    EXPECT_EQ(main.getProgress("level"), 0);
    EXPECT_EQ(main.stores.inventNumArray.size(), 162u);
    EXPECT_EQ(main.getSetting("platform"), 0);
}

TEST(GameSave, AnUnusableRecordIsPassedOverAndNeverBecomesTheBackup) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("marker", 1);
    main.saveToDisk();
    main.makeProgress("marker", 2);
    main.saveToDisk();
    // One flipped bit: the record still decodes, but has no "levelArray".
    std::string& bytes = game.files.files[game.savePath()];
    // The letters 'l' and 'L' differ in a single bit. The length stays the same, so the bytes
    // decode, and only the check for the expected members can reject the record.
    bytes[bytes.find("levelArray")] = 'L';
    // A copy is needed because bytes refers to the stored file itself, which the restart and the
    // later saves change.
    const std::string flipped = bytes;

    platform::clearTrace();
    BaseClass& again = game.restart();
    EXPECT_EQ(again.getProgress("marker"), 1) << "the backup, not a fresh game";
    EXPECT_EQ(game.files.files[game.savePath() + ".broken-1"], flipped);
    again.makeProgress("marker", 3);
    again.saveToDisk();
    again.saveToDisk();
    // With the main file gone, the restart can only read the backup. It must still hold 1 after
    // two saves of 3, and the flipped record must not have taken its place.
    game.files.files.erase(game.savePath());
    EXPECT_EQ(game.restart().getProgress("marker"), 1) << "the good backup was kept";
}

TEST(GameSave, ThePlayerIsToldOnceWhenASavedGameCouldNotBeRead) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("marker", 1);
    main.saveToDisk();
    game.files.files[game.savePath()] = "damaged";

    BaseClass& again = game.restart();
    // The notice waits in noticeDue() until a screen that may show it is open. The intro is not
    // such a screen; on "start" the pop-up opens and the notice is used up.
    EXPECT_EQ(again.noticeDue(), "save_unread");
    game.wait(1);
    EXPECT_FALSE(again.popup) << "not over the logo film";
    again.openScreenNow("start");
    game.wait(1);
    ASSERT_TRUE(again.popup);
    EXPECT_EQ(again.popup->kind(), "save_unread");
    EXPECT_TRUE(again.noticeDue().empty());
}

TEST(GameSave, ASaveThatFailsIsToldOnceAndTriedAgainAtTheNextSaveMoment) {
    GameFixture game;
    BaseClass& main = game.start();
    main.openScreenNow("start");
    game.wait(1);
    game.files.failWrites = true;
    main.makeSetting("quality", 3); // a save moment
    game.wait(1);
    ASSERT_TRUE(main.popup);
    EXPECT_EQ(main.popup->kind(), "save_failed");
    main.clearPopup();
    // Another failed write in the same run, this time without a pop-up.
    main.makeSetting("quality", 2);
    game.wait(1);
    EXPECT_FALSE(main.popup) << "told once per run";
    game.files.failWrites = false;
    // No retry is asked for: the next change of a setting saves again, and now that writing works
    // the value is there after the restart.
    main.makeSetting("quality", 1);
    EXPECT_EQ(game.restart().getSetting("quality"), 1);
}

// An unreadable main file in a folder where nothing can be written: the backup is read
// and the next save fails. The player is told both, one after the other.
TEST(GameSave, TwoNoticesAreEachShownInTurn) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("marker", 1);
    main.saveToDisk();
    main.makeProgress("marker", 2);
    main.saveToDisk();
    game.files.files[game.savePath()] = "damaged";
    game.files.failWrites = true;

    BaseClass& again = game.restart();
    EXPECT_EQ(again.getProgress("marker"), 1) << "the backup";
    again.openScreenNow("start");
    again.saveToDisk();
    std::vector<std::string> shown;
    // Three turns for two notices, so that a repeated one would show up in the list. The slot is
    // emptied each time because a second pop-up cannot open while one is shown.
    for (int turn = 0; turn < 3; ++turn) {
        game.wait(1);
        if (again.popup) shown.push_back(again.popup->kind());
        again.clearPopup();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"save_unread", "save_failed"}));
    EXPECT_TRUE(again.noticeDue().empty());
}

TEST(GameSave, ARecordThatHoldsItselfIsKeptAsideAndFreed) {
    // LeakSanitizer fails this test if any of the record's arrays is never freed.
    GameFixture game;
    const std::string selfHolding("\x0a\x0b\x01\x15levelArray\x09\x03\x01\x09\x02\x01", 20);
    game.files.files[game.savePath()] = selfHolding;
    BaseClass& main = game.start();
    EXPECT_EQ(main.getProgress("level"), 0);
    // This save would turn the old record into the backup if it counted as usable. It is kept
    // aside byte for byte instead, and as there was no earlier good record, no backup exists.
    main.saveToDisk();
    EXPECT_EQ(game.files.files[game.savePath() + ".broken-1"], selfHolding);
    EXPECT_EQ(game.files.files.count(game.savePath() + ".bak"), 0u);
}
