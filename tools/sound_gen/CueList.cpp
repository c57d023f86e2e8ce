#include "CueList.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace sound_gen {

namespace {

using nlohmann::json;

struct KindDefaults {
    double length; // seconds
    double level;  // dB peak
};

// A kind added here also belongs in the message in readCueList that lists the kinds.
const std::map<std::string, KindDefaults> kKinds = {
    {"effect", {0.3, -3}}, {"music", {10, -6}}, {"ambient", {10, -12}},
    {"radio", {2, -9}},    {"voice", {2, -3}},
};

} // namespace

double Cue::level() const {
    if (make.is_object() && make.contains("level") && make["level"].is_number())
        return make["level"].get<double>();
    auto it = kKinds.find(kind);
    return it != kKinds.end() ? it->second.level : -3;
}

double Cue::silentLength(const std::optional<Part>& recipe) const {
    // A length of zero or less counts as not given. A recipe's planned length includes its delay
    // and tail, so a 2 second tone with a 1 second tail gives 3 seconds of silence.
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
    if (file.empty() || path.is_absolute() || file.find('\\') != std::string::npos) return false;
    // Whole path parts are compared, so "sounds/../a.wav" is refused while "a..b.wav" passes.
    for (const std::filesystem::path& part : path)
        if (part == ".." || part == ".") return false;
    std::string extension = path.extension().string();
    // The match is case-sensitive, so ".WAV" is refused.
    return extension == ".wav" || extension == ".ogg";
}

std::optional<std::vector<Cue>> readCueList(const std::string& path, Problems& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn off exceptions, so bad JSON comes back as a discarded value, and
    // let the list contain comments.
    json root = json::parse(text.str(), nullptr, false, true);
    if (root.is_discarded() || !root.is_object() || !root.contains("cues") ||
        !root["cues"].is_object()) {
        problems.push_back(path + ": not a cue list (a JSON object with a \"cues\" object)");
        return std::nullopt;
    }
    std::vector<Cue> cues;
    for (auto it = root["cues"].begin(); it != root["cues"].end(); ++it) {
        const std::string where = path + ": " + it.key();
        const json& entry = it.value();
        if (!entry.is_object()) {
            problems.push_back(where + ": a cue must be an object");
            continue;
        }
        Cue cue;
        cue.name = it.key();
        // A field of the wrong type is treated as missing. For "file" and "kind" that leaves an
        // empty string, which the checks below refuse.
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
