/*
 * Runs the translation service through its loading paths against a fake web and files in memory,
 * and tells from the looked-up words, the list of requests and the trace which copy was used. A
 * test sets up the answer, the local file or the address, calls loadTranslation, and then polls
 * the fake web to deliver the answer. Binding again inside a test starts a new run, as a service
 * that is ready or has already asked sends no second request. The last two tests need no service:
 * they check the address rules and the command line option directly.
 */
#include "language_fixture.h"
#include "platform/Options.h"
#include "services/StudioAddress.h"

using services_test::Entry;
using services_test::translationXml;

namespace {

// The service adds the file name to the base address, and it is the same name as the local copy's.
const std::string kOnlineFile = "https://studio.example/translate/translate_xml_mr_bimlow.xml";
// The trace lines of a load where both copies fail, in order. Tests compare against parts of it:
// the first two alone mean the local copy stood in for the online one, and "check local" alone
// means the online answer arrived and the local copy was read as its base.
const std::vector<std::string> kFlow{"no connection to language", "check local",
                                     "no connection to language offline"};

struct LanguageLoadingTest : services_test::LanguageFixture {
    // Both tables hold the same key with different texts, so one checkWord("Start") tells which
    // copy won.
    const std::string onlineXml = translationXml({{"Start", {{"Master", "Start online"}}}});
    const std::string localXml = translationXml({{"Start", {{"Master", "Start local"}}}});

