/*
 * Filesystem errors go into an error_code that is not examined, so a failure surfaces only when a
 * test uses the folder.
 */
#include "ScratchFolder.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& name) {
    static std::atomic<int> counter{0};
    std::error_code ec;
    // Process id and counter keep parallel runs and repeated names apart.
    path_ = fs::temp_directory_path(ec) /
            ("bimlow-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_, ec);
    fs::create_directories(path_, ec);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace testing_support
