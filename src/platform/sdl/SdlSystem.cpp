/*
 * Answers the game's questions to the host: which language the user prefers, where saves and
 * settings belong, and whether a link may be opened. Language names from SDL and from the
 * environment both pass through `joinCode`, so they come out in one form. The folder methods try
 * the platform's sources in order and end at the current folder, so they never return an empty
 * path.
 */
#include "SdlSystem.h"

#include "platform/Trace.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

// The length alone turns away "C" and "POSIX". The cast matters because `std::isalpha` is
// undefined for negative char values.
bool isLanguage(std::string_view s) {
    return s.size() >= 2 && s.size() <= 3 && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c));
           });
}

// Digits are allowed, so an area code such as "419" passes.
bool isRegion(std::string_view s) {
    return !s.empty() && s.size() <= 4 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c));
    });
}

// "language" or "language-REGION"; empty when the language part is not one.
std::string joinCode(std::string_view language, std::string_view region) {
    if (!isLanguage(language)) return {};
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    // A region that does not qualify is dropped and the language kept. The region's case is left
    // as given: "DE" with "de" gives "de-de".
    if (isRegion(region)) {
        code += '-';
        code += region;
    }
    return code;
}

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool hasScheme(const std::string& url, std::string_view scheme) {
    // An address that is nothing but the scheme is refused too. Only the address is lowercased, so
    // `scheme` must be given in lower case.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
}

} // namespace

std::string SdlSystem::codeFromPosixLocale(std::string_view locale) {
    // Encoding and modifier go first: "sr_RS@latin" becomes "sr_RS", then "sr-RS". Only the first
    // separator splits, so "zh-Hant-TW" leaves the region "Hant-TW", which is too long, and gives
    // "zh".
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t split = locale.find_first_of("_-");
    if (split == std::string_view::npos) return joinCode(locale, {});
    return joinCode(locale.substr(0, split), locale.substr(split + 1));
}

std::string SdlSystem::languageCode() const {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string code;
        // SDL ends the list with an entry whose language is null; the country may be null in any
        // entry.
        for (SDL_Locale* l = locales; l->language && code.empty(); ++l)
            code = joinCode(l->language, l->country ? l->country : "");
        SDL_free(locales);
        if (!code.empty()) return code;
    }
    std::string fromLang = codeFromPosixLocale(environment("LANG"));
    return fromLang.empty() ? "en" : fromLang;
}

bool SdlSystem::openUrl(const std::string& url) {
    if (!hasScheme(url, "https://") && !hasScheme(url, "http://") && !hasScheme(url, "mailto:")) {
        trace("system: not opening " + url + ": only web and mail addresses are opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        trace("system: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

std::string SdlSystem::version() const {
    return BIMLOW_VERSION;
}

#if defined(_WIN32)
// The roaming application data folder, as SDL finds it for its preference path: the
// preference path of the game's own folder (Tolvane/Velmora, which the save file and
// the window settings add to this base themselves), less those two parts. SDL makes
// the folder. Empty when Windows names none.
namespace {
std::string roamingAppData() {
    char* pref = SDL_GetPrefPath("Tolvane", "Velmora");
    if (!pref) return {};
    std::filesystem::path path(pref);
    SDL_free(pref);
    // Without this step the first `parent_path` below would remove only the separator, and the
    // result would be one folder too deep.
    if (!path.has_filename()) path = path.parent_path(); // the trailing separator
    return path.parent_path().parent_path().string();
}
} // namespace
#endif

std::string SdlSystem::userDataDir() const {
#if defined(_WIN32)
    std::string base = roamingAppData();
    if (!base.empty()) return base;
#elif defined(__APPLE__)
    std::string home = environment("HOME");
    if (!home.empty()) return home + "/Library/Application Support";
#else
    // Relative values are to be ignored, as the XDG base directory rules say.
    std::string xdg = environment("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to the home folder.
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    std::string home = environment("HOME");
    if (!home.empty()) return home + "/.local/share";
#endif
    trace("system: no home folder known; saves go to the current folder");
    return ".";
}

} // namespace platform

namespace platform {

// Follows the same order as `userDataDir`; on Windows both return the same base.
std::string SdlSystem::userConfigDir() const {
#if defined(_WIN32)
    std::string base = roamingAppData();
    if (!base.empty()) return base;
#elif defined(__APPLE__)
    std::string home = environment("HOME");
    if (!home.empty()) return home + "/Library/Preferences";
#else
    std::string xdg = environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg;
    std::string home = environment("HOME");
    if (!home.empty()) return home + "/.config";
#endif
    trace("system: no home folder known; the window settings go to the current folder");
    return ".";
}

} // namespace platform
