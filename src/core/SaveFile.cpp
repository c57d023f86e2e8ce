#include "SaveFile.h"

#include "SaveFileCheck.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"

namespace core {

namespace {

constexpr int kMaxKeptAside = 1000;

void release(amf::ObjectPtr& record) {
    amf::Value graph = std::move(record);
    amf::releaseGraph(graph);
    record.reset();
}

std::string sizeLimitText() {
    return std::to_string(SaveFile::kMaxFileBytes >> 20) + " MB";
}

} // namespace

SaveFile::SaveFile(platform::Files& files, std::string userDataDir, Usable usable)
    : files_(files), usable_(std::move(usable)) {
    while (!userDataDir.empty() && userDataDir.back() == '/')
        userDataDir.pop_back();
    named_ = userDataDir.empty() ? std::string() : userDataDir + "/";
    named_ += "Tolvane/Velmora/saveGame.sav";
    path_ = files_.resolved(named_);
}

// --- loading ---

amf::ObjectPtr SaveFile::load() {
    path_ = files_.resolved(named_);
    if (path_ != named_) platform::trace("save: " + named_ + " is a link to " + path_);
    main_ = FileState::Unknown;
    lastWritten_.clear();
    Found fresh = readFile(newPath());
    passedOver_ = fresh.unusable;
    if (fresh.record) {
        finishInterruptedSave(fresh);
        lastLoad_ = LoadResult::LoadedNew;
        return fresh.record;
    }
    Found main = readFile(path_);
    passedOver_ = passedOver_ || main.unusable;
    main_ = main.state;
    if (main.record) {
        lastWritten_ = std::move(main.bytes);
        lastLoad_ = LoadResult::Loaded;
        return main.record;
    }
    Found backup = readFile(backupPath());
    passedOver_ = passedOver_ || backup.unusable;
    if (backup.record) {
        platform::trace("save: read the backup " + backupPath());
        lastLoad_ = LoadResult::LoadedBackup;
        return backup.record;
    }
    lastLoad_ = LoadResult::Fresh;
    return nullptr;
}

// The file's record when it is usable. Sets `state` to what the file is now: Good,
// Absent (never there, empty, or moved aside) or Unreadable (unusable and still there).
SaveFile::Found SaveFile::readFile(const std::string& file) {
    using Outcome = platform::BoundedRead::Outcome;
    Found found;
    platform::BoundedRead read = files_.readAtMost(file, kMaxFileBytes);
    std::string problem;
    switch (read.outcome) {
    case Outcome::Missing:
        return found;
    case Outcome::Unreadable:
        problem = "it cannot be opened or read as a file";
        break;
    case Outcome::TooLarge:
        problem = "it is larger than " + sizeLimitText() + "; it was not read";
        break;
    case Outcome::Read:
        if (read.bytes.empty()) return found; // nothing in it to keep
        problem = problemWith(read.bytes, found.record);
        break;
    }
    if (problem.empty()) {
        found.bytes = std::move(read.bytes);
        found.state = FileState::Good;
        return found;
    }
    platform::trace("save: cannot use " + file + ": " + problem);
    found.unusable = true;
    found.state = keepAside(file) ? FileState::Absent : FileState::Unreadable;
    return found;
}

// Why the bytes are no usable record (empty: they are one, and `record` holds it).
std::string SaveFile::problemWith(const std::string& bytes, amf::ObjectPtr& record) {
    std::string error;
    std::size_t used = 0;
    std::optional<amf::Value> value = amf::decode(bytes, &error, &used);
    if (!value) return error;
    if (auto* object = std::get_if<amf::ObjectPtr>(&*value); object && *object) record = *object;
    std::string problem, why;
    if (savecheck::verify(bytes, used) == savecheck::Verdict::Damaged) {
        problem = "its check value does not match its record: the file is damaged";
    } else if (!record) {
        problem = "it holds no record object";
    } else if (amf::holdsCycle(*value)) {
        problem = "its record refers to itself";
    } else if (usable_ && !usable_(*record, why)) {
        problem = "the record cannot be used" + (why.empty() ? std::string() : ": " + why);
    }
    if (!problem.empty()) {
        record.reset();
        amf::releaseGraph(*value);
    }
    return problem;
}

// The new record is complete, so the save that wrote it is done as it would have been:
// the main file (when usable) becomes the backup and the new record takes its name.
void SaveFile::finishInterruptedSave(Found& fresh) {
    platform::trace("save: a save was cut short; finishing it with " + newPath());
    Found main = readFile(path_);
    if (main.record) release(main.record);
    main_ = main.state;
    if (main_ == FileState::Unreadable) return; // the new record stays where it is
    if (main_ == FileState::Good && !files_.rename(path_, backupPath())) return;
    if (!files_.rename(newPath(), path_)) {
        main_ = FileState::Absent;
        return;
    }
    main_ = FileState::Good;
    lastWritten_ = std::move(fresh.bytes);
}

// Moves an unusable file to the first free "<file>.broken-<n>".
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

// --- saving ---

bool SaveFile::save(const amf::Object& record) {
    // A shallow copy: the members' arrays are shared, not copied.
    return saveBytes(amf::encode(std::make_shared<amf::Object>(record)));
}

bool SaveFile::saveBytes(const std::string& value) {
    return writeRecord(savecheck::withCheck(value));
}

// A save before any load: finds out whether the current main file may become the backup.
void SaveFile::inspectMain() {
    Found main = readFile(path_);
    if (main.record) release(main.record);
    main_ = main.state;
    lastWritten_ = std::move(main.bytes);
}

bool SaveFile::writeRecord(const std::string& bytes) {
    if (bytes.size() > kMaxFileBytes) {
        // The next start would keep such a file aside unread: the last record stays.
        platform::trace("save: not saved, the record is larger than " + sizeLimitText());
        return false;
    }
    if (main_ == FileState::Unknown) inspectMain();
    if (main_ == FileState::Good && bytes == lastWritten_ && files_.exists(path_))
        return true; // the main file holds this record already
    if (main_ == FileState::Unreadable) {
        if (!keepAside(path_)) {
            platform::trace("save: not saved, " + path_ + " would be lost");
            return false;
        }
        main_ = FileState::Absent;
    }
    const std::string fresh = newPath();
    if (!files_.replaceAtomically(fresh, bytes)) {
        platform::trace("save: cannot write " + fresh);
        return false;
    }
    // From here on the record is on disk: a rename that fails leaves it complete in the
    // new file, which the next load reads first and puts in place.
    if (main_ == FileState::Good && !files_.rename(path_, backupPath()) && files_.exists(path_)) {
        platform::trace("save: cannot keep " + path_ + " as the backup; the record stays in " +
                        fresh);
        lastWritten_.clear();
        return true;
    }
    if (!files_.rename(fresh, path_)) {
        platform::trace("save: cannot rename " + fresh + " to " + path_ + "; the record stays in " +
                        fresh);
        main_ = FileState::Absent;
        lastWritten_.clear();
        return true;
    }
    main_ = FileState::Good;
    lastWritten_ = bytes;
    return true;
}

} // namespace core
