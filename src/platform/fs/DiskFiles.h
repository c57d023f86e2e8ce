#pragma once

#include "platform/Files.h"

namespace platform {

// The whole file, or nothing when it is not a regular file that can be read.
std::optional<std::string> readFileBytes(const std::string& path);

// Files on the real file system. Failures return false or nothing and leave a line in
// the debug trace; nothing throws. `remove` is true when a file was there and is gone.
class DiskFiles : public Files {
public:
    std::optional<std::string> read(const std::string& path) const override;
    // Looks at what the path names first: a folder, a pipe or a device is Unreadable
    // and never opened, and a file over the limit is TooLarge without a byte read.
    BoundedRead readAtMost(const std::string& path, std::size_t maxBytes) const override;
    bool write(const std::string& path, const std::string& bytes) override;
    // The temporary file is "<path>.tmp"; on POSIX systems the folder is flushed after
    // the rename too, so the new name survives a power cut.
    bool replaceAtomically(const std::string& path, const std::string& bytes) override;
    bool exists(const std::string& path) const override;
    bool remove(const std::string& path) override;
    bool copy(const std::string& from, const std::string& to) override;
    // The folder is flushed after the rename, as with replaceAtomically.
    bool rename(const std::string& from, const std::string& to) override;
    // Follows up to 40 links; a loop or a link that cannot be read gives the path itself.
    std::string resolved(const std::string& path) const override;
};

} // namespace platform
