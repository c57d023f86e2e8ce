// Every status or progress key that the game reads is written somewhere: a misspelt key
// would otherwise read 0 for ever, silently. The scan reads the sources under src/ and
// resolves a key given as a literal or as a named constant (`kFrameKey`, `keys::kAct`).
// Keys made up at run time ("lamp_on" + number) count as written for every key that
// starts with their fixed part.
#include "engine/wereld1Routes.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Keys that built views read and only views still to be built write. A view that comes
// to write one takes it off this list.
const std::set<std::string> kWrittenByViewsToCome = {};

struct Source {
    std::string path;
    std::string text; // comments taken out
};

// The text with its comments blanked out (string literals are kept as they are).
std::string withoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string::npos ? text.size() : close + 1;
            out.append(text, i, end - i);
            i = end - 1;
        } else if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size()) - 1;
            out += ' ';
        } else if (text.compare(i, 2, "/*") == 0) {
            i = std::min(text.find("*/", i), text.size() - 2) + 1;
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<Source> sources() {
    std::vector<Source> all;
    for (const auto& entry : fs::recursive_directory_iterator(BIMLOW_SOURCE_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        all.push_back({entry.path().string(), withoutComments(text.str())});
    }
    return all;
}

using Names = std::map<std::string, std::string>; // constant name -> key

Names constantsIn(const std::string& text) {
    static const std::regex constant(R"re(\b(k[A-Z]\w*)\s*=\s*"([^"]*)")re");
    Names names;
    for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
        names[(*it)[1]] = (*it)[2];
    return names;
}

struct Scan {
    std::map<std::string, std::string> reads; // key -> the file that reads it
    std::set<std::string> writes;
    std::set<std::string> writtenPrefixes;
    std::set<std::string> statusWrites; // by makeStatus and makeStatusArray only
    std::set<std::string> statusPrefixes;
};

bool wordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// How often `name` stands in the text as a word of its own.
std::size_t wordCount(const std::string& text, const std::string& name) {
    std::size_t n = 0;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if ((at == 0 || !wordChar(text[at - 1])) &&
            (after >= text.size() || !wordChar(text[after])))
            ++n;
    }
    return n;
}

// How often the constant `name` is read as a key.
std::size_t readCount(const std::string& text, const std::string& name) {
    std::size_t n = 0;
    for (const char* reader : {"getStatus(", "getStatusArray(", "getProgress("})
        n += wordCount(text, std::string(reader) + name + ")");
    return n;
}

// The scan of every source, or of those whose path contains `under`.
Scan scanSources(const std::string& under = {}) {
    const std::vector<Source> all = sources();
    Names everywhere; // constants of every file, for keys named across files
    for (const Source& source : all)
        for (const auto& [name, key] : constantsIn(source.text))
            everywhere.emplace(name, key);

    static const std::regex read(
        R"re(\b(?:getStatus|getStatusArray|getProgress)\(\s*(?:"([^"]*)"|(?:std::string\()?(?:\w+::)*(k[A-Z]\w*)\)?)\s*\))re");
    static const std::regex write(
        R"re(\b(?:makeStatus|makeStatusArray|makeProgress)\(\s*(?:"([^"]*)"|(?:std::string\()?(?:\w+::)*(k[A-Z]\w*)\)?)\s*([,)+]))re");
    Scan result;
    for (const Source& source : all) {
        if (source.path.find(under) == std::string::npos) continue;
        const Names local = constantsIn(source.text);
        const auto keyOf = [&](const std::smatch& m) -> std::string {
            if (m[1].matched) return m[1];
            const std::string name = m[2];
            if (auto it = local.find(name); it != local.end()) return it->second;
            if (auto it = everywhere.find(name); it != everywhere.end()) return it->second;
            return {}; // a constant the scan cannot see (a parameter, a table's field)
        };
        const std::string& text = source.text;
        for (std::sregex_iterator it(text.begin(), text.end(), read), end; it != end; ++it)
            if (const std::string key = keyOf(*it); !key.empty())
                result.reads.emplace(key, fs::path(source.path).filename().string());
        // A constant of this file that is also handed on (to a step that stores a frame
        // under it, say) is written through that step: it is one name, so it cannot be
        // misspelt between the two.
        for (const auto& [name, key] : local)
            if (wordCount(text, name) > readCount(text, name) + 1) result.writes.insert(key);
        for (std::sregex_iterator it(text.begin(), text.end(), write), end; it != end; ++it) {
            const std::string key = keyOf(*it);
            if (key.empty()) continue;
            const bool status = !it->str().starts_with("makeProgress");
            if ((*it)[3] == "+") {
                result.writtenPrefixes.insert(key);
                if (status) result.statusPrefixes.insert(key);
            } else {
                result.writes.insert(key);
                if (status) result.statusWrites.insert(key);
            }
        }
    }
    return result;
}

bool written(const Scan& s, const std::string& key) {
    if (s.writes.count(key)) return true;
    return std::any_of(s.writtenPrefixes.begin(), s.writtenPrefixes.end(),
                       [&](const std::string& prefix) { return key.starts_with(prefix); });
}

const Scan& scan() {
    static const Scan once = scanSources();
    return once;
}

TEST(StatusKeys, EveryKeyReadIsWrittenSomewhere) {
    const Scan& s = scan();
    ASSERT_FALSE(s.reads.empty()) << "the scan found no reads under " << BIMLOW_SOURCE_DIR;
    for (const auto& [key, file] : s.reads) {
        if (written(s, key) || kWrittenByViewsToCome.count(key)) continue;
        ADD_FAILURE() << '"' << key << "\" is read in " << file << " but never written";
    }
}

TEST(StatusKeys, TheListOfKeysToComeHoldsOnlyKeysNobodyWritesYet) {
    const Scan& s = scan();
    for (const std::string& key : kWrittenByViewsToCome) {
        EXPECT_TRUE(s.reads.count(key)) << '"' << key << "\" is no longer read: take it off";
        EXPECT_FALSE(written(s, key)) << '"' << key << "\" is written now: take it off";
    }
}

// The show's own course, which a fresh performance from the act selection keeps (the act
// to play, "bimlow_level", is set by the choice itself).
const std::set<std::string> kShowsCourse = {"bimlow_level", "bimlow_win", "cards_used",
                                            "first_level",  "last_level", "end_bimlow",
                                            "usb_in"};

bool cleared(const std::string& key, bool prefix) {
    using engine::routes::StatusReset;
    for (const StatusReset& reset : engine::routes::statusResets()) {
        if (reset.kind == StatusReset::Kind::numbered) {
            if (key.starts_with(reset.key)) return true;
        } else if (!prefix && key == reset.key) {
            return true;
        }
    }
    return false;
}

// A trick that stores something declares it among the statuses a fresh performance
// clears (`resets` in its declaration), so that every act plays afresh.
TEST(StatusKeys, AFreshPerformanceClearsEveryKeyTheTricksWrite) {
    const Scan stage = scanSources("/world/stage/");
    ASSERT_FALSE(stage.statusWrites.empty());
    for (const std::string& key : stage.statusWrites)
        if (!kShowsCourse.count(key)) {
            EXPECT_TRUE(cleared(key, false)) << '"' << key << "\" is not cleared by a reset";
        }
    for (const std::string& prefix : stage.statusPrefixes)
        EXPECT_TRUE(cleared(prefix, true)) << '"' << prefix << "\"... is not cleared by a reset";
}

} // namespace
