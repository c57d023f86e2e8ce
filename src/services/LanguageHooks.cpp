/*
 * Passes the controller's language calls on to the static Language service, whose binding lasts as
 * long as this object. The object holds no state of its own, so a second one would rebind the same
 * service and drop the first one's table.
 */
#include "LanguageHooks.h"

#include "Language.h"
#include "platform/Trace.h"

namespace services {

LanguageHooks::LanguageHooks(platform::Runtime& runtime) {
    Language::bind(runtime);
}

LanguageHooks::~LanguageHooks() {
    Language::unbind();
}

int LanguageHooks::detectLanguage() {
    Language::findLanguage();
    return Language::languageNum;
}

void LanguageHooks::setLanguage(int language) {
    // Checked here because languageNum itself takes any int: 20 or 99 would be stored and then
    // find no language.
    if (!languageInfo(language)) {
        platform::trace("translation: no language " + std::to_string(language) + ", using English");
        language = kEnglish;
    }
    Language::languageNum = language;
}

void LanguageHooks::loadTable() {
    Language::loadTranslation();
}

void LanguageHooks::settleTable() {
    Language::settle();
}

bool LanguageHooks::tableReady() const {
    return Language::ready();
}

} // namespace services
