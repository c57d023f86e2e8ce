// A clean quit saves first: a child process plays on real files with progress made
// since its last save, and is sent SIGTERM or SIGINT; the record on disk has it.
#ifdef __linux__

#include "core/GameApp.h"
#include "core/GameStores.h"
#include "core/SaveFile.h"
#include "platform/GameLoop.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "support/ScratchFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kProgress = "walkthrough_level7";

// A window that really waits, and tells the parent once the loop has turned a few times
// (the loop has taken over the quit signals by its first wait).
class WaitingWindow : public platform::LoopWindow, public platform::LoopClock {
public:
    static constexpr int kTurnsBeforeReady = 3;

    explicit WaitingWindow(int readyFd) : readyFd_(readyFd) {}
    void waitEvents(double seconds, platform::WindowEvents&) override {
        if (++turns_ >= kTurnsBeforeReady && readyFd_ >= 0) {
            char ready = 'r';
            ssize_t ignored = ::write(readyFd_, &ready, 1);
            (void)ignored;
            ::close(readyFd_);
            readyFd_ = -1;
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    int present(const platform::Clip&, const platform::Clip*) override { return 0; }
    double refreshRate() const override { return 60; }
    double now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

private:
    int readyFd_;
    int turns_ = 0;
};

// The child: the game on real files, a save without the progress, then the progress,
// then the loop until a signal ends it.
[[noreturn]] void playUntilSignalled(const std::string& folder, int readyFd) {
    platform::setTraceEcho(false);
    platform::Library library;
    if (!library.loadAssets(BIMLOW_ASSET_DIR).empty()) _exit(3);
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    platform::RecordingSystem system(folder);
    platform::Random random(1);
    platform::Runtime runtime(library, audio, http, files, system, random);
    runtime.options.headless = true;
    {
        core::GameApp game(runtime, core::GameApp::Setup{});
        game.base().saveToDisk();
        game.base().makeProgress(kProgress, 1);
        WaitingWindow window(readyFd);
        platform::GameLoop loop(runtime, game, window, window);
        loop.run();
    }
    _exit(0);
}

class QuitSave : public ::testing::TestWithParam<int> {};

TEST_P(QuitSave, ASignalledGameSavesItsProgressBeforeItEnds) {
    testing_support::ScratchFolder folder("quit-save");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        playUntilSignalled(folder.path().string(), pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeEnds[0], &ready, 1), 1) << "the child's game loop did not turn";
    ::close(pipeEnds[0]);
    ::kill(child, GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal killed the game instead of ending it";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    platform::DiskFiles files;
    core::SaveFile file(files, folder.path().string());
    core::amf::ObjectPtr record = file.load();
    ASSERT_TRUE(record);
    core::GameStores stores;
    std::string why;
    ASSERT_TRUE(stores.fromRecord(*record, why)) << why;
    EXPECT_EQ(stores.progressArray.get(kProgress), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSave, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& signal) {
                             return std::string(signal.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

} // namespace

#endif
