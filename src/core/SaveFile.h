#pragma once

#include "core/amf/AmfValue.h"
#include "platform/Files.h"

#include <string>

namespace core {

// The desktop save file: one AMF 3 object at <user data>/Tolvane/Velmora/saveGame.sav,
// with the previous good record beside it as saveGame.sav.bak.
//
// A save never leaves the pair without a complete record: the new record is written in
// full and flushed to disk as saveGame.sav.new, then the current file becomes the backup
// and the new one takes its name, each step a single rename. A crash at any point leaves
// the previous record or the new one readable. A file that cannot be read is never
// written over: it is moved aside as saveGame.sav.broken-<n> (.bak.broken-<n> for the
// backup) and the debug trace names both files.
class SaveFile {
public:
    enum class LoadResult {
        Fresh,        // no usable record: the caller starts a new game
        Loaded,       // the main file
        LoadedBackup, // the main file was missing or unreadable; the backup was read
    };

    SaveFile(platform::Files& files, std::string userDataDir);

    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }

    // The saved record: the main file, else the backup, else null.
    amf::ObjectPtr load();
    LoadResult lastLoad() const { return lastLoad_; }

    // Encodes the record and makes it the main file; false (with a trace line) when it
    // could not, leaving the files as they were readable before.
    bool save(const amf::Object& record);
    // The same for bytes encoded already.
    bool saveBytes(const std::string& bytes);

private:
    // What is known of the main file, so a save knows whether it may become the backup.
    enum class MainState { Unknown, Good, Absent, Unreadable };

    amf::ObjectPtr readRecord(const std::string& file, MainState& state);
    bool keepAside(const std::string& file);
    bool writeNewMain(const std::string& bytes);

    platform::Files& files_;
    std::string path_;
    MainState main_ = MainState::Unknown;
    LoadResult lastLoad_ = LoadResult::Fresh;
};

} // namespace core
