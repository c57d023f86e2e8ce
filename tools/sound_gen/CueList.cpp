/*
 * Loads the JSON cue list into Cue records and answers loudness and length questions from one
 * table of kinds. Reading fails as a whole when the file cannot be opened or has no "cues" object;
 * after that a broken cue or speaker adds a problem and is skipped while its neighbours are kept.
 * A cue's recipe is stored here as raw JSON, unchecked, and silentLength takes the parsed form as
 * an argument.
 */
#include "CueList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace sound_gen {

namespace {

using nlohmann::json;

struct KindDefaults {
    double length;   // seconds of a silent stand-in
    double loudness; // LUFS
};

// Doubles as the list of accepted kinds: readCueList refuses a cue whose kind has no entry. A new
// kind goes here and into that function's message.
const std::map<std::string, KindDefaults> kKinds = {
    {"effect", {0.3, -16}}, {"music", {10, -18}}, {"ambient", {10, -26}},
    {"radio", {2, -20}},    {"voice", {2, -18}},
};

void readSpeakers(const json& root, const std::string& path, SpeakerTable& into,
                  Problems& problems) {
    // The const operator[] must not be given a missing key, so absence is settled first; a list
    // without speakers is no problem.
    if (!root.contains("speakers")) return;
    if (!root["speakers"].is_object()) {
        problems.push_back(path + ": \"speakers\" must be an object");
        return;
    }
    for (auto it = root["speakers"].begin(); it != root["speakers"].end(); ++it) {
        const json& v = it.value();
        Speaker s;
        if (!v.is_object()) {
            problems.push_back(path + ": speaker " + it.key() + " must be an object");
            continue;
        }
        s.variant = v.value("variant", s.variant);
        // Out-of-range numbers are pulled in without a problem, so a pitch of 120 becomes 99; an
        // absent field keeps Speaker's default.
        s.pitch = std::clamp(v.value("pitch", s.pitch), 0, 99);
        s.speed = std::clamp(v.value("speed", s.speed), 80, 450);
        s.consonants = v.value("consonants", s.consonants);
        s.vowels = v.value("vowels", s.vowels);
        auto letters = [](const std::string& t) {
            return !t.empty() &&
                   std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        };
        if (!letters(s.consonants) || !letters(s.vowels) ||
            !std::all_of(s.variant.begin(), s.variant.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            problems.push_back(path + ": speaker " + it.key() +
                               ": variant, consonants and vowels are lower-case letters");
            continue;
        }
        // Replaces an entry of the same name already in the caller's table; a refused speaker
        // leaves such an entry as it was.
        into[it.key()] = s;
    }
}

} // namespace

std::optional<double> kindTarget(const std::string& kind) {
    auto it = kKinds.find(kind);
    if (it == kKinds.end()) return std::nullopt;
    return it->second.loudness;
}

double Cue::loudnessTarget() const {
    // The fallback serves cues built by hand, since readCueList lets no unknown kind through.
    return kindTarget(kind).value_or(-16);
}

double Cue::silentLength(const std::optional<Part>& recipe) const {
    // A length of zero or less counts as not given. The planned length includes delay and tail but
    // the raw "length" does not: 2 seconds with a tail of 1 give 3 from a parsed recipe and 2 from
    // an unusable one.
    if (length && *length > 0) return *length;
    if (recipe && recipe->plannedLength() > 0) return recipe->plannedLength();
    // An unusable recipe may still say how long its sound was meant to be.
    if (make.is_object() && make.contains("length") && make["length"].is_number() &&
        make["length"].get<double>() > 0)
        return make["length"].get<double>();
    auto it = kKinds.find(kind);
    return it != kKinds.end() ? it->second.length : 0.3;
}

bool usableCueFile(const std::string& file) {
    std::filesystem::path path(file);
    // Where a backslash is an ordinary character, "..\x.wav" would be a single path component and
    // slip past the ".." test below.
    if (file.empty() || path.is_absolute() || file.find('\\') != std::string::npos) return false;
    for (const std::filesystem::path& part : path)
        if (part == ".." || part == ".") return false;
    std::string extension = path.extension().string();
    // The comparison is case-sensitive, so ".WAV" is refused, and a file named just ".wav" has no
    // extension at all.
    return extension == ".wav" || extension == ".ogg";
}

std::optional<std::vector<Cue>> readCueList(const std::string& path, Problems& problems,
                                            SpeakerTable* speakers) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn a syntax error into a discarded value instead of an exception,
    // and allow comments in the file.
    json root = json::parse(text.str(), nullptr, false, true);
    if (root.is_discarded() || !root.is_object() || !root.contains("cues") ||
        !root["cues"].is_object()) {
        problems.push_back(path + ": not a cue list (a JSON object with a \"cues\" object)");
        return std::nullopt;
    }
    if (speakers) readSpeakers(root, path, *speakers, problems);
    std::vector<Cue> cues;
    // The JSON object keeps its keys sorted, so cues come out in name order, not in the order of
    // the file.
    for (auto it = root["cues"].begin(); it != root["cues"].end(); ++it) {
        const std::string where = path + ": " + it.key();
        const json& entry = it.value();
        if (!entry.is_object()) {
            problems.push_back(where + ": a cue must be an object");
            continue;
        }
        Cue cue;
        cue.name = it.key();
        // A field of the wrong type is left at its default. For "file" and "kind" the checks below
        // then refuse the cue; a mistyped "text" or "length" is dropped without a problem.
        if (entry.contains("file") && entry["file"].is_string())
            cue.file = entry["file"].get<std::string>();
        if (entry.contains("kind") && entry["kind"].is_string())
            cue.kind = entry["kind"].get<std::string>();
        if (entry.contains("text") && entry["text"].is_string())
            cue.text = entry["text"].get<std::string>();
        if (entry.contains("length") && entry["length"].is_number())
            cue.length = entry["length"].get<double>();
        if (entry.contains("make")) cue.make = entry["make"];
        if (!usableCueFile(cue.file)) {
            problems.push_back(where +
                               ": \"file\" must be a .wav or .ogg path below the asset "
                               "folder, such as \"sounds/" +
                               cue.name + ".wav\"");
            continue;
        }
        if (!kKinds.contains(cue.kind)) {
            problems.push_back(where + ": \"kind\" must be effect, music, ambient, radio or voice");
            continue;
        }
        cues.push_back(std::move(cue));
    }
    return cues;
}

} // namespace sound_gen
