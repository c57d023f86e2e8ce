// The save file on memory files and on a real folder: what a load finds, what a save
// keeps, and what broken or missing files lead to.
#include "core/SaveFile.h"
#include "core/SaveFileCheck.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "support/MemoryFiles.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <thread>

using core::SaveFile;
using testing_support::MemoryFiles;
using testing_support::ScratchFolder;
namespace amf = core::amf;
using Result = SaveFile::LoadResult;

namespace {

bool traced(const std::string& needle) {
    for (const std::string& line : platform::traceLines())
        if (line.find(needle) != std::string::npos) return true;
    return false;
}

// These tests give SaveFile no usable check, so a record with one member and none of the game's
// stores is accepted.
amf::ObjectPtr recordWith(int marker) {
    amf::ObjectPtr record = amf::makeObject();
    record->members.emplace_back("marker", marker);
    return record;
}

// A missing record, a missing marker and a marker of another type give -1. The tests save no such
// marker, so -1 can stand for a fresh game.
int markerOf(const amf::ObjectPtr& record) {
    const amf::Value* marker = record ? record->member("marker") : nullptr;
    const std::int32_t* number = marker ? std::get_if<std::int32_t>(marker) : nullptr;
    return number ? *number : -1;
}

enum class Backend { Memory, Disk };

// Each test runs once on memory files and once on disk. The fixture holds both backends; files()
// picks the one of the current run and dataDir() the root that belongs to it, so the tests have to
// go through these two.
class SaveFileTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
    }
    void TearDown() override { platform::setTraceEcho(true); }

    platform::Files& files() {
        if (GetParam() == Backend::Memory) return memory;
        return disk;
    }
    std::string dataDir() const {
        return GetParam() == Backend::Memory ? "/data" : folder.path().string();
    }
    // A new SaveFile each time, as a new run of the program would have.
    SaveFile saveFile() { return SaveFile(files(), dataDir()); }
    std::string mainPath() { return saveFile().path(); }
    std::string backupPath() { return saveFile().backupPath(); }

    // One SaveFile writes the markers in turn, without a load first. After {1, 2} the main file
    // holds 2 and the backup 1, which is where many of these tests start.
    void saveMarkers(std::initializer_list<int> markers) {
        SaveFile file = saveFile();
        for (int marker : markers)
            ASSERT_TRUE(file.save(*recordWith(marker)));
    }
    // A load is more than a read, since it moves a broken file aside. A second call therefore sees
    // the files as the first one left them.
    int loadMarker(Result expected) {
        SaveFile file = saveFile();
        amf::ObjectPtr record = file.load();
        EXPECT_EQ(file.lastLoad(), expected);
        return markerOf(record);
    }

    MemoryFiles memory;
    ScratchFolder folder{"save-file"};
    platform::DiskFiles disk;
};

TEST_P(SaveFileTest, TheFileLivesBelowTheUserDataFolder) {
    EXPECT_EQ(mainPath(), dataDir() + "/Tolvane/Velmora/saveGame.sav");
    EXPECT_EQ(backupPath(), mainPath() + ".bak");
    // A data folder given with a slash at its end has to lead to the same path, without a doubled
    // slash.
    EXPECT_EQ(SaveFile(files(), dataDir() + "/").path(), mainPath());
}

TEST_P(SaveFileTest, WhatIsSavedIsLoadedBack) {
    saveMarkers({7});
    EXPECT_EQ(loadMarker(Result::Loaded), 7);
}

TEST_P(SaveFileTest, NoFileMeansAFreshGame) {
    EXPECT_EQ(loadMarker(Result::Fresh), -1);
    EXPECT_TRUE(platform::traceLines().empty());
}

