/*
 * Judges a redirect by the scheme and host of both addresses, as libcurl's own URL parser reads
 * them. Both are parsed and lowercased first, and one that cannot be read means refusal. An https
 * target then passes whatever the source, while plain http passes only between two local
 * addresses; a refusal fills `why`.
 */
#include "RedirectRule.h"

#include <curl/curl.h>
#include <memory>
#include <optional>

namespace platform {

namespace {

struct Address {
    std::string scheme; // lower case
    std::string host;   // lower case; IPv6 in brackets
};

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // curl allocates the text only on success, and it has to go back through `curl_free`.
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string out = text;
    curl_free(text);
    return lowered(std::move(out));
}

std::optional<Address> parse(const std::string& text) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::optional<std::string> scheme = part(url.get(), CURLUPART_SCHEME);
    std::optional<std::string> host = part(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    return Address{*scheme, *host};
}

bool onThisMachine(const std::string& host) {
    // Whole names are compared, so a host that merely begins with "localhost" does not match.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool plainLocal(const Address& a) {
    return a.scheme == "http" && onThisMachine(a.host);
}

} // namespace

bool redirectAllowed(const std::string& from, const std::string& to, std::string& why) {
    std::optional<Address> source = parse(from);
    std::optional<Address> target = parse(to);
    if (!source || !target) {
        why = "a redirect to an address that cannot be read: " + to;
        return false;
    }
    if (target->scheme == "https") return true;
    // The source is tested too: from https on localhost to http on localhost is refused.
    if (plainLocal(*target) && plainLocal(*source)) return true;
    why = "a redirect from " + source->scheme + " to " + to + " is refused: https only";
    return false;
}

} // namespace platform
