/*
 * Covers two system services: RecordingSystem, which just stores links, language and the quit
 * flag, and SdlSystem, which takes language and data folder from the environment. Variables are
 * swapped through ScopedEnv objects in nested blocks, so different values are tried against the
 * same SdlSystem. The SdlSystem link test uses addresses that are refused, so nothing is opened.
 */
#include "platform/Trace.h"
#include "platform/headless/RecordingSystem.h"
#include "platform/sdl/SdlSystem.h"
#include "support/ScopedEnv.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

using testing_support::ScopedEnv;

TEST(RecordingSystem, RecordsLinksAndQuittingWithoutActing) {
    RecordingSystem system("/tmp/saves", "fr");
    EXPECT_EQ(system.userDataDir(), "/tmp/saves");
    EXPECT_EQ(system.languageCode(), "fr");
    system.setLanguageCode("pt-BR");
    EXPECT_EQ(system.languageCode(), "pt-BR");
    EXPECT_EQ(system.version(), BIMLOW_VERSION);

    EXPECT_TRUE(system.openUrl("https://example.test/review"));
    EXPECT_EQ(system.openedUrls(), std::vector<std::string>{"https://example.test/review"});
    EXPECT_FALSE(system.quitRequested());
    system.quit();
    EXPECT_TRUE(system.quitRequested());
    system.clearQuit();
    EXPECT_FALSE(system.quitRequested());
}

TEST(SdlSystem, PosixLocaleNamesBecomeLanguageCodes) {
    // The encoding after "." and the modifier after "@" are cut off, "_" becomes "-", and the
    // language part is lowered while the region keeps its case, as in "EN_us" to "en-us". "C",
    // "POSIX", an empty name and a language with a digit give no code.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"fr", "fr"},
        {"pt_BR", "pt-BR"},
        {"sr_RS@latin", "sr-RS"},
        {"zh_TW.Big5", "zh-TW"},
        {"EN_us", "en-us"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"d3_DE", ""},
        {"ast_ES", "ast-ES"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(SdlSystem::codeFromPosixLocale(locale), code) << locale;
}

TEST(SdlSystem, LanguageFollowsTheEnvironment) {
    // These three take precedence over LANG in the usual locale lookup, so they are unset to let
    // the cases below depend on LANG alone.
    ScopedEnv language("LANGUAGE", std::nullopt);
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    SdlSystem system;
    {
        ScopedEnv lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(system.languageCode(), "de-DE");
    }
    {
        ScopedEnv lang("LANG", "C");
        // "C" yields no code, so the language falls back to English.
        EXPECT_EQ(system.languageCode(), "en");
    }
    {
        ScopedEnv lang("LANG", std::nullopt);
        EXPECT_EQ(system.languageCode(), "en");
    }
}

TEST(SdlSystem, OpensOnlyWebAndMailAddresses) {
    SdlSystem system;
    setTraceEcho(false);
    clearTrace();
    EXPECT_FALSE(system.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(system.openUrl("javascript:alert(1)"));
    EXPECT_FALSE(system.openUrl("https://"));
    EXPECT_FALSE(system.openUrl("; rm -rf ~"));
    // One trace line for each refused address.
    EXPECT_EQ(traceLines().size(), 4u);
    setTraceEcho(true);
}

TEST(SdlSystem, QuitVersionAndDataFolder) {
    SdlSystem system;
    EXPECT_FALSE(system.quitRequested());
    system.quit();
    EXPECT_TRUE(system.quitRequested());
    EXPECT_EQ(system.version(), BIMLOW_VERSION);
#if defined(__linux__)
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/player");
        EXPECT_EQ(system.userDataDir(), "/data/player");
    }
    {
        // The XDG convention accepts only absolute paths, so a relative value counts as unset and
        // the folder under HOME is used.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(system.userDataDir(), "/home/player/.local/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(system.userDataDir(), "/home/player/.local/share");
    }
#endif
}

} // namespace
