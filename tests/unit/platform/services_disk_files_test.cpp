/*
 * Exercises real file access through DiskFiles inside a scratch folder, then repeats a shorter
 * form of the same contract on the in-memory MemoryFiles. The cases write, replace, copy and
 * remove, and read back after a failure to see that the old content is still there. Failures are
 * reported through return values, and the failed replace also has to leave a trace line. The
 * fixture turns trace echo off for the length of a disk test and on again afterwards.
 */
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "support/MemoryFiles.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::ScratchFolder;
namespace fs = std::filesystem;

namespace {

struct DiskFilesTest : ::testing::Test {
    ScratchFolder folder{"disk-files"};
    DiskFiles files;
    // The explicit length of 13 keeps the bytes after the embedded NUL; built from the literal
    // alone, the string would stop after "save".
    const std::string binary = std::string("save\0\x01\xff\r\n end", 13);

    void SetUp() override { setTraceEcho(false); }
    void TearDown() override { setTraceEcho(true); }
};

TEST_F(DiskFilesTest, WriteCreatesFoldersAndReadGivesTheBytesBack) {
    std::string path = folder / "Tolvane/Velmora/saveGame.sav";
    ASSERT_TRUE(files.write(path, binary));
    EXPECT_EQ(files.read(path), binary);
    // Shorter than the 13 bytes before it, so leftovers of the old content would show.
    ASSERT_TRUE(files.write(path, "short"));
    EXPECT_EQ(files.read(path), "short");
    EXPECT_TRUE(files.exists(path));
    EXPECT_TRUE(files.exists(folder / "Tolvane"));
}

TEST_F(DiskFilesTest, ReadingWhatIsNotAFileGivesNothing) {
    EXPECT_FALSE(files.read(folder / "missing"));
    EXPECT_FALSE(files.read(folder.path().string()));
    EXPECT_FALSE(files.exists(folder / "missing"));
}

TEST_F(DiskFilesTest, ReplaceAtomicallyLeavesOnlyTheNewContent) {
    std::string path = folder / "deep/er/saveGame.sav";
    ASSERT_TRUE(files.replaceAtomically(path, "first"));
    EXPECT_EQ(files.read(path), "first");
    ASSERT_TRUE(files.replaceAtomically(path, binary));
    EXPECT_EQ(files.read(path), binary);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // Counts the folder's entries, so a temporary file left under another name is caught too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "deep/er"), fs::directory_iterator{}),
              1);
}

TEST_F(DiskFilesTest, FailedReplaceKeepsTheOldContent) {
    std::string path = folder / "saveGame.sav";
    ASSERT_TRUE(files.write(path, "old"));
    // A folder in the way of the temporary file: it cannot be written (even by root).
    fs::create_directories(path + ".tmp/keep");
    // Emptied here so that the trace check at the end speaks only for the failed replace.
    clearTrace();
    EXPECT_FALSE(files.replaceAtomically(path, "new"));
    EXPECT_EQ(files.read(path), "old");
    EXPECT_TRUE(fs::exists(path + ".tmp/keep")) << "someone else's folder was touched";
    EXPECT_FALSE(traceLines().empty());
}

TEST_F(DiskFilesTest, WritingBelowAFileFails) {
    std::string blocker = folder / "plain.txt";
    ASSERT_TRUE(files.write(blocker, "x"));
    // In the first path the parent folder is itself a file; in the second the folder to be created
    // would lie below a file.
    for (const std::string& path : {blocker + "/inside.sav", blocker + "/a/b.sav"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.write(path, "data"));
        EXPECT_FALSE(files.replaceAtomically(path, "data"));
        EXPECT_FALSE(files.copy(blocker, path));
    }
    EXPECT_FALSE(files.write(folder.path().string(), "a folder is not a file"));
    EXPECT_EQ(files.read(blocker), "x");
}

TEST_F(DiskFilesTest, RemoveAndCopy) {
    std::string from = folder / "saveGame.sav";
    std::string to = folder / "backup/saveGame.bak";
    ASSERT_TRUE(files.write(from, binary));
    ASSERT_TRUE(files.write(to, "older backup"));
    EXPECT_TRUE(files.copy(from, to));
    EXPECT_EQ(files.read(to), binary);
    EXPECT_TRUE(files.copy(from, folder / "new/folder/copy.sav"));

    EXPECT_TRUE(files.remove(from));
    EXPECT_FALSE(files.exists(from));
    EXPECT_FALSE(files.remove(from)) << "nothing was there to remove";
    EXPECT_FALSE(files.copy(from, to));
    EXPECT_EQ(files.read(to), binary);
}

TEST(MemoryFiles, BehavesLikeDiskAndFailsWritesOnRequest) {
    testing_support::MemoryFiles files;
    EXPECT_TRUE(files.replaceAtomically("saves/a/game.sav", "one"));
    EXPECT_EQ(files.read("saves/a/game.sav"), "one");
    EXPECT_TRUE(files.exists("saves/a"));
    // A folder exists here through the files below it: "saves/a/game.sav" makes "saves/a" exist,
    // while "saves/ab" merely shares its first letters.
    EXPECT_FALSE(files.exists("saves/ab"));
    EXPECT_TRUE(files.copy("saves/a/game.sav", "saves/a/game.bak"));

    files.failWrites = true;
    EXPECT_FALSE(files.write("saves/a/game.sav", "two"));
    EXPECT_FALSE(files.replaceAtomically("saves/a/game.sav", "two"));
    EXPECT_FALSE(files.remove("saves/a/game.bak"));
    EXPECT_EQ(files.read("saves/a/game.sav"), "one");
    // The first replace is counted; the one refused by failWrites leaves the counter alone.
    EXPECT_EQ(files.atomicReplaces, 1);
}

} // namespace
