/*
 * Locates and reads the settings files of the install. Both readers build their path with
 * installPath, then load and parse the file again on every call, as no parsed copy is kept here.
 * Bad JSON comes back as nothing or as an empty string, not as an exception.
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
    // With no asset folder the bare name is used; joining anyway would give "/config.json", a path
    // from the root.
    return assetDir.empty() ? std::string(fileName) : assetDir + "/" + std::string(fileName);
}

std::optional<nlohmann::json> readInstallObject(const platform::Runtime& runtime,
                                                std::string_view fileName, std::string_view who) {
    std::string path = installPath(runtime, fileName);
    std::optional<std::string> text = runtime.files.read(path);
    if (!text) {
        platform::trace(prefixed(who, "cannot read " + path));
        return std::nullopt;
    }
    // No callback, no exceptions, comments allowed: text that does not parse gives a discarded
    // value, which the next test catches.
    nlohmann::json object = nlohmann::json::parse(*text, nullptr, false, true);
    if (object.is_discarded() || !object.is_object()) {
        platform::trace(prefixed(who, path + " is not a JSON object"));
        return std::nullopt;
    }
    return object;
}

std::string installSetting(const platform::Runtime& runtime, std::string_view key) {
    std::string path = installPath(runtime, "config.json");
    std::optional<std::string> text = runtime.files.read(path);
    // Silent, unlike readInstallObject: the caller gets the same empty text as for a missing key.
    if (!text) return {};
    nlohmann::json config = nlohmann::json::parse(*text, nullptr, false, true);
    if (config.is_discarded() || !config.is_object()) {
        platform::trace("config: " + path + " is not a JSON object");
        return {};
    }
    auto value = config.find(std::string(key));
    if (value == config.end()) return {};
    if (!value->is_string()) {
        platform::trace("config: " + std::string(key) + " in " + path + " is not a text");
        return {};
    }
    return value->get<std::string>();
}

} // namespace services
