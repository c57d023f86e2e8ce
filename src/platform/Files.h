#pragma once

#include <optional>
#include <string>

namespace platform {

// File access for saves and assets. Paths are plain file system paths.
class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Writes the file, creating missing folders; false on any failure.
    virtual bool write(const std::string& path, const std::string& bytes) = 0;
    // Writes to a temporary file beside `path`, flushes it to disk and renames it over
    // `path`, so a reader sees the old or the new content, never a mix.
    virtual bool replaceAtomically(const std::string& path, const std::string& bytes) = 0;
    virtual bool exists(const std::string& path) const = 0;
    virtual bool remove(const std::string& path) = 0;
    virtual bool copy(const std::string& from, const std::string& to) = 0;
    // Gives the file `from` the name `to` in one step, replacing a file already called
    // `to`; a reader sees the old file or the moved one under `to`, never a mix. Both
    // names are in the same folder.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
};

} // namespace platform
