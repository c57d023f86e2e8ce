#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// What a read with a size limit found.
struct BoundedRead {
    enum class Outcome {
        Read,       // `bytes` holds the whole file
        Missing,    // nothing by that name
        Unreadable, // something is there (a folder, a pipe, a file without permission)
                    // but it cannot be read as a file
        TooLarge,   // a file larger than the limit; none of it was read
    };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
};

// File access for saves and assets. Paths are plain file system paths.
class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    // Reads a file of at most `maxBytes`, telling apart a missing file from one that is
    // there but cannot be read. This default reads through `read` and `exists`; a real
    // file system checks the size before it reads anything.
    virtual BoundedRead readAtMost(const std::string& path, std::size_t maxBytes) const {
        BoundedRead result;
        std::optional<std::string> bytes = read(path);
        if (!bytes) {
            result.outcome =
                exists(path) ? BoundedRead::Outcome::Unreadable : BoundedRead::Outcome::Missing;
        } else if (bytes->size() > maxBytes) {
            result.outcome = BoundedRead::Outcome::TooLarge;
        } else {
            result.outcome = BoundedRead::Outcome::Read;
            result.bytes = std::move(*bytes);
        }
        return result;
    }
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
    // The file a path stands for: the final target when the path is a symbolic link
    // (through links to links), else the path as given. Files without links say the path.
    virtual std::string resolved(const std::string& path) const { return path; }
};

} // namespace platform
