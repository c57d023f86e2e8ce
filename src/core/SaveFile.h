#pragma once

#include "core/amf/AmfValue.h"
#include "platform/Files.h"

#include <cstddef>
#include <functional>
#include <string>

namespace core {

// The desktop save file: one AMF 3 object at <user data>/Tolvane/Velmora/saveGame.sav,
// followed by a check value (SaveFileCheck.h), with the previous good record beside it
// as saveGame.sav.bak.
//
// A save never leaves the files without a complete record: the new record is written in
// full and flushed to disk as saveGame.sav.new, then the current file becomes the backup
// and the new one takes its name, each step a single rename. A crash at any point leaves
// a complete record, and the newest complete one is read first: the .new file (a save
// cut short between its renames, which the load then finishes), the main file, the
// backup. A file that cannot be used is never written over nor made the backup: one
// that cannot be read, is larger than kMaxFileBytes, does not decode, fails its check,
// refers to itself or does not pass the `usable` test is moved aside as
// "<file>.broken-<n>", and the debug trace names both files.
class SaveFile {
public:
    // Files larger than this are kept aside unread (a record is about half a megabyte).
    static constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

    // Whether a decoded record can be used; when not, `why` says what is wrong.
    using Usable = std::function<bool(const amf::Object& record, std::string& why)>;

    enum class LoadResult {
        Fresh,        // no usable record: the caller starts a new game
        Loaded,       // the main file
        LoadedNew,    // the complete new record of a save cut short between its renames
        LoadedBackup, // the main file was missing or unusable; the backup was read
    };

    // Without `usable` every record object is accepted.
    SaveFile(platform::Files& files, std::string userDataDir, Usable usable = {});

    // The main file. When the save file is a symbolic link this is the file it leads to,
    // so the record is written through the link and the link stays as it is; the backup
    // and the new record lie beside that file.
    const std::string& path() const { return path_; }
    std::string backupPath() const { return path_ + ".bak"; }
    std::string newPath() const { return path_ + ".new"; }

    // The newest usable record, or null.
    amf::ObjectPtr load();
    LoadResult lastLoad() const { return lastLoad_; }
    // True when the last load had to pass over a newer file that could not be used: the
    // record it gave (if any) is older than the last one saved.
    bool lastLoadPassedOver() const { return passedOver_; }

    // Encodes the record, adds its check and makes it the main file. A record larger than
    // kMaxFileBytes, which the next load would not read, is not written (false). True when
    // the record is on disk (or is byte for byte the one written last, which is then not
    // written again); false, with a trace line, when it could not be written, leaving
    // the files as readable as before.
    bool save(const amf::Object& record);
    // The same for a value encoded already (without its check).
    bool saveBytes(const std::string& value);

private:
    // What is known of the main file, so a save knows whether it may become the backup.
    enum class FileState { Unknown, Good, Absent, Unreadable };

    struct Found {
        amf::ObjectPtr record; // null: nothing usable
        std::string bytes;     // the file's bytes when the record is usable
        FileState state = FileState::Absent;
        bool unusable = false; // something was there that could not be used
    };

    Found readFile(const std::string& file);
    std::string problemWith(const std::string& bytes, amf::ObjectPtr& record);
    void finishInterruptedSave(Found& fresh);
    void inspectMain();
    bool writeRecord(const std::string& bytes);
    bool keepAside(const std::string& file);

    platform::Files& files_;
    std::string named_; // the save file's own name below the user's data folder
    std::string path_;  // the file it stands for
    Usable usable_;
    FileState main_ = FileState::Unknown;
    std::string lastWritten_; // what the main file holds, when that is known
    LoadResult lastLoad_ = LoadResult::Fresh;
    bool passedOver_ = false;
};

} // namespace core
