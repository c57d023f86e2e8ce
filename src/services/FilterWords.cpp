/*
 * Asks a validator over HTTP about a name and passes its yes or no to the owner's handler.
 * `checkWord` looks the address up anew on each call and puts the encoded name in the query; the
 * answer comes back through the request's callback, which passes it on only while the object still
 * lives. Without an address or a usable answer the handler is not called.
 */
#include "FilterWords.h"

#include "InstallFile.h"
#include "StudioAddress.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"

namespace services {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// The body must match exactly: "True" or "true" with a line break calls no handler and leaves no
// trace.
void applyAnswer(const platform::HttpResult& result, const FilterWords::Verdict& verdict) {
    if (!result.ok) {
        platform::trace("no online word found (" + result.error + ")");
        return;
    }
    if (result.body == "true") {
        verdict(true);
        platform::trace("name approved");
    } else if (result.body == "false") {
        verdict(false);
        platform::trace("name NOT approved");
    }
}

} // namespace

std::string FilterWords::percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and `c >> 4` would index
        // before the digits. As unsigned it gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> FilterWords::validatorAddress(const platform::Runtime& runtime) {
    std::string configured = installSetting(runtime, "nameCheckUrl");
    if (configured.empty()) {
        std::optional<std::string> service = translationServiceAddress(runtime);
        if (!service) {
            platform::trace("name check: no validator address, names stay unchecked");
            return std::nullopt;
        }
        return *service + "username_validator/";
    }
    std::string problem;
    // A configured address that fails the check yields nothing; the translation service is not
    // tried in its place.
    std::optional<std::string> checked = checkedServiceAddress(configured, problem);
    if (!checked) platform::trace("name check: " + problem);
    return checked;
}

void FilterWords::checkWord(const std::string& name) {
    std::optional<std::string> address = validatorAddress(runtime_);
    if (!address) return;
    std::weak_ptr<int> alive = alive_;
    runtime_.http.getLimited(*address + "?name=" + percentEncoded(name), kLimits,
                             [this, alive](const platform::HttpResult& result) {
                                 // `this` may already be gone here, so the captured weak pointer
                                 // is tested before `verdict_` is touched.
                                 if (!alive.expired()) applyAnswer(result, verdict_);
                             });
}

} // namespace services