TEST_P(SaveFileTest, ASaveKeepsThePreviousRecordAsTheBackup) {
    // After three saves the main file holds 3 and the backup 2, and record 1 is gone. Removing the
    // main file brings out 2.
    saveMarkers({1, 2, 3});
    EXPECT_EQ(loadMarker(Result::Loaded), 3);
    ASSERT_TRUE(files().remove(mainPath()));
    EXPECT_EQ(loadMarker(Result::LoadedBackup), 2);
    EXPECT_FALSE(files().exists(mainPath() + ".new"));
}

TEST_P(SaveFileTest, ABrokenMainFileIsKeptAsideAndTheBackupIsRead) {
    const std::string full = amf::encode(recordWith(2));
    // These bytes decode without an error, but the value is a list and not an object, so a load
    // has to refuse them too.
    const std::string array = amf::encode(amf::makeArray({amf::Value{1}}));
    for (const std::string& broken :
         {full.substr(0, full.size() / 2), std::string("\x0a\x0b\x01\x09garbage"),
          std::string("\xde\xad\xbe\xef\x00\x17", 6), array}) {
        SCOPED_TRACE(::testing::PrintToString(broken));
        // The rounds share files and trace. Clearing the trace here and removing the kept file at
        // the end of the round gives each round its own messages and the name .broken-1 again.
        platform::clearTrace();
        saveMarkers({1, 2});
        ASSERT_TRUE(files().write(mainPath(), broken));

        EXPECT_EQ(loadMarker(Result::LoadedBackup), 1);
        const std::string aside = mainPath() + ".broken-1";
        EXPECT_EQ(files().read(aside), broken);
        // The load moves the broken file away but does not put the backup in its place. The main
        // file comes back with the next save.
        EXPECT_FALSE(files().exists(mainPath()));
        EXPECT_TRUE(traced("cannot use " + mainPath()));
        EXPECT_TRUE(traced(mainPath() + " aside as " + aside));
        ASSERT_TRUE(files().remove(aside));
    }
}

TEST_P(SaveFileTest, AKeptAsideFileIsNeverWrittenOver) {
    saveMarkers({1, 2});
    ASSERT_TRUE(files().write(mainPath(), "first broken"));
    ASSERT_TRUE(files().write(mainPath() + ".broken-1", "kept earlier"));
    EXPECT_EQ(loadMarker(Result::LoadedBackup), 1);
    EXPECT_EQ(files().read(mainPath() + ".broken-1"), "kept earlier");
    EXPECT_EQ(files().read(mainPath() + ".broken-2"), "first broken");
}

TEST_P(SaveFileTest, TheSaveAfterABrokenMainKeepsTheGoodBackup) {
    saveMarkers({1, 2});
    ASSERT_TRUE(files().write(mainPath(), "broken"));
    SaveFile file = saveFile();
    EXPECT_EQ(markerOf(file.load()), 1);
    // The load has moved the broken file aside, so this save finds no main file to rotate and the
    // backup keeps marker 1. Rotating the broken file would have cost the last good record.
    ASSERT_TRUE(file.save(*recordWith(3)));
    EXPECT_EQ(loadMarker(Result::Loaded), 3);
    ASSERT_TRUE(files().remove(mainPath()));
    EXPECT_EQ(loadMarker(Result::LoadedBackup), 1) << "the broken file never became the backup";
}

TEST_P(SaveFileTest, ASaveWithoutALoadStillKeepsABrokenFileAside) {
    saveMarkers({1});
    ASSERT_TRUE(files().write(mainPath(), "broken"));
    // This is a new SaveFile that has not loaded, so the save itself has to find out that the main
    // file is broken before it replaces it.
    saveMarkers({2});
    EXPECT_EQ(files().read(mainPath() + ".broken-1"), "broken");
    EXPECT_EQ(loadMarker(Result::Loaded), 2);
}

TEST_P(SaveFileTest, BothFilesBrokenMeansAFreshGameAndBothAreKept) {
    ASSERT_TRUE(files().write(mainPath(), "not a record"));
    ASSERT_TRUE(files().write(backupPath(), std::string("\x0a", 1)));
    EXPECT_EQ(loadMarker(Result::Fresh), -1);
    EXPECT_EQ(files().read(mainPath() + ".broken-1"), "not a record");
    EXPECT_EQ(files().read(backupPath() + ".broken-1"), std::string("\x0a", 1));
}

