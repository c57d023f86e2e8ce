#include "SoundLibrary.h"

#include "platform/Trace.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace services {

namespace {

constexpr const char* kCueList = "sounds/cues.json";

// The cue list is an asset on disk, beside the sound files the audio backend decodes.
std::optional<std::string> readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// The entry's sound file, or empty when it names none.
std::string fileOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return {};
    auto file = entry.find("file");
    if (file == entry.end() || !file->is_string()) return {};
    return file->get<std::string>();
}

} // namespace

bool SoundLibrary::load(const std::string& assetDir) {
    std::filesystem::path path = std::filesystem::path(assetDir) / kCueList;
    std::optional<std::string> text = readText(path);
    if (!text) {
        files_.clear();
        loaded_ = false;
        platform::trace("sounds: no cue list at " + path.string() + ", every cue is silent");
        return false;
    }
    return parse(*text, assetDir, path.string());
}

bool SoundLibrary::parse(std::string_view json, const std::string& assetDir,
                         const std::string& source) {
    files_.clear();
    loaded_ = false;
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        platform::trace("sounds: " + source + " is not a JSON object, every cue is silent");
        return false;
    }
    auto cues = doc.find("cues");
    if (cues == doc.end() || !cues->is_object()) {
        platform::trace("sounds: " + source + " has no \"cues\" object, every cue is silent");
        return false;
    }
    for (const auto& [cue, entry] : cues->items()) {
        std::string file = fileOf(entry);
        if (file.empty()) {
            platform::trace("sounds: cue " + cue + " in " + source + " names no file, skipped");
            continue;
        }
        files_[cue] = (std::filesystem::path(assetDir) / file).string();
    }
    loaded_ = true;
    return true;
}

std::optional<std::string> SoundLibrary::fileFor(const std::string& cue) const {
    auto it = files_.find(cue);
    if (it == files_.end()) return std::nullopt;
    // The build compresses its placeholders (.ogg) and writes a silent stand-in as .wav,
    // whichever the list names: a file missing under the listed name is looked for
    // under the other one.
    std::filesystem::path listed = it->second;
    std::error_code error;
    if (std::filesystem::exists(listed, error)) return it->second;
    if (listed.extension() == ".wav" || listed.extension() == ".ogg") {
        std::filesystem::path other = listed;
        other.replace_extension(listed.extension() == ".wav" ? ".ogg" : ".wav");
        if (std::filesystem::exists(other, error)) return other.string();
    }
    return it->second;
}

} // namespace services
