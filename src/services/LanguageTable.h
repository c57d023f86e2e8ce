#pragma once

#include <span>
#include <string_view>

namespace services {

// Every entry row of the translation table has this many slots: one per language
// number, and slot 20, which is no language and holds the entry's key.
inline constexpr int kLanguageSlots = 22;
inline constexpr int kKeySlot = 20;

// Language numbers that other parts of the game name.
inline constexpr int kEnglish = 0;
inline constexpr int kChineseSimplified = 2;
inline constexpr int kDutch = 4;
inline constexpr int kPolish = 6;
inline constexpr int kKorean = 10;
inline constexpr int kJapanese = 12;
inline constexpr int kSwedish = 15;
inline constexpr int kChineseTraditional = 18;
inline constexpr int kUkrainian = 21;

// One language the game speaks.
struct LanguageInfo {
    int number;                    // its slot in an entry row
    std::string_view element;      // the XML element that holds its texts
    std::string_view systemCode;   // the system language that selects it; empty: none
    std::string_view label;        // its button in the pause menu's language list
    std::string_view font;         // the embedded font family it is drawn with
    std::string_view continueText; // the built-in text of "Continue"; empty: none
};

// The 21 languages in number order (20 is skipped).
std::span<const LanguageInfo> languages();
// The language with that number, or null (20 and numbers out of range).
const LanguageInfo* languageInfo(int number);
// The language a system language code selects ("en", "pt-BR", "zh-Hant", "zh_TW"),
// or -1 when the game does not pick one for it.
int languageForSystemCode(std::string_view code);

} // namespace services
