/*
 * Forwards the controller's language calls to a `Language` it does not own, and ties that
 * service's binding to its own lifetime: bound in the constructor, unbound in the destructor.
 */
#include "LanguageHooks.h"

#include "Language.h"
#include "platform/Trace.h"

namespace services {

LanguageHooks::LanguageHooks(Language& language, platform::Runtime& runtime) : language_(language) {
    language_.bind(runtime);
}

LanguageHooks::~LanguageHooks() {
    language_.unbind();
}

int LanguageHooks::detectLanguage() {
    language_.findLanguage();
    return language_.languageNum();
}

void LanguageHooks::setLanguage(int language) {
    // For example 20, the key slot, has no language entry and becomes 0.
    if (!languageInfo(language)) {
        platform::trace("translation: no language " + std::to_string(language) + ", using English");
        language = kEnglish;
    }
    language_.setLanguageNum(language);
}

void LanguageHooks::loadTable() {
    language_.loadTranslation();
}

void LanguageHooks::settleTable() {
    language_.settle();
}

bool LanguageHooks::tableReady() const {
    return language_.ready();
}

} // namespace services