TEST_P(SaveFileTest, AnEmptyMainFileFallsBackQuietly) {
    saveMarkers({1, 2});
    ASSERT_TRUE(files().write(mainPath(), ""));
    EXPECT_EQ(loadMarker(Result::LoadedBackup), 1);
    EXPECT_FALSE(files().exists(mainPath() + ".broken-1")) << "nothing in it to keep";
    saveMarkers({3});
    EXPECT_EQ(loadMarker(Result::Loaded), 3);
}

TEST_P(SaveFileTest, TheFileIsTheRecordFollowedByItsCheckValue) {
    saveMarkers({4});
    const std::string value = amf::encode(recordWith(4));
    std::optional<std::string> bytes = files().read(mainPath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, core::savecheck::withCheck(value));
    // A reader that stops after the value, as every AMF 3 reader does, never sees it.
    std::size_t used = 0;
    // The decoder reports in used how many bytes it took. That this equals the length of the bare
    // record shows that the check value lies wholly behind it.
    std::optional<amf::Value> read = amf::decode(*bytes, nullptr, &used);
    ASSERT_TRUE(read);
    EXPECT_EQ(used, value.size());
    EXPECT_EQ(markerOf(std::get<amf::ObjectPtr>(*read)), 4);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, SaveFileTest, ::testing::Values(Backend::Memory, Backend::Disk),
                         [](const ::testing::TestParamInfo<Backend>& param) {
                             return param.param == Backend::Memory ? "Memory" : "Disk";
                         });

// --- failures part way through a save ---

// Memory files whose n-th change fails (0: none), like a disk that fills up mid-save.
class FailingFiles : public MemoryFiles {
public:
    int failAt = 0;
    // Counts attempts, including the one that fails. A test sets it back to 0 so that counting
    // starts at the save it wants to break.
    int changes = 0;

    // pass() is asked first, and && stops when it says no, so a failing change leaves the stored
    // files untouched.
    bool write(const std::string& p, const std::string& b) override {
        return pass() && MemoryFiles::write(p, b);
    }
    bool replaceAtomically(const std::string& p, const std::string& b) override {
        return pass() && MemoryFiles::replaceAtomically(p, b);
    }
    bool remove(const std::string& p) override { return pass() && MemoryFiles::remove(p); }
    bool copy(const std::string& f, const std::string& t) override {
        return pass() && MemoryFiles::copy(f, t);
    }
    bool rename(const std::string& f, const std::string& t) override {
        return pass() && MemoryFiles::rename(f, t);
    }

private:
    // The count goes up before it is compared, so the first change is number 1 and a failAt of 0
    // matches none. With failAt 3, changes 1 and 2 pass, 3 fails and 4 passes again: one failure,
    // after which the files obey again.
    bool pass() { return ++changes != failAt; }
};

struct SaveFailureTest : ::testing::Test {
    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
    }
    void TearDown() override { platform::setTraceEcho(true); }
};

TEST_F(SaveFailureTest, AFailedWriteLeavesTheOldRecordLoadable) {
    MemoryFiles files;
    SaveFile file(files, "/data");
    ASSERT_TRUE(file.save(*recordWith(1)));
    ASSERT_TRUE(file.save(*recordWith(2)));
    // A copy of every file. Comparing all of them later also catches a leftover .new file or a
    // backup that was rotated although the save failed.
    auto before = files.files;
    files.failWrites = true;
    EXPECT_FALSE(file.save(*recordWith(3)));
    EXPECT_TRUE(traced("save: cannot write"));
    EXPECT_EQ(files.files, before);
    files.failWrites = false;
    SaveFile again(files, "/data");
    EXPECT_EQ(markerOf(again.load()), 2);
    EXPECT_EQ(again.lastLoad(), SaveFile::LoadResult::Loaded);
}

