#include "SaveFile.h"

#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"

namespace core {

namespace {
constexpr int kMaxKeptAside = 1000;
}

SaveFile::SaveFile(platform::Files& files, std::string userDataDir) : files_(files) {
    while (!userDataDir.empty() && userDataDir.back() == '/')
        userDataDir.pop_back();
    path_ = userDataDir.empty() ? std::string() : userDataDir + "/";
    path_ += "Tolvane/Velmora/saveGame.sav";
}

amf::ObjectPtr SaveFile::load() {
    if (amf::ObjectPtr record = readRecord(path_, main_)) {
        lastLoad_ = LoadResult::Loaded;
        return record;
    }
    MainState backup = MainState::Unknown;
    if (amf::ObjectPtr record = readRecord(backupPath(), backup)) {
        platform::trace("save: read the backup " + backupPath());
        lastLoad_ = LoadResult::LoadedBackup;
        return record;
    }
    lastLoad_ = LoadResult::Fresh;
    return nullptr;
}

// The file's record, or null. Sets `state` to what the file is now: Good, Absent (never
// there, empty, or moved aside) or Unreadable (broken and still in place).
amf::ObjectPtr SaveFile::readRecord(const std::string& file, MainState& state) {
    std::optional<std::string> bytes = files_.read(file);
    if (!bytes || bytes->empty()) {
        state = MainState::Absent;
        return nullptr;
    }
    std::string error;
    std::optional<amf::Value> value = amf::decode(*bytes, &error);
    if (value) {
        if (auto* object = std::get_if<amf::ObjectPtr>(&*value); object && *object) {
            state = MainState::Good;
            return *object;
        }
        error = "it holds no record object";
        amf::releaseGraph(*value);
    }
    platform::trace("save: cannot read " + file + ": " + error);
    state = keepAside(file) ? MainState::Absent : MainState::Unreadable;
    return nullptr;
}

// Moves an unreadable file to the first free "<file>.broken-<n>".
bool SaveFile::keepAside(const std::string& file) {
    for (int n = 1; n <= kMaxKeptAside; ++n) {
        std::string aside = file + ".broken-" + std::to_string(n);
        if (files_.exists(aside)) continue;
        if (files_.rename(file, aside)) {
            platform::trace("save: kept " + file + " aside as " + aside);
            return true;
        }
        break;
    }
    platform::trace("save: cannot move " + file + " aside; it stays as it is");
    return false;
}

bool SaveFile::save(const amf::Object& record) {
    // A shallow copy: the members' arrays are shared, not copied.
    return saveBytes(amf::encode(std::make_shared<amf::Object>(record)));
}

bool SaveFile::saveBytes(const std::string& bytes) {
    if (main_ == MainState::Unknown) {
        // A save before any load: find out whether the current file may become the backup.
        if (amf::ObjectPtr current = readRecord(path_, main_)) {
            amf::Value graph = current;
            amf::releaseGraph(graph);
        }
    }
    if (main_ == MainState::Unreadable && !keepAside(path_)) {
        platform::trace("save: not saved, " + path_ + " would be lost");
        return false;
    }
    if (!writeNewMain(bytes)) return false;
    main_ = MainState::Good;
    return true;
}

bool SaveFile::writeNewMain(const std::string& bytes) {
    if (main_ != MainState::Good) {
        // Nothing worth keeping under the main name: the backup (if any) stays as it is.
        if (files_.replaceAtomically(path_, bytes)) return true;
        platform::trace("save: cannot write " + path_);
        return false;
    }
    const std::string fresh = path_ + ".new";
    if (!files_.replaceAtomically(fresh, bytes)) {
        platform::trace("save: cannot write " + fresh);
        return false;
    }
    if (!files_.rename(path_, backupPath()) && files_.exists(path_)) {
        platform::trace("save: cannot keep " + path_ + " as the backup; not saved");
        files_.remove(fresh);
        return false;
    }
    if (!files_.rename(fresh, path_)) {
        platform::trace("save: cannot rename " + fresh + " to " + path_ +
                        "; the backup holds the previous record");
        main_ = MainState::Absent;
        return false;
    }
    return true;
}

} // namespace core
