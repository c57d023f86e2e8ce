/*
 * Holds the fixed list of languages and answers two questions about it: which entry has a given
 * number, and which number suits a system language code. For the second, the code is normalised,
 * cut to its primary part and compared with the list, while Chinese takes its own path by script
 * and region.
 */
#include "LanguageTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace services {

namespace {

// The number is not the index: Ukrainian is number 21 at index 20, so entries are searched by
// number. System codes other than the Chinese ones must be lower case without a region, or they
// would never match.
constexpr std::array<LanguageInfo, 21> kLanguages{{
    {0, "Master", "", "English", "Lettertype0", ""},
    {1, "Spanish", "es", "Español", "Lettertype0", "Continuar"},
    {2, "ChineseSimplified", "zh-CN", "简体中文", "Lettertype2", "继续"},
    {3, "French", "fr", "Français", "Lettertype0", "Continuer"},
    {4, "Dutch", "nl", "Nederlands", "Lettertype0", "Doorgaan"},
    {5, "Russian", "ru", "Русский", "Lettertype0", "Продолжить"},
    {6, "Polish", "pl", "Polski", "Lettertype1", ""},
    {7, "German", "de", "Deutsch", "Lettertype0", "Fortsetzen"},
    {8, "Portuguese", "pt", "Português", "Lettertype0", "Continuar"},
    {9, "Italian", "it", "Italiano", "Lettertype0", "Continua"},
    {10, "Korean", "ko", "한국어", "Lettertype10", "계속하기"},
    {11, "Danish", "", "Dansk", "Lettertype0", "Fortsæt"},
    {12, "Japanese", "ja", "日本語", "Lettertype12", "続ける"},
    {13, "Turkish", "tr", "Türkçe", "Lettertype0", "Devam et"},
    {14, "Czech", "", "Čeština", "Lettertype0", "Pokračovat"},
    {15, "Swedish", "", "Svenska", "Lettertype0", ""},
    {16, "Finnish", "", "Suomi", "Lettertype0", "Jatka"},
    {17, "Vietnamese", "vi", "Tiếng Việt", "Lettertype0", "Tiếp tục"},
    {18, "ChineseTraditional", "zh-TW", "繁體中文", "Lettertype2", "繼續"},
    {19, "Romanian", "", "Română", "Lettertype0", "Continuă"},
    {21, "Ukrainian", "", "Українська", "Lettertype0", ""},
}};

// Lower case with '-' between the parts; a POSIX locale's encoding and modifier
// ("zh_TW.UTF-8", "de_DE@euro") go, and so does the '#' of Android's script ("zh_TW_#Hant").
std::string normalised(std::string_view code) {
    // Without '.' or '@' the search gives npos and substr keeps the whole code. "zh_TW.UTF-8" ends
    // as "zh-tw", "zh_TW_#Hant" as "zh-tw-hant".
    std::string out(code.substr(0, code.find_first_of(".@")));
    std::erase(out, '#');
    for (char& c : out) {
        if (c == '_')
            c = '-';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Chinese comes as "zh", "zh-CN", "zh-Hans", "zh-Hant-HK", "zh-TW"...: the script
// decides when it is given, else the region.
int chineseFor(std::string_view code) {
    bool hasScript = false, traditional = false;
    std::size_t start = 0;
    // The last part ends at size, which puts start at size + 1 and stops the loop. A trailing '-'
    // gives one empty part, which matches nothing.
    while (start <= code.size()) {
        std::size_t end = std::min(code.find('-', start), code.size());
        std::string_view part = code.substr(start, end - start);
        // A script overrides a region on either side of it: in "zh-hans-hk" the region is skipped,
        // in "zh-tw-hans" the earlier true is set back to false.
        if (part == "hans" || part == "hant") {
            hasScript = true;
            traditional = part == "hant";
        } else if (!hasScript && (part == "tw" || part == "hk" || part == "mo")) {
            traditional = true;
        }
        start = end + 1;
    }
    return traditional ? kChineseTraditional : kChineseSimplified;
}

} // namespace

std::span<const LanguageInfo> languages() {
    return kLanguages;
}

const LanguageInfo* languageInfo(int number) {
    auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                           [number](const LanguageInfo& l) { return l.number == number; });
    return it == kLanguages.end() ? nullptr : &*it;
}

int languageForSystemCode(std::string_view code) {
    std::string lower = normalised(code);
    std::string_view primary = std::string_view(lower).substr(0, lower.find('-'));
    // Has to come before the loop: the primary part "zh" equals neither "zh-CN" nor "zh-TW".
    if (primary == "zh") return chineseFor(lower);
    // Entries without a code are passed over, otherwise an empty system code would select the
    // first of them. "pt-BR" is cut to "pt" and gives 8; "en" matches no entry and gives -1.
    for (const LanguageInfo& l : kLanguages)
        if (!l.systemCode.empty() && l.systemCode == primary) return l.number;
    return -1;
}

} // namespace services
