// A save killed at any moment: a child process saves numbered states in a loop on real
// files and is killed at random moments, or at the two moments between the steps of a
// save; every time, the record the next start reads must be one the child had written
// or was writing, never a broken one and never an older one.
#ifdef __linux__

#include "core/GameStores.h"
#include "core/SaveFile.h"
#include "core/amf/Amf3Reader.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "support/ScratchFolder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace amf = core::amf;

namespace {

// The child reports each state as it starts (+n) and once saved (-n).
void report(int fd, std::int32_t message) {
    ssize_t ignored = ::write(fd, &message, sizeof message);
    (void)ignored;
}

[[noreturn]] void saveForever(const std::string& folder, amf::Object record, int first, int fd) {
    platform::setTraceEcho(false);
    platform::DiskFiles files;
    core::SaveFile file(files, folder);
    amf::Value* progress = nullptr;
    for (auto& [name, value] : record.members)
        if (name == "progressArray") progress = &value;
    for (int state = first;; ++state) {
        report(fd, state);
        if (progress)
            *progress = amf::makeArray({amf::Value{
                amf::makeArray({amf::Value{std::string("state")}, amf::Value{state}})}});
        if (!file.save(record)) _exit(2);
        report(fd, -state);
    }
}

struct Round {
    int lastStarted = 0, lastDone = 0;
};

// Reads what the killed child reported; the pipe ends once it is gone.
void drain(int fd, Round& round) {
    std::int32_t message = 0;
    while (::read(fd, &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
        if (message > 0) round.lastStarted = message;
        if (message < 0) round.lastDone = -message;
    }
}

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewRecord) {
    platform::setTraceEcho(false);
    testing_support::ScratchFolder folder("save-crash");
    // A record the size of the game's (about half a megabyte), padded with one long text
    // so that it encodes at once and the moments of the kills fall in the file work.
    const amf::ObjectPtr record = amf::makeObject();
    record->members.emplace_back("levelArray", amf::makeArray());
    record->members.emplace_back("progressArray", amf::makeArray());
    record->members.emplace_back("padding", std::string(512 * 1024, 'p'));
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMs(0, 60);
    Round everything;

    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(folder.path().string(), *record, everything.lastStarted + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::int32_t first = 0;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        everything.lastStarted = first;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
        drain(pipeEnds[0], everything);
        ::close(pipeEnds[0]);

        platform::clearTrace();
        platform::DiskFiles files;
        core::SaveFile file(files, folder.path().string());
        amf::ObjectPtr loaded = file.load();
        if (everything.lastDone == 0 && !loaded) continue; // killed before any save ended
        ASSERT_TRUE(loaded) << "nothing loadable after " << everything.lastDone << " saves";
        core::GameStores stores;
        std::string why;
        ASSERT_TRUE(stores.fromRecord(*loaded, why)) << why;
        int state = stores.progressArray.get("state");
        EXPECT_GE(state, everything.lastDone);
        EXPECT_LE(state, everything.lastStarted);
        for (const std::string& line : platform::traceLines())
            EXPECT_EQ(line.find("cannot use"), std::string::npos) << line;
    }
    EXPECT_GT(everything.lastDone, 0) << "no save ever finished";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".broken"), std::string::npos) << entry.path();
    platform::setTraceEcho(true);
}

// Real files that end the process at one moment of a save.
class DyingFiles : public platform::DiskFiles {
public:
    enum class Moment {
        Never,
        NewWritten,   // the new record is complete and flushed; no rename yet
        MainIsBackup, // between the two renames: the main file has become the backup
    };
    Moment dieAt = Moment::Never;

    bool replaceAtomically(const std::string& path, const std::string& bytes) override {
        bool done = DiskFiles::replaceAtomically(path, bytes);
        if (done && dieAt == Moment::NewWritten && path.ends_with(".new")) die();
        return done;
    }
    bool rename(const std::string& from, const std::string& to) override {
        bool done = DiskFiles::rename(from, to);
        if (done && dieAt == Moment::MainIsBackup && to.ends_with(".bak")) die();
        return done;
    }

private:
    [[noreturn]] static void die() {
        ::kill(::getpid(), SIGKILL);
        for (;;)
            ::pause();
    }
};

amf::ObjectPtr stateRecord(int state) {
    amf::ObjectPtr record = amf::makeObject();
    record->members.emplace_back("levelArray", amf::makeArray());
    record->members.emplace_back("progressArray",
                                 amf::makeArray({amf::Value{amf::makeArray(
                                     {amf::Value{std::string("state")}, amf::Value{state}})}}));
    return record;
}

// The state of the record in one file, read as a start would read the main file.
int stateIn(const std::string& file) {
    std::optional<std::string> bytes = platform::readFileBytes(file);
    if (!bytes) return 0;
    std::optional<amf::Value> value = amf::decode(*bytes);
    const auto* record = value ? std::get_if<amf::ObjectPtr>(&*value) : nullptr;
    core::GameStores stores;
    std::string why;
    if (!record || !*record || !stores.fromRecord(**record, why)) return -1;
    return stores.progressArray.get("state");
}

TEST(SaveCrash, AKillBetweenTheStepsOfASaveLeavesTheNewRecordForTheNextStart) {
    using Moment = DyingFiles::Moment;
    platform::setTraceEcho(false);
    for (Moment moment : {Moment::NewWritten, Moment::MainIsBackup}) {
        SCOPED_TRACE(moment == Moment::NewWritten ? "new record written" : "between the renames");
        testing_support::ScratchFolder folder("save-rename-window");
        const std::string dir = folder.path().string();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DyingFiles files;
            core::SaveFile file(files, dir);
            if (!file.save(*stateRecord(1)) || !file.save(*stateRecord(2))) _exit(2);
            files.dieAt = moment;
            file.save(*stateRecord(3));
            _exit(3); // the save went through without reaching the moment
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;

        platform::DiskFiles files;
        core::SaveFile file(files, dir);
        const std::string main = file.path();
        EXPECT_EQ(stateIn(file.newPath()), 3) << "the new record is complete on disk";
        EXPECT_EQ(stateIn(main), moment == Moment::NewWritten ? 2 : 0);

        platform::clearTrace();
        amf::ObjectPtr loaded = file.load();
        EXPECT_EQ(file.lastLoad(), core::SaveFile::LoadResult::LoadedNew);
        core::GameStores stores;
        std::string why;
        ASSERT_TRUE(loaded && stores.fromRecord(*loaded, why)) << why;
        EXPECT_EQ(stores.progressArray.get("state"), 3);
        EXPECT_FALSE(file.lastLoadPassedOver());
        // The load finished the save: the files are as after a save that was not cut short.
        EXPECT_EQ(stateIn(main), 3);
        EXPECT_EQ(stateIn(file.backupPath()), 2);
        EXPECT_FALSE(files.exists(file.newPath()));
        core::SaveFile again(files, dir);
        again.load();
        EXPECT_EQ(again.lastLoad(), core::SaveFile::LoadResult::Loaded);
    }
    platform::setTraceEcho(true);
}

} // namespace

#endif
