#pragma once

#include "platform/Files.h"

#include <map>
#include <set>
#include <string>

namespace testing_support {

// Files held in memory, keyed by their exact path. Folders exist implicitly: a path
// exists when it names a file or a folder that holds one. With `failWrites` every
// change fails and leaves the files as they were, like a full or read-only disk. A file
// named in `unreadable` is there but cannot be read, like one without read permission;
// the mark moves with it when it is renamed.
class MemoryFiles : public platform::Files {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    bool failWrites = false;
    int atomicReplaces = 0; // successful replaceAtomically calls

    std::optional<std::string> read(const std::string& path) const override;
    bool write(const std::string& path, const std::string& bytes) override;
    bool replaceAtomically(const std::string& path, const std::string& bytes) override;
    bool exists(const std::string& path) const override;
    bool remove(const std::string& path) override;
    bool copy(const std::string& from, const std::string& to) override;
    bool rename(const std::string& from, const std::string& to) override;
};

} // namespace testing_support
