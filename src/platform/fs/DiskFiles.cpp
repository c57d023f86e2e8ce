/*
 * Reads, writes, moves and resolves files on disk, turning failures into return values and trace
 * lines. The whole-file reads all go through readAtMost, which checks what the path names before
 * opening it and counts the bytes again while reading. A plain write fills the target in place,
 * while replaceAtomically fills and flushes a temporary file, renames it over the target and then
 * flushes the folder, and that order is what protects the old contents. The system-specific parts
 * sit in the helpers at the top.
 */
#include "DiskFiles.h"

#include "platform/Trace.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

namespace fs = std::filesystem;

void traceFailure(const char* what, const std::string& path, const std::error_code& ec) {
    trace(std::string("files: cannot ") + what + " " + path + ": " + ec.message());
}

// Call this straight after the failing call, since a later library call may overwrite errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::FILE* openFile(const std::string& path, const char* mode) {
#ifdef _WIN32
    // Widening char by char is enough for the ASCII modes passed here, "rb" and "wb".
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(fs::path(path).c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool makeParentFolders(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    // A bare name such as "a.json" has no parent, so there is nothing to create.
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
        traceFailure("create the folder", parent.string(), ec);
        return false;
    }
    return true;
}

#ifdef _WIN32

// Writes the whole file and commits it to the disk.
std::error_code writeDurably(const std::string& path, const std::string& bytes) {
    int fd = -1;
    if (_wsopen_s(&fd, fs::path(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                  _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0)
        return lastError();
    std::error_code ec;
    std::size_t done = 0;
    while (!ec && done < bytes.size()) {
        // _write takes an unsigned int count and returns an int, so a piece is capped at 1 GiB: a
        // 3 GiB buffer takes at least three calls.
        unsigned int chunk =
            static_cast<unsigned int>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        int n = _write(fd, bytes.data() + done, chunk);
        if (n < 0)
            ec = lastError();
        else
            done += static_cast<std::size_t>(n);
    }
    if (!ec && _commit(fd) != 0) ec = lastError();
    // The close runs even after an error, so the descriptor is not leaked, and the first error is
    // the one kept.
    if (_close(fd) != 0 && !ec) ec = lastError();
    if (ec) _wunlink(fs::path(path).c_str());
    return ec;
}

void syncFolder(const std::string&) {} // NTFS journals the rename itself.

#else

std::error_code writeDurably(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return lastError();
    std::error_code ec;
    std::size_t done = 0;
    while (!ec && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call changes nothing and is retried. A short write moves `done` on: if 4
        // of 10 bytes went out, the next call starts at byte 4 with 6 left.
        if (n < 0 && errno != EINTR)
            ec = lastError();
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the caller renames the file, or a power cut could leave
    // the new name on incomplete contents.
    if (!ec && ::fsync(fd) != 0) ec = lastError();
    if (::close(fd) != 0 && !ec) ec = lastError();
    if (ec) ::unlink(path.c_str());
    return ec;
}

// Makes the folder's new entry durable. Some file systems cannot sync a folder; the
// rename has happened anyway, so this only traces.
void syncFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // EINVAL is how a file system says it cannot sync a folder, so it is not traced.
    if (::fsync(fd) != 0 && errno != EINVAL)
        traceFailure("flush the folder", parent.string(), lastError());
    ::close(fd);
}

#endif

// Reads an open file to its end, or to one byte past `maxBytes` (then `tooLarge`).
bool readOpenFile(std::FILE* file, std::size_t maxBytes, std::string& bytes, bool& tooLarge) {
    char buffer[64 * 1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // The room left is found by subtraction, which cannot wrap even when the limit is the
        // largest size_t. With a limit of 100000 and 65536 bytes held, 34464 more fit and a larger
        // block ends the read.
        if (n > maxBytes - std::min(maxBytes, bytes.size())) {
            tooLarge = true;
            bytes.clear();
            return true;
        }
        bytes.append(buffer, n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    return std::ferror(file) == 0;
}

} // namespace

std::optional<std::string> readFileBytes(const std::string& path) {
    // The largest size_t stands for no limit. A missing file and an unreadable one both end as
    // nullopt here.
    BoundedRead result = DiskFiles().readAtMost(path, static_cast<std::size_t>(-1));
    if (result.outcome != BoundedRead::Outcome::Read) return std::nullopt;
    return std::move(result.bytes);
}

std::optional<std::string> DiskFiles::read(const std::string& path) const {
    return readFileBytes(path);
}

BoundedRead DiskFiles::readAtMost(const std::string& path, std::size_t maxBytes) const {
    using Outcome = BoundedRead::Outcome;
    BoundedRead result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file may also set `ec`, so this test has to come before the error test.
    if (status.type() == fs::file_type::not_found) return result;
    if (ec || status.type() != fs::file_type::regular) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    // An early way out only: if the size cannot be had, or the file grows afterwards, readOpenFile
    // still enforces the limit.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > maxBytes) {
        result.outcome = Outcome::TooLarge;
        return result;
    }
    std::FILE* file = openFile(path, "rb");
    if (!file) {
        traceFailure("open", path, lastError());
        result.outcome = Outcome::Unreadable;
        return result;
    }
    bool tooLarge = false;
    const bool read = readOpenFile(file, maxBytes, result.bytes, tooLarge);
    std::fclose(file);
    if (!read) {
        trace("files: cannot read " + path);
        result.bytes.clear();
        result.outcome = Outcome::Unreadable;
    } else {
        result.outcome = tooLarge ? Outcome::TooLarge : Outcome::Read;
    }
    return result;
}

bool DiskFiles::write(const std::string& path, const std::string& bytes) {
    if (!makeParentFolders(path)) return false;
    std::FILE* file = openFile(path, "wb");
    if (!file) {
        traceFailure("open", path, lastError());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose flushes the buffered bytes, so a full disk may show up only here. It stands before
    // `ok` so that it runs after a short write too.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) trace("files: cannot write " + path);
    return ok;
}

// The temporary file sits beside the target because a rename replaces in one step only within one
// file system. Until then the old file is untouched.
bool DiskFiles::replaceAtomically(const std::string& path, const std::string& bytes) {
    if (!makeParentFolders(path)) return false;
    // A failed write removes its own partial file; a failed rename leaves the
    // finished temporary file, which is removed here.
    std::string temporary = path + ".tmp";
    if (std::error_code ec = writeDurably(temporary, bytes)) {
        traceFailure("write", temporary, ec);
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        traceFailure("rename over", path, ec);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    syncFolder(path);
    return true;
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool DiskFiles::remove(const std::string& path) {
    std::error_code ec;
    // Removing a path that does not exist gives false without an error, so it leaves no trace
    // line.
    bool removed = fs::remove(path, ec);
    if (ec) traceFailure("remove", path, ec);
    return removed && !ec;
}

bool DiskFiles::copy(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) {
        trace("files: cannot copy " + from + ": no such file");
        return false;
    }
    if (!makeParentFolders(to)) return false;
    // Without overwrite_existing, a target that is already there would be an error.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        traceFailure("copy to", to, ec);
        return false;
    }
    return true;
}

// Unlike write and copy, this does not create the target's folder, so that must already exist.
bool DiskFiles::rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        traceFailure(("rename " + from + " to").c_str(), to, ec);
        return false;
    }
    syncFolder(to);
    return true;
}

std::string DiskFiles::resolved(const std::string& path) const {
    constexpr int kMaxLinks = 40;
    fs::path at = path;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        // A path that is no link comes back exactly as given; only a followed one is normalised. A
        // link whose target is missing yields the target's path.
        if (!fs::is_symlink(at, ec)) return hop == 0 ? path : at.lexically_normal().string();
        fs::path target = fs::read_symlink(at, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: "a/cur" pointing to "../b/x"
        // becomes "a/../b/x", returned as "b/x".
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    trace("files: cannot follow the links of " + path);
    return path;
}

} // namespace platform
