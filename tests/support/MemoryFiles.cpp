/*
 * Every operation works on one sorted map from path to bytes, and the order of its keys is what
 * makes folder lookups possible. Changing calls test failWrites first, before touching anything.
 */
#include "MemoryFiles.h"

namespace testing_support {

std::optional<std::string> MemoryFiles::read(const std::string& path) const {
    auto it = files.find(path);
    if (it == files.end() || unreadable.count(path) != 0) return std::nullopt;
    return it->second;
}

bool MemoryFiles::write(const std::string& path, const std::string& bytes) {
    if (failWrites) return false;
    files[path] = bytes;
    return true;
}

bool MemoryFiles::replaceAtomically(const std::string& path, const std::string& bytes) {
    if (failWrites) return false;
    files[path] = bytes;
    ++atomicReplaces;
    return true;
}

bool MemoryFiles::exists(const std::string& path) const {
    if (path.empty()) return false;
    if (files.count(path) != 0) return true;
    // The added slash keeps "/a" from matching "/ab".
    std::string folder = path.back() == '/' ? path : path + '/';
    // The first key not below "/a/" is the only candidate needed: if any file lies under that
    // folder, such as "/a/b", this one does too.
    auto it = files.lower_bound(folder);
    return it != files.end() && it->first.compare(0, folder.size(), folder) == 0;
}

bool MemoryFiles::remove(const std::string& path) {
    if (failWrites) return false;
    return files.erase(path) != 0;
}

bool MemoryFiles::copy(const std::string& from, const std::string& to) {
    if (failWrites) return false;
    auto it = files.find(from);
    if (it == files.end()) return false;
    // Inserting into a std::map leaves the iterator valid, so the source can still be read here.
    files[to] = it->second;
    return true;
}

bool MemoryFiles::rename(const std::string& from, const std::string& to) {
    if (failWrites) return false;
    auto it = files.find(from);
    if (it == files.end()) return false;
    // The bytes are taken out before the erase destroys them, which also lets a file be renamed to
    // its own path.
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    if (unreadable.erase(from) != 0) unreadable.insert(to);
    return true;
}

} // namespace testing_support
