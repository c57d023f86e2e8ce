#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Runtime;
}

namespace services {

// The path of a file of the install: the runtime's asset folder joined with the name.
std::string installPath(const platform::Runtime& runtime, std::string_view fileName);

// A settings file of the install (JSON with comments) read as one object. Nothing, with a
// trace line that starts with `who`, when the file is missing, is not JSON or is not an
// object.
std::optional<nlohmann::json> readInstallObject(const platform::Runtime& runtime,
                                                std::string_view fileName, std::string_view who);

// A text setting of config.json; empty when the file or the key is missing (a value that
// is not a text gives a trace line).
std::string installSetting(const platform::Runtime& runtime, std::string_view key);

} // namespace services