TEST_F(SaveFailureTest, WhicheverStepFailsALoadGivesTheOldOrTheNewRecord) {
    for (int failAt = 1; failAt <= 4; ++failAt) {
        SCOPED_TRACE("failing change " + std::to_string(failAt));
        FailingFiles files;
        {
            SaveFile file(files, "/data");
            ASSERT_TRUE(file.save(*recordWith(1)));
            ASSERT_TRUE(file.save(*recordWith(2)));
            files.changes = 0;
            files.failAt = failAt;
            bool saved = file.save(*recordWith(3));
            // Switched off before the load and the next save, so that both work on obeying files
            // and show what the single failure left behind.
            files.failAt = 0;
            SaveFile fresh(files, "/data");
            int loaded = markerOf(fresh.load());
            // What save returned has to agree with what a new run loads: 3 after true, 2 after
            // false. This also fits a round where the save makes fewer changes than failAt and
            // nothing fails.
            EXPECT_EQ(loaded, saved ? 3 : 2);
            if (!saved) {
                EXPECT_FALSE(platform::traceLines().empty());
            }

            // The next save works again and keeps a record in both places.
            ASSERT_TRUE(file.save(*recordWith(4)));
            EXPECT_EQ(markerOf(SaveFile(files, "/data").load()), 4);
            // The backup's record depends on the step that failed, so the test asks for 2 or
            // later. Record 1, or no record at all (-1), would mean that something good was lost.
            files.files.erase(file.path());
            EXPECT_GE(markerOf(SaveFile(files, "/data").load()), 2);
        }
    }
}

TEST_F(SaveFailureTest, AFileThatCannotBeMovedAsideIsNotSavedOver) {
    MemoryFiles files;
    SaveFile file(files, "/data");
    files.files[file.path()] = "broken";
    // The flag makes the move aside fail too. As there is no backup, the load returns null, and
    // the broken file stays in place until the save tries again.
    files.failWrites = true;
    EXPECT_EQ(file.load(), nullptr);
    EXPECT_TRUE(traced("cannot move"));
    files.failWrites = false;
    // The first name has been taken since the load, so the second try has to look for a free name
    // again and ends at .broken-2.
    files.files[file.path() + ".broken-1"] = "taken";
    // Moving aside works now: the save goes ahead and the broken file is kept.
    EXPECT_TRUE(file.save(*recordWith(5)));
    EXPECT_EQ(files.files[file.path() + ".broken-2"], "broken");
    EXPECT_EQ(markerOf(SaveFile(files, "/data").load()), 5);
}

TEST_F(SaveFailureTest, AFileThatCannotBeReadIsKeptAsideAndNeverSavedOver) {
    MemoryFiles files;
    SaveFile file(files, "/data");
    ASSERT_TRUE(file.save(*recordWith(1)));
    ASSERT_TRUE(file.save(*recordWith(2)));
    const std::string players = files.files[file.path()];
    files.unreadable.insert(file.path()); // say, its permissions were taken away

    SaveFile next(files, "/data");
    EXPECT_EQ(markerOf(next.load()), 1);
    EXPECT_EQ(next.lastLoad(), SaveFile::LoadResult::LoadedBackup);
    EXPECT_TRUE(next.lastLoadPassedOver());
    EXPECT_TRUE(traced("cannot use " + file.path() + ": it cannot be opened or read"));
    ASSERT_TRUE(next.save(*recordWith(3)));
    const std::string aside = file.path() + ".broken-1";
    EXPECT_EQ(files.files[aside], players) << "the player's file is kept as it was";
    // The mark has moved along with the file, and no other entry exists. The file was renamed,
    // which needs no reading of its bytes.
    EXPECT_EQ(files.unreadable, std::set<std::string>{aside});
    EXPECT_EQ(markerOf(SaveFile(files, "/data").load()), 3);
    files.files.erase(file.path());
    EXPECT_EQ(markerOf(SaveFile(files, "/data").load()), 1) << "the backup was kept too";
}

