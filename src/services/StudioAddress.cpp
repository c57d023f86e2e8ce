/*
 * Finds the configured address of the translation service and lets it through only in a form the
 * program accepts. The command line option or the install setting goes to checkedServiceAddress,
 * which tests scheme, host and spaces in turn; a refusal comes back as a reason that
 * translationServiceAddress traces.
 */
#include "StudioAddress.h"

#include "InstallFile.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"

#include <string_view>

namespace services {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string lowercase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The host of an address after its scheme: up to the first '/', '?', '#' or the port.
std::string hostOf(std::string_view rest) {
    // The path is cut off first, so an '@' or ':' in it cannot be taken for part of the host. What
    // stands before the last '@' is a user name: "localhost@Other:8080/x" gives "other".
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // An IPv6 host has colons of its own, so it ends at the bracket. Without a closing one, npos +
    // 1 is 0 and the host comes out empty, which the caller refuses.
    if (authority.starts_with("[")) return lowercase(authority.substr(0, authority.find(']') + 1));
    return lowercase(authority.substr(0, authority.find(':')));
}

std::string configuredAddress(const platform::Runtime& runtime) {
    if (!runtime.options.translationUrl.empty()) return runtime.options.translationUrl;
    return installSetting(runtime, "translationUrl");
}

} // namespace

std::optional<std::string> checkedServiceAddress(const std::string& address, std::string& problem) {
    std::string lower = lowercase(address);
    std::string host;
    if (lower.starts_with("https://")) {
        host = hostOf(std::string_view(address).substr(8));
    } else if (lower.starts_with("http://")) {
        host = hostOf(std::string_view(address).substr(7));
        // Compares the whole host, so a longer name that merely begins with "localhost" is
        // refused.
        if (host != "127.0.0.1" && host != "localhost" && host != "[::1]") {
            problem = "plain http is refused, use https: " + address;
            return std::nullopt;
        }
    } else {
        problem = "not a web address: " + address;
        return std::nullopt;
    }
    if (host.empty()) {
        problem = "no host in " + address;
        return std::nullopt;
    }
    if (address.find_first_of(" \t\r\n") != std::string::npos) {
        problem = "spaces in " + address;
        return std::nullopt;
    }
    return address.ends_with('/') ? address : address + "/";
}

std::optional<std::string> translationServiceAddress(const platform::Runtime& runtime) {
    std::string address = configuredAddress(runtime);
    if (address.empty()) {
        platform::trace("translation service: no address configured");
        return std::nullopt;
    }
    std::string problem;
    std::optional<std::string> checked = checkedServiceAddress(address, problem);
    if (!checked) platform::trace("translation service: " + problem);
    return checked;
}

} // namespace services
