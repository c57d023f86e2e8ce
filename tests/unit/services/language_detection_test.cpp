// The language of the first start, from the system's language code: every code of the
// language table, with the regions, scripts and spellings that systems report.
#include "language_fixture.h"
#include "services/LanguageTable.h"

namespace {

using services::languageForSystemCode;

constexpr int kNone = -1;

struct Case {
    const char* code;
    int language; // kNone: the game keeps the language it has
};

const std::vector<Case> kCases{
    // Each code of the table, alone and with regions.
    {"es", 1},
    {"es-ES", 1},
    {"es-MX", 1},
    {"es-419", 1},
    {"zh-CN", 2},
    {"zh", 2},
    {"zh-SG", 2},
    {"zh-Hans", 2},
    {"zh-Hans-HK", 2},
    {"fr", 3},
    {"fr-FR", 3},
    {"fr-CA", 3},
    {"nl", 4},
    {"nl-NL", 4},
    {"nl-BE", 4},
    {"ru", 5},
    {"ru-RU", 5},
    {"pl", 6},
    {"pl-PL", 6},
    {"de", 7},
    {"de-DE", 7},
    {"de-AT", 7},
    {"de-CH", 7},
    {"pt", 8},
    {"pt-BR", 8},
    {"pt-PT", 8},
    {"it", 9},
    {"it-IT", 9},
    {"ko", 10},
    {"ko-KR", 10},
    {"ja", 12},
    {"ja-JP", 12},
    {"tr", 13},
    {"tr-TR", 13},
    {"vi", 17},
    {"vi-VN", 17},
    {"zh-TW", 18},
    {"zh-HK", 18},
    {"zh-MO", 18},
    {"zh-Hant", 18},
    {"zh-Hant-TW", 18},
    {"zh-Hant-CN", 18},
    // Other spellings: capitals, underscores, POSIX locales with an encoding or a
    // modifier, Android's script suffix.
    {"ES_mx", 1},
    {"ZH-tw", 18},
    {"zh_CN", 2},
    {"zh_TW", 18},
    {"pt_BR.UTF-8", 8},
    {"zh_TW.UTF-8", 18},
    {"zh_TW.Big5", 18},
    {"zh_CN.GB18030", 2},
    {"de_DE@euro", 7},
    {"zh_TW_#Hant", 18},
    {"zh_CN_#Hans", 2},
    {"zh_HK_#Hans", 2},
    // Languages the table selects by no code, and codes of no language of the game.
    {"en", kNone},
    {"en-US", kNone},
    {"en-GB", kNone},
    {"da", kNone},
    {"da-DK", kNone},
    {"cs-CZ", kNone},
    {"sv-SE", kNone},
    {"fi", kNone},
    {"ro-RO", kNone},
    {"uk-UA", kNone},
    {"nb-NO", kNone},
    {"ess", kNone},
    {"e", kNone},
    {"C", kNone},
    {"POSIX", kNone},
    {"", kNone},
};

TEST(LanguageDetectionTest, EachSystemCodePicksItsLanguage) {
    for (const Case& c : kCases)
        EXPECT_EQ(languageForSystemCode(c.code), c.language) << '"' << c.code << '"';
}

TEST(LanguageDetectionTest, EveryCodeOfTheTableIsInTheCases) {
    for (const services::LanguageInfo& l : services::languages()) {
        if (l.systemCode.empty()) continue;
        const bool listed = std::any_of(kCases.begin(), kCases.end(), [&](const Case& c) {
            return c.code == l.systemCode && c.language == l.number;
        });
        EXPECT_TRUE(listed) << l.systemCode;
    }
}

using FirstStartTest = services_test::LanguageFixture;

// The controller's first start: the system's code sets the language, or leaves it.
TEST_F(FirstStartTest, FindLanguageSetsTheLanguageOfTheSystemCode) {
    constexpr int kBefore = 11; // Danish: no code selects it
    for (const Case& c : kCases) {
        language().setLanguageNum(kBefore);
        system.setLanguageCode(c.code);
        language().findLanguage();
        EXPECT_EQ(language().languageNum(), c.language == kNone ? kBefore : c.language)
            << '"' << c.code << '"';
    }
}

} // namespace
