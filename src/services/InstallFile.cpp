/*
 * Locates files in the install's asset folder and reads the JSON settings among them. Both public
 * readers go through `readObject`, which turns an unreadable file, broken JSON and a root that is
 * no object into the same empty result. Nothing is cached, so each call reads and parses the file
 * again.
 */
#include "InstallFile.h"

#include "platform/Runtime.h"
#include "platform/Trace.h"

namespace services {

namespace {

std::string prefixed(std::string_view who, const std::string& message) {
    return std::string(who) + ": " + message;
}

} // namespace

std::string installPath(const platform::Runtime& runtime, std::string_view fileName) {
    const std::string& assetDir = runtime.library.assetDir();
    // With no asset folder the bare name is used; a leading "/" would make it a path from the file
    // system's root.
    return assetDir.empty() ? std::string(fileName) : assetDir + "/" + std::string(fileName);
}

namespace {

// The one reader of the install's settings files. A missing file is traced only when the
// caller needs it.
std::optional<nlohmann::json> readObject(const platform::Runtime& runtime,
                                         std::string_view fileName, std::string_view who,
                                         bool traceMissing) {
    std::string path = installPath(runtime, fileName);
    std::optional<std::string> text = runtime.files.read(path);
    if (!text) {
        if (traceMissing) platform::trace(prefixed(who, "cannot read " + path));
        return std::nullopt;
    }
    // The arguments mean no callback, no exceptions, comments allowed: broken text gives a
    // discarded value, which the next test catches.
    nlohmann::json object = nlohmann::json::parse(*text, nullptr, false, true);
    if (object.is_discarded() || !object.is_object()) {
        platform::trace(prefixed(who, path + " is not a JSON object"));
        return std::nullopt;
    }
    return object;
}

} // namespace

std::optional<nlohmann::json> readInstallObject(const platform::Runtime& runtime,
                                                std::string_view fileName, std::string_view who) {
    return readObject(runtime, fileName, who, true);
}

// Every failure returns an empty text, so a caller cannot tell a missing key from one set to "".
std::string installSetting(const platform::Runtime& runtime, std::string_view key) {
    constexpr std::string_view kConfig = "config.json";
    std::optional<nlohmann::json> config = readObject(runtime, kConfig, "config", false);
    if (!config) return {};
    auto value = config->find(std::string(key));
    if (value == config->end()) return {};
    if (!value->is_string()) {
        platform::trace("config: " + std::string(key) + " in " + installPath(runtime, kConfig) +
                        " is not a text");
        return {};
    }
    return value->get<std::string>();
}

} // namespace services