TEST_F(SaveFailureTest, ASaveThatCannotBeWrittenIsTriedAgainAtTheNextSave) {
    MemoryFiles files;
    SaveFile file(files, "/data");
    files.failWrites = true;
    EXPECT_FALSE(file.save(*recordWith(1)));
    // A record equal to the last one written is not written again, so a failed save must not count
    // as written. If it did, this call would return true with no file there.
    EXPECT_FALSE(file.save(*recordWith(1)));
    files.failWrites = false;
    EXPECT_TRUE(file.save(*recordWith(1)));
    EXPECT_EQ(markerOf(SaveFile(files, "/data").load()), 1);
}

// --- the record written last is not written again ---

struct UnchangedSaveTest : SaveFailureTest {
    ScratchFolder folder{"save-unchanged"};
    platform::DiskFiles files;

    // The inode changes when another file takes over the path, and the time changes when the file
    // is rewritten in place. Comparing both catches either way of writing.
    struct Stamp {
        ino_t inode = 0;
        std::int64_t mtimeNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampOf(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return {st.st_ino, std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    }
    // Waits until a file written now gets a later time than `stamp`, so that a rewrite
    // would show in the time, however coarse the file system's timestamps are.
    void waitUntilWritesAreLaterThan(const Stamp& stamp) {
        // The probe lies below the same scratch folder as the save, so that both times can be
        // compared.
        const std::string probe = (folder.path() / "clock-probe").string();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            ASSERT_TRUE(files.write(probe, "tick"));
            if (stampOf(probe).mtimeNs > stamp.mtimeNs) break;
            // A failed ASSERT leaves just this helper. The caller needs its
            // ASSERT_NO_FATAL_FAILURE to stop the test as well.
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the file times stand still";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(files.remove(probe));
    }
};

TEST_F(UnchangedSaveTest, TheSameRecordLeavesTheFilesAsTheyAre) {
    SaveFile file(files, folder.path().string());
    ASSERT_TRUE(file.save(*recordWith(1)));
    ASSERT_TRUE(file.save(*recordWith(2)));
    const Stamp main = stampOf(file.path()), backup = stampOf(file.backupPath());
    ASSERT_NO_FATAL_FAILURE(waitUntilWritesAreLaterThan(main));
    // A skipped write still counts as a success: the save returns true although neither file is
    // touched.
    EXPECT_TRUE(file.save(*recordWith(2)));
    EXPECT_EQ(stampOf(file.path()), main);
    EXPECT_EQ(stampOf(file.backupPath()), backup);

    // The next run knows the record it read.
    SaveFile next(files, folder.path().string());
    EXPECT_EQ(markerOf(next.load()), 2);
    EXPECT_TRUE(next.save(*recordWith(2)));
    EXPECT_EQ(stampOf(file.path()), main);

    // A change is written, and the record before it becomes the backup.
    EXPECT_TRUE(next.save(*recordWith(3)));
    EXPECT_NE(stampOf(file.path()), main);
    // The backup has taken over the main file's old stamp, inode included, so the old file was
    // renamed into place and not copied.
    EXPECT_EQ(stampOf(file.backupPath()), main);
}

TEST_F(UnchangedSaveTest, AMainFileThatWentAwayIsWrittenAgain) {
    SaveFile file(files, folder.path().string());
    ASSERT_TRUE(file.save(*recordWith(1)));
    // The record is the same as before, but its file is gone. Remembering the record is not
    // enough; the save also has to notice the missing file.
    ASSERT_TRUE(files.remove(file.path()));
    EXPECT_TRUE(file.save(*recordWith(1)));
    EXPECT_EQ(markerOf(SaveFile(files, folder.path().string()).load()), 1);
}

} // namespace