    void SetUp() override {
        LanguageFixture::SetUp();
        // Set after the base SetUp has bound the service: the address is looked up when loading
        // starts, not on binding, so a test can still change or clear it.
        runtime.options.translationUrl = kOnlineBase;
        files.files[kLocalCopy] = localXml;
    }
};

TEST_F(LanguageLoadingTest, TheOnlineCopyComesFirst) {
    http.answer("/translate/translate_xml_mr_bimlow.xml", onlineXml);
    language().loadTranslation();
    EXPECT_FALSE(language().ready()); // answers come between frames, never at once
    // Delivers the outcome of the pending request. With no answer set up, as in the next test, the
    // poll reports a failed connection instead.
    http.poll();
    EXPECT_TRUE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start online");
    EXPECT_EQ(http.requested(), std::vector<std::string>{kOnlineFile});
    EXPECT_EQ(tracedOf(kFlow), std::vector<std::string>{"check local"})
        << "the shipped copy is read to lay the answer over";

    language().loadTranslation(); // ready: nothing more is asked
    EXPECT_EQ(http.requested().size(), 1u);
}

TEST_F(LanguageLoadingTest, WithoutAConnectionTheLocalCopyIsRead) {
    language().loadTranslation();
    http.poll();
    EXPECT_TRUE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start local");
    // The third line is missing because the local copy could be read.
    EXPECT_EQ(tracedOf(kFlow), (std::vector<std::string>{kFlow[0], kFlow[1]}));
}

TEST_F(LanguageLoadingTest, WithoutEitherCopyTheNextTriggerReadsTheLocalCopyAgain) {
    files.files.clear();
    language().loadTranslation();
    http.poll();
    EXPECT_FALSE(language().ready());
    // Without a table checkWord gives back the key itself.
    EXPECT_EQ(language().checkWord("Start"), "Start");
    EXPECT_EQ(tracedOf(kFlow), kFlow);

    files.files[kLocalCopy] = localXml;
    // The failed request counts as this run's one request, so this call goes straight to the local
    // file, which exists by now.
    language().loadTranslation();
    http.poll();
    EXPECT_EQ(http.requested(), std::vector<std::string>{kOnlineFile}) << "asked once per run";
    EXPECT_EQ(language().checkWord("Start"), "Start local");
}

TEST_F(LanguageLoadingTest, AnAnswerThatIsNoTableFallsBackToTheLocalCopy) {
    struct Case {
        const char* what;
        std::string body;
    };
    // Each body arrives as a successful answer but is rejected as a table. The UTF-16 one passes
    // its length of 10 because it contains zero bytes: without the length the string would end at
    // the first of them. In the "not UTF-8" one, the byte E9 is followed by a plain letter, which
    // UTF-8 does not allow.
    const std::vector<Case> answers{
        {"cut short", "<language><TRANSLATION name=\"Start\">"},
        {"a login page", "<!DOCTYPE html><html><head><title>Sign in</title></head><body/></html>"},
        {"a table without entries", "<?xml version=\"1.0\"?><language></language>"},
        {"not UTF-8", "<language><TRANSLATION name=\"Start\"><Master>D\xe9part</Master>"
                      "</TRANSLATION></language>"},
        {"UTF-16", std::string("\xff\xfe<\0l\0/\0>\0", 10)},
        {"empty", ""},
    };
    for (const Case& c : answers) {
        SCOPED_TRACE(c.what);
        platform::clearTrace();
        // Without a new binding the table from the previous case would still be ready, and
        // loadTranslation would ask for nothing.
        language().bind(runtime);
        http.answer("translate_xml", c.body);
        language().loadTranslation();
        http.poll();
        EXPECT_TRUE(language().ready());
        EXPECT_EQ(language().checkWord("Start"), "Start local");
        EXPECT_TRUE(traced("translation: the online copy is not usable"));
        EXPECT_TRUE(traced("check local"));
    }
}

TEST_F(LanguageLoadingTest, TheOnlineTextsAreLaidOverTheShippedOnesTextByText) {
    files.files[kLocalCopy] = translationXml(
        {{"Start", {{"Master", "Start local"}, {"Dutch", "Begin"}, {"German", "Los"}}},
         {"Yes", {{"Master", "Yes"}, {"Dutch", "Ja"}}}});
    http.answer("translate_xml", translationXml({{"Start", {{"Dutch", "Ga"}, {"German", ""}}},
                                                 {"New", {{"Master", "Brand new"}}}}));
    language().loadTranslation();
    http.poll();
    ASSERT_TRUE(language().ready());
    language().setLanguageNum(4);
    EXPECT_EQ(language().checkWord("Start"), "Ga") << "the online text";
    EXPECT_EQ(language().checkWord("Yes"), "Ja") << "not in the answer: shipped";
    // The entry has only a Master text, so a lookup in Dutch (4) falls back to it.
    EXPECT_EQ(language().checkWord("New"), "Brand new") << "a key only the answer has";
    language().setLanguageNum(7);
    EXPECT_EQ(language().checkWord("Start"), "Los") << "an empty online text changes nothing";
    language().setLanguageNum(0);
    // The answer has a "Start" entry but no Master in it, so the shipped Master stays: entries are
    // merged by language, not replaced whole.
    EXPECT_EQ(language().checkWord("Start"), "Start local");
    // The two are the Dutch "Ga" and the Master "Brand new"; the empty German text is not counted.
    EXPECT_TRUE(traced("translation: 2 texts of the online copy are used"));
}

TEST_F(LanguageLoadingTest, AnAnswerWithoutTextsIsPassedOverWithATraceLine) {
    // Both bodies are accepted as tables but bring no text: one entry has neither key nor texts,
    // the other has only empty elements. They get their own trace line, unlike a table without
    // entries, which counts as not usable.
    for (const char* body : {"<language><TRANSLATION/></language>",
                             "<language><TRANSLATION name=\"Start\"><Dutch></Dutch>"
                             "<Master/></TRANSLATION></language>"}) {
        SCOPED_TRACE(body);
        language().bind(runtime);
        platform::clearTrace();
        http.answer("translate_xml", body);
        language().loadTranslation();
        http.poll();
        language().setLanguageNum(0);
        EXPECT_EQ(language().checkWord("Start"), "Start local");
        EXPECT_TRUE(
            traced("translation: the online copy holds no texts; the shipped copy is used"));
    }
}

TEST_F(LanguageLoadingTest, WithoutTheShippedCopyTheOnlineTableIsAllThereIs) {
    files.files.clear();
    http.answer("translate_xml", onlineXml);
    language().loadTranslation();
    http.poll();
    EXPECT_TRUE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start online");
}

TEST_F(LanguageLoadingTest, TheTableIsAskedForOncePerRun) {
    http.answer("translate_xml", onlineXml);
    language().loadTranslation();
    language().loadTranslation(); // another screen while the answer is on its way
    EXPECT_EQ(http.requested().size(), 1u);
    http.poll();
    for (int screen = 0; screen < 5; ++screen)
        language().loadTranslation();
    EXPECT_EQ(http.requested().size(), 1u);
    // Both copies have the one key "Start", so a size of 1 shows that neither the merge nor the
    // repeated calls added it twice.
    EXPECT_EQ(language().wordArray().size(), 1u);
    EXPECT_EQ(language().checkWord("Start"), "Start online");
}

TEST_F(LanguageLoadingTest, ATableNeededBeforeTheOnlineCopyCameIsTheLocalCopy) {
    http.answer("translate_xml", onlineXml);
    language().loadTranslation();
    // Settling ends the wait: it cancels the pending request and reads the local copy within the
    // call, without a poll.
    language().settle(); // the start screen is being built
    EXPECT_TRUE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start local");
    EXPECT_TRUE(traced("translation: the online copy did not come in time"));
    http.poll(); // the request was cancelled: nothing comes of it
    EXPECT_EQ(language().checkWord("Start"), "Start local");

    language().bind(runtime);
    http.answer("translate_xml", onlineXml);
    language().loadTranslation();
    http.poll();
    // Cleared right before settle, so that the empty trace below speaks for that call alone.
    platform::clearTrace();
    language().settle(); // in time: nothing to do
    EXPECT_EQ(language().checkWord("Start"), "Start online");
    EXPECT_TRUE(platform::traceLines().empty());
}

TEST_F(LanguageLoadingTest, AnAnswerThatNeverArrivesKeepsTheKeysAndIsCancelledOnUnbind) {
    language().loadTranslation();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(language().checkWord("Start"), "Start"); // no answer yet: frames go on
    // TearDown unbinds once more, so unbind has to accept a second call.
    language().unbind();
    http.poll(); // the request was cancelled: nothing calls back into the stopped service
    // No answer was set up, so a request still alive would have failed in the poll and traced "no
    // connection to language".
    EXPECT_TRUE(tracedOf(kFlow).empty());
    EXPECT_FALSE(language().ready());
}

TEST_F(LanguageLoadingTest, AnAnswerForAnEarlierBindingIsIgnored) {
    http.answer("translate_xml", onlineXml);
    language().loadTranslation();
    language().bind(runtime); // starts over; the old request is cancelled
    http.poll();
    // The answer was there to be delivered; had the old request survived the new binding, the
    // service would be ready now.
    EXPECT_FALSE(language().ready());
}

TEST_F(LanguageLoadingTest, WithoutAnAddressTheLocalCopyIsReadAtOnce) {
    runtime.options.translationUrl.clear();
    language().loadTranslation();
    // There is no poll in this test: with no request to wait for, the local copy is read inside
    // loadTranslation. The trace is the same as for a failed connection.
    EXPECT_TRUE(http.requested().empty());
    EXPECT_TRUE(language().ready());
    EXPECT_EQ(language().checkWord("Start"), "Start local");
    EXPECT_EQ(tracedOf(kFlow), (std::vector<std::string>{kFlow[0], kFlow[1]}));
}

TEST_F(LanguageLoadingTest, ThePlainWebIsRefusedExceptOnThisMachine) {
    runtime.options.translationUrl = "http://studio.example/translate/";
    language().loadTranslation();
    EXPECT_TRUE(http.requested().empty());
    EXPECT_TRUE(traced("translation service: plain http is refused, use https: "
                       "http://studio.example/translate/"));
    EXPECT_EQ(language().checkWord("Start"), "Start local");
}

TEST_F(LanguageLoadingTest, TheAddressComesFromTheCommandLineElseTheConfigFile) {
    runtime.options.translationUrl.clear();
    // The file opens with a comment line, which the reader has to accept, and the address lacks
    // its final slash, which is added before the file name.
    files.files[kConfig] =
        "// install settings\n{\"translationUrl\": \"https://cfg.example/translate\"}";
    language().loadTranslation();
    ASSERT_EQ(http.requested().size(), 1u);
    EXPECT_EQ(http.requested()[0], "https://cfg.example/translate/translate_xml_mr_bimlow.xml");

    language().bind(runtime);
    // The config file is still in place, so this shows that the command line wins over it.
    runtime.options.translationUrl = "https://cli.example/t/";
    language().loadTranslation();
    // The list of requests outlives a new binding, so the first one is still in it.
    ASSERT_EQ(http.requested().size(), 2u);
    EXPECT_EQ(http.requested()[1], "https://cli.example/t/translate_xml_mr_bimlow.xml");
}

TEST_F(LanguageLoadingTest, ABadConfigFileMeansNoAddress) {
    runtime.options.translationUrl.clear();
    for (const char* config :
         {"{not json", "[1, 2]", "{\"translationUrl\": 5}", "{}", "{\"translationUrl\": \"\"}"}) {
        // Needed for each config: once ready from the local copy, the service would not look at
        // the next address, and the checks would pass without testing it.
        language().bind(runtime);
        files.files[kConfig] = config;
        language().loadTranslation();
        EXPECT_TRUE(http.requested().empty()) << config;
        EXPECT_TRUE(language().ready()) << config; // from the local copy
    }
}

TEST(LanguageAddressTest, OnlySafeWebAddressesAreUsed) {
    struct Case {
        const char* address;
        const char* expected; // empty: refused
    };
    for (Case c : std::vector<Case>{
             {"https://studio.example/translate/", "https://studio.example/translate/"},
             {"HTTPS://studio.example/translate", "HTTPS://studio.example/translate/"},
             {"http://127.0.0.1:8080/translate/", "http://127.0.0.1:8080/translate/"},
             {"http://localhost/translate", "http://localhost/translate/"},
             {"http://[::1]:99/t/", "http://[::1]:99/t/"},
             {"http://studio.example/translate/", ""},
             {"http://127.0.0.1.evil.example/", ""},
             {"http://localhost@evil.example/", ""},
             {"ftp://studio.example/", ""},
             {"file:///etc/", ""},
             {"studio.example/translate/", ""},
             {"https:///translate/", ""},
             {"https://studio.example/a b/", ""}}) {
        std::string problem;
        std::optional<std::string> checked = services::checkedServiceAddress(c.address, problem);
        EXPECT_EQ(checked.value_or(""), c.expected) << c.address;
        // A refusal must give its reason, and an accepted address must leave the reason empty.
        EXPECT_EQ(problem.empty(), checked.has_value()) << c.address;
    }
}

TEST(LanguageOptionsTest, TheTranslationAddressIsACommandLineOption) {
    std::string error;
    const char* argv[] = {"bimlow", "--translation-url", "https://studio.example/translate/"};
    std::optional<platform::Options> options = platform::parseOptions(3, argv, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->translationUrl, "https://studio.example/translate/");
    // The option comes last with no value after it, which must fail the parse rather than read
    // past the given count of 2.
    const char* missing[] = {"bimlow", "--translation-url"};
    EXPECT_FALSE(platform::parseOptions(2, missing, error));
    EXPECT_NE(platform::usageText().find("--translation-url URL"), std::string::npos);
}

} // namespace
