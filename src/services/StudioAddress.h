#pragma once

#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace services {

// The web address of the studio's translation service, ending in "/": the command
// line's --translation-url, else "translationUrl" in the asset folder's config.json.
// Nothing (with a trace line saying why) when none is set or the address is not safe
// to use: it must be https, except plain http to this machine (127.0.0.1, localhost,
// [::1]), which local test servers speak.
std::optional<std::string> translationServiceAddress(const platform::Runtime& runtime);

// The address as given, checked: nothing (with `problem` set) unless it is usable.
std::optional<std::string> checkedServiceAddress(const std::string& address, std::string& problem);

} // namespace services
