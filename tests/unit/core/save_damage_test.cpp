// Damaged save files on a real folder, as a table: the damage done after two saves
// (marker 1, now the backup, and marker 2, the main file), the record the next start
// must load, and the files there must be after its first save (marker 3). Nothing a
// player had may be written over or rotated into the backup.
#ifdef __linux__

#include "core/GameStores.h"
#include "core/SaveFile.h"
#include "core/SaveFileCheck.h"
#include "core/amf/Amf3Reader.h"
#include "core/amf/Amf3Writer.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace amf = core::amf;
namespace fs = std::filesystem;
using core::SaveFile;

namespace {

// The codes are negative so that they cannot be mistaken for the markers these tests save, which
// are 1, 2, 3 and 5.
constexpr int kFresh = -1;   // no record: a fresh game
constexpr int kKept = -2;    // the damaged thing, kept as it was
constexpr int kUnknown = -3; // a file that holds no record of the game

// 20 bytes: a record whose levelArray holds itself.
constexpr char kSelfHolding[] = "\x0a\x0b\x01\x15levelArray\x09\x03\x01\x09\x02\x01";

// A small record of the game's shape: an empty grid, no settings, one progress key.
amf::ObjectPtr markedRecord(int marker) {
    using amf::Value;
    amf::ObjectPtr record = amf::makeObject();
    // The grid may be empty but has to be there, because GameStores refuses a record without
    // levelArray. Cells that the record lacks read 0.
    record->members.emplace_back("levelArray", amf::makeArray());
    record->members.emplace_back("settingArray", amf::makeArray());
    record->members.emplace_back(
        "progressArray",
        amf::makeArray({Value{amf::makeArray({Value{std::string("marker")}, Value{marker}})}}));
    return record;
}

// The record's bytes as a build without the check value wrote them.
std::string uncheckedBytes(int marker) {
    // No check value follows the record here, unlike in mainBytesOf. A load has to accept such
    // bytes when the record is good, so damage in them has to show in the record itself.
    return amf::encode(markedRecord(marker));
}

// The record goes through fresh stores, so a marker comes back only if the game could read the
// record too. A refused record gives kUnknown, which equals no saved marker.
int markerOf(const amf::Object& record) {
    core::GameStores stores;
    std::string why;
    return stores.fromRecord(record, why) ? stores.progressArray.get("marker") : kUnknown;
}

// A struct, so that the table's functions, which get the fixture by reference, can reach its
// members. The order of the members matters: dir is taken from folder, and main from a short-lived
// SaveFile over files and dir, so each must be declared after what it uses.
struct SaveDamageTest : ::testing::Test {
    testing_support::ScratchFolder folder{"save-damage"};
    platform::DiskFiles files;
    std::string dir = folder.path().string();
    std::string main = SaveFile(files, dir).path();
    std::string damaged; // what the damage left at its place, to find it again aside

    void SetUp() override {
        platform::setTraceEcho(false);
        platform::clearTrace();
    }
    void TearDown() override { platform::setTraceEcho(true); }

    // Each call stands for a new start of the program that remembers nothing of earlier saves. The
    // usable check lets a load refuse a record that decodes and has a matching check value but
    // does not fit the stores.
    SaveFile saveFile() { return SaveFile(files, dir, &core::GameStores::usable); }

    // Damage written through here is remembered, so that filesNow can find it again under the name
    // it was moved to. Rows that leave no damaged bytes behind call files.write directly, and
    // damaged stays empty.
    void write(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(files.write(path, bytes));
        damaged = bytes;
    }
    std::string mainBytes() { return files.read(main).value_or(""); }
    static std::string mainBytesOf(int marker) {
        return core::savecheck::withCheck(amf::encode(markedRecord(marker)));
    }

