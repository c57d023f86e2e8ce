// The act card's label in the current language.
#include "StageShow.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/TxtHandler.h"

namespace engine::stage {

// Puts the act number where the language wants it: before the word in Korean, between two fixed
// characters in Japanese and Chinese, and after the word otherwise, so act 3 falls back to the
// word, a space and 3.
std::string actLabel(int act) {
    using services::Language;
    const std::string number = std::to_string(act);
    switch (Language::languageNum) {
    case services::kKorean:
        return number + " " + Language::checkWord("ACT");
    case services::kJapanese:
    case services::kChineseSimplified:
    case services::kChineseTraditional:
        return "\u7b2c" + number + "\u5e55"; // "第" N "幕"
    default:
        return Language::checkWord("ACT") + " " + number;
    }
}

void writeActLabel(platform::Clip& actTxt, int act) {
    if (platform::Clip* binnen = actTxt.child("binnen"))
        services::TxtHandler::fitTxt(*binnen, actLabel(act));
}

} // namespace engine::stage
