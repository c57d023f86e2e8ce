#pragma once

#include "platform/fs/DiskFiles.h"

namespace platform {

// Files in the browser: emscripten's in-memory file system, with the save folder
// mounted on the page's IndexedDB (see web/shell/pre.js). Every change asks the page to
// copy the changed files to IndexedDB; the copies of one turn go in one transaction,
// after it, so a record written safely (a temporary file renamed over the old one) is
// stored whole or not at all.
class BrowserFiles : public DiskFiles {
public:
    bool write(const std::string& path, const std::string& bytes) override;
    bool replaceAtomically(const std::string& path, const std::string& bytes) override;
    bool remove(const std::string& path) override;
    bool copy(const std::string& from, const std::string& to) override;
    bool rename(const std::string& from, const std::string& to) override;
};

// Asks the page to copy the saves to IndexedDB soon (once for many asks).
void syncBrowserStorage();

} // namespace platform
