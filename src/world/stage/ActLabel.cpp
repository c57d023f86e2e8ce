// The act card's label in the current language.
#include "StageShow.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/TxtHandler.h"

namespace engine::stage {

// Word order depends on the language: act 2 puts the number before the word in Korean and after it
// by default.
std::string actLabel(const services::Language& language, int act) {
    const std::string number = std::to_string(act);
    switch (language.languageNum()) {
    case services::kKorean:
        return number + " " + language.checkWord("ACT");
    case services::kJapanese:
    // These three share one form, built here without the language table and without spaces: act 2
    // gives 第2幕.
    case services::kChineseSimplified:
    case services::kChineseTraditional:
        return "\u7b2c" + number + "\u5e55"; // "第" N "幕"
    default:
        return language.checkWord("ACT") + " " + number;
    }
}

void writeActLabel(const services::Language& language, platform::Clip& actTxt, int act) {
    // Without a binnen child the card is left as it is.
    if (platform::Clip* binnen = actTxt.child("binnen"))
        services::TxtHandler::fitTxt(language, *binnen, actLabel(language, act));
}

} // namespace engine::stage