    // The files of the save folder: name -> the marker of its record, kKept for the
    // damaged thing, kUnknown for anything else.
    std::map<std::string, int> filesNow() {
        std::map<std::string, int> found;
        // Subfolders are not entered, so a folder kept aside counts as one entry. A leftover .new
        // file would show up in the map too and fail the comparison.
        for (const auto& entry : fs::directory_iterator(fs::path(main).parent_path())) {
            const std::string name = entry.path().filename().string();
            // The size limit lets this work on the odd rows as well: a folder, a pipe or a file of
            // a gigabyte gives an outcome other than Read and counts as the kept thing, without
            // comparing bytes.
            platform::BoundedRead read =
                files.readAtMost(entry.path().string(), SaveFile::kMaxFileBytes);
            const std::string& bytes = read.bytes;
            int marker = kUnknown;
            // The second test matters for rows that remember no damage: without it an empty file
            // would equal the empty string and pass for something kept.
            if (read.outcome != platform::BoundedRead::Outcome::Read ||
                (bytes == damaged && !damaged.empty())) {
                marker = kKept;
            } else {
                // Decoding stops after the record, so the check value behind it is not in the way.
                // It is not verified here either.
                std::optional<amf::Value> value = amf::decode(bytes);
                if (auto* record = value ? std::get_if<amf::ObjectPtr>(&*value) : nullptr;
                    record && *record) {
                    marker = markerOf(**record);
                    amf::releaseGraph(*value);
                }
            }
            found[name] = marker;
        }
        return found;
    }
};

// One row of the table. The map after is compared as a whole, so a file that must be gone is
// simply not listed. A row sets told to false when the load has no unusable newer record to
// report, for example when the main file is missing or empty.
struct Damage {
    const char* what;
    std::function<void(SaveDamageTest&)> apply;
    int loads;
    std::map<std::string, int> after; // the files after the first save
    bool told = true;                 // the load says it passed over a newer record
};

// The bytes come by value, so the caller's string stays whole. The index has to lie inside it; a
// find without a match would give npos. Example: 'l' is 0x6c, and 0x6c ^ 0x20 is 0x4c, which is
// 'L'.
std::string flipByte(std::string bytes, std::size_t at, char mask) {
    bytes[at] = static_cast<char>(bytes[at] ^ mask);
    return bytes;
}

const std::vector<Damage>& damages() {
    using T = SaveDamageTest;
    const std::string sav = "saveGame.sav";
    static const std::vector<Damage> table{
        {"none", [](T&) {}, 2, {{sav, 3}, {sav + ".bak", 2}}, false},
        {"the main file cut short",
         [](T& t) {
             std::string bytes = t.mainBytes();
             t.write(t.main, bytes.substr(0, bytes.size() / 2));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"one flipped bit: levelArray became LevelArray",
         [](T& t) {
             std::string bytes = t.mainBytes();
             t.write(t.main, flipByte(bytes, bytes.find("levelArray"), 0x20));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"the same flip in a record written before check values",
         [](T& t) {
             // There is no check value to expose this flip. The load has to refuse the record
             // because it no longer has a member called levelArray.
             std::string bytes = uncheckedBytes(2);
             t.write(t.main, flipByte(bytes, bytes.find("levelArray"), 0x20));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"one flipped bit in a number: silent damage",
         [](T& t) {
             // The word has six letters, so +6 is the AMF 3 type byte of the number and +7 its
             // value. The flip turns 2 into 3: the record still decodes and still fits the stores,
             // now with marker 3, and just the check value gives it away.
             std::string bytes = t.mainBytes();
             t.write(t.main, flipByte(bytes, bytes.find("marker") + 7, 0x01));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a store of the wrong type",
         [](T& t) {
             amf::ObjectPtr record = markedRecord(2);
             for (auto& [name, value] : record->members)
                 if (name == "settingArray") value = 5;
             // The check value is computed over the changed record and agrees with it, so the
             // refusal has to come from the usable check. The next two rows rely on this as well.
             t.write(t.main, core::savecheck::withCheck(amf::encode(record)));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a record without its progress",
         [](T& t) {
             amf::ObjectPtr record = markedRecord(2);
             std::erase_if(record->members,
                           [](const auto& m) { return m.first == "progressArray"; });
             t.write(t.main, core::savecheck::withCheck(amf::encode(record)));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a progress pair that cannot be read",
         [](T& t) {
             using amf::Value;
             amf::ObjectPtr record = markedRecord(2);
             for (auto& [name, value] : record->members)
                 if (name == "progressArray")
                     value = amf::makeArray({Value{amf::makeArray({Value{7}, Value{2}})}});
             t.write(t.main, core::savecheck::withCheck(amf::encode(record)));
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"bytes after the check value",
         [](T& t) { t.write(t.main, t.mainBytes() + "tail"); },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a record that refers to itself",
         [](T& t) { t.write(t.main, std::string(kSelfHolding, sizeof kSelfHolding - 1)); },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a good record written before check values",
         [](T& t) { ASSERT_TRUE(t.files.write(t.main, uncheckedBytes(2))); },
         2,
         {{sav, 3}, {sav + ".bak", 2}},
         false},
        {"a folder in place of the main file",
         [](T& t) {
             ASSERT_TRUE(t.files.remove(t.main));
             // The subfolder makes this a folder that is not empty, which a plain remove could not
             // clear away. It has to be moved aside whole.
             fs::create_directories(t.main + "/inside");
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a pipe in place of the main file",
         [](T& t) {
             ASSERT_TRUE(t.files.remove(t.main));
             // Opening a pipe for reading normally waits for a writer, and none comes here. A load
             // that opened it that way would hang instead of falling back to the backup.
             ASSERT_EQ(::mkfifo(t.main.c_str(), 0600), 0);
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"a main file of a gigabyte",
         [](T& t) {
             ASSERT_TRUE(t.files.remove(t.main));
             // The file has to exist before resize_file can stretch it. It ends at 2^30 bytes, far
             // above the 16 MB a save may have.
             std::ofstream(t.main).close();
             fs::resize_file(t.main, std::uintmax_t{1} << 30); // sparse: costs no disk
         },
         1,
         {{sav, 3}, {sav + ".bak", 1}, {sav + ".broken-1", kKept}}},
        {"the main file gone",
         [](T& t) { ASSERT_TRUE(t.files.remove(t.main)); },
         1,
         {{sav, 3}, {sav + ".bak", 1}},
         false},
        {"an empty main file",
         [](T& t) { ASSERT_TRUE(t.files.write(t.main, "")); },
         1,
         {{sav, 3}, {sav + ".bak", 1}},
         false},
        {"both files broken",
         [](T& t) {
             // Both files get the same text, so the one remembered string lets filesNow recognise
             // each of them where it was kept.
             t.write(t.main, "not a record");
             ASSERT_TRUE(t.files.write(t.main + ".bak", "not a record"));
         },
         kFresh,
         {{sav, 3}, {sav + ".broken-1", kKept}, {sav + ".bak.broken-1", kKept}}},
        {"a save cut short between its renames",
         [](T& t) {
             // The rename replaces the backup of marker 1 with record 2, while .new holds the
             // finished record 5. The load has to prefer 5, and the next save makes 5 the backup,
             // so record 2 drops out.
             ASSERT_TRUE(t.files.rename(t.main, t.main + ".bak"));
             ASSERT_TRUE(t.files.write(t.main + ".new", t.mainBytesOf(5)));
         },
         5,
         {{sav, 3}, {sav + ".bak", 5}},
         false},
        {"a save cut short before its renames",
         [](T& t) { ASSERT_TRUE(t.files.write(t.main + ".new", t.mainBytesOf(5))); },
         5,
         {{sav, 3}, {sav + ".bak", 5}},
         false},
        {"a damaged new record beside a good main file",
         [](T& t) {
             // The cut .new file is the newest but cannot be used, so the load takes marker 2 and
             // says that it passed something over. The main file is good and becomes the backup as
             // usual.
             std::string bytes = t.mainBytesOf(5);
             t.write(t.main + ".new", bytes.substr(0, bytes.size() / 2));
         },
         2,
         {{sav, 3}, {sav + ".bak", 2}, {sav + ".new.broken-1", kKept}}},
    };
    return table;
}

TEST_F(SaveDamageTest, EachDamageLoadsTheNewestGoodRecordAndKeepsTheDamagedFile) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.what);
        // The rows share one fixture. Without this cleaning, files kept by an earlier row would
        // push the numbering on to .broken-2 or match the wrong damage.
        fs::remove_all(fs::path(main).parent_path());
        damaged.clear();
        {
            // This SaveFile is gone before the damage is done, so the next one knows just what the
            // files tell it.
            SaveFile first = saveFile();
            ASSERT_TRUE(first.save(*markedRecord(1)));
            ASSERT_TRUE(first.save(*markedRecord(2)));
        }
        damage.apply(*this);

        SaveFile file = saveFile();
        amf::ObjectPtr loaded = file.load();
        EXPECT_EQ(loaded ? markerOf(*loaded) : kFresh, damage.loads);
        EXPECT_EQ(file.lastLoadPassedOver(), damage.told);
        ASSERT_TRUE(file.save(*markedRecord(3)));
        EXPECT_EQ(filesNow(), damage.after);
        if (damage.told) {
            bool traced = false;
            for (const std::string& line : platform::traceLines())
                traced = traced || line.find("save: cannot use") != std::string::npos;
            EXPECT_TRUE(traced);
        }
        platform::clearTrace();
    }
}

// A save file that is a link to a file of the player's choosing is written through the
// link: the link stays, the file it leads to gets the record, and the backup lies beside it.
TEST_F(SaveDamageTest, ALinkedSaveFileIsWrittenThroughItsLink) {
    fs::remove_all(fs::path(main).parent_path());
    const fs::path elsewhere = folder.path() / "synced" / "mine.sav";
    fs::create_directories(elsewhere.parent_path());
    fs::create_directories(fs::path(main).parent_path());
    // A relative link is resolved from the folder it lies in, hence the path relative to that
    // folder. The target does not exist yet, so the first load meets a link that leads nowhere and
    // has to give a fresh game.
    fs::create_symlink(fs::relative(elsewhere, fs::path(main).parent_path()), main);
    for (int marker = 1; marker <= 3; ++marker) {
        SaveFile file = saveFile();
        amf::ObjectPtr loaded = file.load();
        EXPECT_EQ(loaded ? markerOf(*loaded) : kFresh, marker == 1 ? kFresh : marker - 1);
        ASSERT_TRUE(file.save(*markedRecord(marker)));
        EXPECT_TRUE(fs::is_symlink(main)) << "the link stays a link";
        EXPECT_EQ(files.read(elsewhere.string()), mainBytesOf(marker));
    }
    EXPECT_EQ(files.read(elsewhere.string() + ".bak"), mainBytesOf(2));
    EXPECT_FALSE(fs::exists(main + ".bak")) << "nothing beside the link";
}

// A record larger than a load reads is not written: the last good record stays.
TEST_F(SaveDamageTest, ARecordTooLargeToReadBackIsNeverWritten) {
    fs::remove_all(fs::path(main).parent_path());
    SaveFile file = saveFile();
    ASSERT_TRUE(file.save(*markedRecord(1)));
    amf::ObjectPtr huge = markedRecord(2);
    // The padding alone is as long as the limit, so the names and the other members push the
    // encoded record past it.
    huge->members.emplace_back("padding", std::string(SaveFile::kMaxFileBytes, 'x'));
    EXPECT_FALSE(file.save(*huge));
    EXPECT_EQ(mainBytes(), mainBytesOf(1));
    EXPECT_EQ(markerOf(*saveFile().load()), 1);
    bool traced = false;
    for (const std::string& line : platform::traceLines())
        traced = traced || line.find("save: not saved, the record is larger than 16 MB") == 0;
    EXPECT_TRUE(traced);
}

} // namespace

#endif
