/*
 * Each change goes through DiskFiles first, and the page is asked to store it only when that call
 * returns true. The result goes back unchanged, so it does not tell whether the copy to IndexedDB
 * succeeded.
 */
#include "BrowserFiles.h"

#include <emscripten/emscripten.h>

namespace platform {

void syncBrowserStorage() {
    // The hook is optional: on a page that does not define it, this does nothing.
    EM_ASM({
        if (Module.bimlowSyncStorage) Module.bimlowSyncStorage();
    });
}

namespace {

bool synced(bool changed) {
    if (changed) syncBrowserStorage();
    return changed;
}

} // namespace

bool BrowserFiles::write(const std::string& path, const std::string& bytes) {
    return synced(DiskFiles::write(path, bytes));
}

bool BrowserFiles::replaceAtomically(const std::string& path, const std::string& bytes) {
    return synced(DiskFiles::replaceAtomically(path, bytes));
}

bool BrowserFiles::remove(const std::string& path) {
    return synced(DiskFiles::remove(path));
}

bool BrowserFiles::copy(const std::string& from, const std::string& to) {
    return synced(DiskFiles::copy(from, to));
}

bool BrowserFiles::rename(const std::string& from, const std::string& to) {
    return synced(DiskFiles::rename(from, to));
}

} // namespace platform
