/*
 * Checks the language service without a network: XML goes in through processXML, and texts come
 * out through checkWord for the language number set before. The cases cover the order in which a
 * text is chosen, the cleaning and limits of the input, the rejection of unusable documents, and
 * the choice of language and font. Before a table is ready checkWord returns the key itself,
 * afterwards an unknown key gives an empty string. A ready table is not replaced by later input,
 * so a test that needs a second table binds again first.
 */
#include "language_fixture.h"
#include "platform/TextMarkup.h"
#include "services/LanguageHooks.h"

using services::kLanguageSlots;
using services::TranslationTable;
using services_test::Entry;
using services_test::translationXml;

namespace {

struct LanguageTest : services_test::LanguageFixture {
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
    // still run and may fail as well.
    void load(const std::vector<Entry>& entries) {
        ASSERT_TRUE(language().processXML(translationXml(entries)));
        ASSERT_TRUE(language().ready());
    }
    // The language stays set after the call, and later direct calls of checkWord use it.
    std::string wordIn(int number, const std::string& key) {
        language().setLanguageNum(number);
        return language().checkWord(key);
    }
};

TEST_F(LanguageTest, BeforeLoadingOnlyContinueIsTranslated) {
    struct Case {
        int language;
        const char* key;
        const char* expected;
    };
    // Dutch (4), 12 and 18 have a built-in text for this one key. The others return the key, and
    // so does "continue", because the match is case-sensitive.
    for (Case c : std::vector<Case>{{4, "Continue", "Doorgaan"},
                                    {6, "Continue", "Continue"},
                                    {0, "Continue", "Continue"},
                                    {15, "Continue", "Continue"},
                                    {21, "Continue", "Continue"},
                                    {12, "Continue", "続ける"},
                                    {18, "Continue", "繼續"},
                                    {4, "Start", "Start"},
                                    {4, "continue", "continue"},
                                    {0, "Start", "Start"}}) {
        EXPECT_EQ(wordIn(c.language, c.key), c.expected) << c.language << " " << c.key;
    }
    EXPECT_FALSE(language().ready());
}

TEST_F(LanguageTest, AfterLoadingContinueComesFromTheFileOnlyWithoutABuiltInText) {
    // The order is built-in text, then the file's text for the language, then its English one.
    // Dutch therefore keeps "Doorgaan" although the file says "Verder".
    load({{"Continue", {{"Master", "Go on"}, {"Dutch", "Verder"}, {"Polish", "Kontynuuj"}}}});
    EXPECT_EQ(wordIn(6, "Continue"), "Kontynuuj");
    EXPECT_EQ(wordIn(4, "Continue"), "Doorgaan");
    EXPECT_EQ(wordIn(0, "Continue"), "Go on");
    EXPECT_EQ(wordIn(15, "Continue"), "Go on"); // no Swedish element: the English text
}

TEST_F(LanguageTest, FirstEntryWithATextInTheLanguageWins) {
    // The search runs per language: Swedish skips the first entry, which has no Swedish text, and
    // takes "Hatt" from the second, while English stops at the first with "Hat".
    load({{"Hat", {{"Master", "Hat"}}},
          {"Hat", {{"Master", "Top hat"}, {"Swedish", "Hatt"}}},
          {"Hat", {{"Master", "Cap"}, {"Swedish", "Mössa"}}}});
    EXPECT_EQ(wordIn(15, "Hat"), "Hatt");
    EXPECT_EQ(wordIn(0, "Hat"), "Hat");
    EXPECT_EQ(wordIn(0, "hat"), ""); // keys are case-sensitive
}

TEST_F(LanguageTest, MissingAndEmptyLanguagesShowTheEnglishTextNeverTheKey) {
    // An empty element counts as a missing one, so French (3) shows "Exit" just as language 1
    // does, which has no element.
    load({{"sign", {{"Master", "Exit"}, {"German", "Ausgang"}, {"French", ""}}},
          {"bare", {{"Polish", "Tylko"}}}});
    EXPECT_EQ(wordIn(7, "sign"), "Ausgang");
    EXPECT_EQ(wordIn(1, "sign"), "Exit");
    EXPECT_EQ(wordIn(3, "sign"), "Exit");
    EXPECT_EQ(wordIn(6, "bare"), "Tylko");
    EXPECT_EQ(wordIn(0, "bare"), "") << "no English text to fall back on";
    EXPECT_EQ(wordIn(0, "absent"), "");
    EXPECT_EQ(wordIn(4, "absent"), "");
    // Two lookups of the same absent key, in different languages, leave a single line in the
    // trace.
    EXPECT_EQ(std::count(platform::traceLines().begin(), platform::traceLines().end(),
                         "translation: no text for \"absent\""),
              1)
        << "traced once";
    // 20 is the slot of the key, not a language; treating it as one would show "sign" instead of
    // "Exit".
    for (int odd : {20, 22, -1, 1000}) // no language: the English text
        EXPECT_EQ(wordIn(odd, "sign"), "Exit") << odd;
}

TEST_F(LanguageTest, ControlCharactersAreDroppedAndHugeTextsCutShort) {
    const std::string huge(1'000'000, 'w');
    // Four control characters go: 0, 1B, 7 and 85. The printable "[2J" after the escape character
    // stays, since characters are judged one by one.
    load({{"nul", {{"Master", "Be&#0;gin &#x1B;[2J&#7;now&#x85;!"}}},
          {"lines", {{"Master", "one&#10;two&#9;three"}}},
          {"huge", {{"Master", huge}}}});
    EXPECT_EQ(wordIn(0, "nul"), "Begin [2Jnow!");
    EXPECT_EQ(wordIn(0, "lines"), "one\ntwo\tthree") << "line breaks and tabs mean something";
    const std::string cut = wordIn(0, "huge");
    // The ellipsis is added after the permitted number of characters, so a shortened text is one
    // character longer than the limit.
    EXPECT_EQ(cut, std::string(TranslationTable::kMaxTextCharacters, 'w') + "\u2026");
}

TEST_F(LanguageTest, RowsHoldEveryLanguageInItsSlotAndTheKeyInSlot20) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const services::LanguageInfo& l : services::languages())
        all.emplace_back(std::string(l.element), "text" + std::to_string(l.number));
    // The elements arrive in descending order of their numbers, so filling the slots by position
    // would put the wrong text in them.
    std::reverse(all.begin(), all.end()); // the order of the elements means nothing
    all.emplace_back("Data", "Terms");
    load({{"Terms", all}});

    const std::vector<TranslationTable::Row>& rows = language().wordArray();
    ASSERT_EQ(rows.size(), 1u);
    for (int slot = 0; slot < kLanguageSlots; ++slot) {
        const auto& text = rows[0][static_cast<std::size_t>(slot)];
        // Stops at an empty slot, because the next line reads the text without a check.
        ASSERT_TRUE(text) << slot;
        EXPECT_EQ(*text, slot == 20 ? "Terms" : "text" + std::to_string(slot));
    }
}

TEST_F(LanguageTest, TextsAreDecodedAndNestedTextIsKept) {
    // translationXml puts these strings into the document unescaped, so the references are decoded
    // by the parser. The key is decoded too: it is written "m&amp;m" and looked up as "m&m".
    load({{"m&amp;m", {{"Master", "a &lt;b&gt; &amp; c"}, {"Russian", "&#x41F;&#x440;&#x438;"}}},
          {"cdata", {{"Master", "x<![CDATA[<BR>]]>y<i>z</i>"}}}});
    EXPECT_EQ(wordIn(0, "m&m"), "a <b> & c");
    EXPECT_EQ(wordIn(5, "m&m"), "При");
    // Character data, CDATA and the text of nested elements are joined in document order; the <i>
    // tags vanish, but the <BR> inside CDATA is text and stays.
    EXPECT_EQ(wordIn(0, "cdata"), "x<BR>yz");
}

TEST_F(LanguageTest, OnlyTheFirstThousandEntriesAreRead) {
    std::vector<Entry> entries;
    // Keys run from key0 to key1004, so key999 is the last one kept and the five from key1000 on
    // are dropped.
    for (int i = 0; i < 1005; ++i)
        entries.push_back({"key" + std::to_string(i), {{"Master", "text" + std::to_string(i)}}});
    load(entries);
    EXPECT_EQ(language().wordArray().size(), 1000u);
    EXPECT_EQ(language().checkWord("key999"), "text999");
    EXPECT_EQ(language().checkWord("key1000"), "");
    EXPECT_EQ(language().checkWord("key1004"), "");
    EXPECT_TRUE(traced("translation: 5 entries after the first 1000 are left out"));
}

TEST_F(LanguageTest, ADocumentWithoutEntriesIsNoTable) {
    EXPECT_FALSE(language().processXML("<html><body><p>Continue</p></body></html>"));
    EXPECT_FALSE(language().ready());
    EXPECT_TRUE(traced("translation: the file holds no entries"));
    // A table that is ready stays as it is, whatever arrives later.
    EXPECT_TRUE(language().processXML(translationXml({{"Continue", {{"Master", "Go"}}}})));
    // The return value says that a table is ready, not that this text was used: the call gives
    // true, yet "Go" stays.
    EXPECT_TRUE(language().processXML(translationXml({{"Continue", {{"Master", "Later"}}}})));
    EXPECT_EQ(wordIn(0, "Continue"), "Go");
}

TEST_F(LanguageTest, TextThatIsNotUtf8IsNoTable) {
    EXPECT_FALSE(language().processXML(
        "<language><TRANSLATION name=\"a\"><Master>\xc3</Master></TRANSLATION></language>"));
    EXPECT_FALSE(language().ready());
    // The offset counts from zero: 10 bytes for <language>, 22 for the TRANSLATION tag and 8 for
    // <Master> put the bad byte at 40. It opens a two-byte character, but "<" follows.
    EXPECT_TRUE(traced("translation: the file is not UTF-8 text (byte 40)"));
    // A byte order mark is UTF-8 too.
    EXPECT_TRUE(language().processXML(
        "\xef\xbb\xbf<language><TRANSLATION name=\"a\"><Master>\xc3\xa9</Master></TRANSLATION>"
        "</language>"));
    EXPECT_EQ(language().checkWord("a"), "\xc3\xa9");
}

TEST_F(LanguageTest, TextThatIsNotXmlLeavesTheTableNotReady) {
    // One service can take all these in turn, because a failed parse leaves it not ready and open
    // to the next text.
    for (const char* broken : {"", "not xml at all", "<language><TRANSLATION name=\"a\">",
                               "<a></b>", "<language><TRANSLATION name=\"x></language>"}) {
        EXPECT_FALSE(language().processXML(broken)) << broken;
        EXPECT_FALSE(language().ready());
    }
    EXPECT_TRUE(std::any_of(
        platform::traceLines().begin(), platform::traceLines().end(),
        [](const std::string& l) { return l.starts_with("translation: the file is not XML: "); }));
}

TEST_F(LanguageTest, ADocumentTypeDeclarationLoadsNothingFromOutside) {
    ASSERT_TRUE(language().processXML(
        "<!DOCTYPE language [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
        "<language><TRANSLATION name=\"a\"><Master>x</Master></TRANSLATION></language>"));
    EXPECT_EQ(language().checkWord("a"), "x");
    // A reference to the declared entity is not expanded: it stays as written.
    language().bind(runtime);
    // Without the bind before it, this call would return true and keep the earlier table with "x".
    ASSERT_TRUE(language().processXML(
        "<!DOCTYPE language [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
        "<language><TRANSLATION name=\"a\"><Master>&secret;</Master></TRANSLATION></language>"));
    EXPECT_EQ(language().checkWord("a"), "&secret;");
}

TEST_F(LanguageTest, TextsReachTheScreenAsTextAndTheMarkupTheFileAllows) {
    // Two decodings follow each other. "&lt;b&gt;" leaves the XML parser as a tag and makes the
    // text bold, while "&amp;lt;b&amp;gt;" leaves it as "&lt;b&gt;" and is shown as the characters
    // <b>.
    load({{"tags",
           {{"Master", "&lt;b&gt;bold&lt;/b&gt;&lt;br&gt;&lt;font size=\"90\"&gt;big"
                       "&lt;/font&gt; &amp;lt;b&amp;gt;"}}},
          {"entity", {{"Master", "caf&amp;eacute; &amp;nbsp;! R&amp;D"}}}});
    const platform::TextStyle bold{true, false}, plain{};
    EXPECT_EQ(platform::parseMarkup(language().checkWord("tags")),
              (std::vector<platform::MarkupLine>{{{"bold", bold}}, {{"big <b>", plain}}}));
    // An entity the markup parser does not know becomes the replacement character, while a lone
    // "&" as in "R&D" stays.
    EXPECT_EQ(platform::joinLines(platform::parseMarkup(language().checkWord("entity"))),
              "caf\uFFFD \uFFFD! R&D");

    // An entity the parser leaves unexpanded is never shown as raw "&name;".
    language().bind(runtime);
    ASSERT_TRUE(language().processXML(
        "<!DOCTYPE language [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
        "<language><TRANSLATION name=\"a\"><Master>&secret;</Master></TRANSLATION></language>"));
    EXPECT_EQ(platform::joinLines(platform::parseMarkup(language().checkWord("a"))), "\uFFFD");
}

TEST_F(LanguageTest, SystemLanguageCodesPickTheirLanguage) {
    struct Case {
        const char* code;
        int expected;
    };
    // Letter case and the choice of "-" or "_" do not matter. For Chinese the script decides
    // before the region: zh-Hant-CN gives 18 and zh-Hans-HK gives 2, and only without a script do
    // TW and HK lead to 18.
    for (Case c : std::vector<Case>{
             {"nl", 4},         {"nl-BE", 4},  {"pt-BR", 8},    {"pt_PT", 8},  {"es-419", 1},
             {"KO", 10},        {"ja-JP", 12}, {"zh-CN", 2},    {"zh", 2},     {"zh-Hans", 2},
             {"zh-SG", 2},      {"zh-TW", 18}, {"zh-Hant", 18}, {"zh-HK", 18}, {"zh-Hant-CN", 18},
             {"zh-Hans-HK", 2}, {"vi", 17},    {"tr", 13},      {"en-US", 7},  {"da", 7},
             {"sv-SE", 7},      {"uk", 7},     {"xx", 7},       {"", 7}}) {
        language().setLanguageNum(7); // a code the game does not list leaves this alone
        system.setLanguageCode(c.code);
        language().findLanguage();
        EXPECT_EQ(language().languageNum(), c.expected) << c.code;
    }
}

TEST_F(LanguageTest, FontsAndLeadingFollowTheLanguage) {
    const std::map<int, std::string> special{{2, "Lettertype2"},
                                             {6, "Lettertype1"},
                                             {10, "Lettertype10"},
                                             {12, "Lettertype12"},
                                             {18, "Lettertype2"}};
    for (int n = 0; n < kLanguageSlots; ++n) {
        auto it = special.find(n);
        std::string expected = it == special.end() ? "Lettertype0" : it->second;
        EXPECT_EQ(language().getFont(n), expected) << n;
        language().setLanguageNum(n);
        EXPECT_EQ(language().getFont(), expected) << n;
        // -1 stands for the current language, the same as no argument.
        EXPECT_EQ(language().getFont(-1), expected) << n;
        EXPECT_EQ(language().getLeading(), n == 12 ? 10 : 0) << n;
    }
    language().setLanguageNum(12);
    EXPECT_EQ(language().getFont(6), "Lettertype1");
    // Another number out of range gets the default font, not that of the current language, which
    // is 12 here.
    EXPECT_EQ(language().getFont(99), "Lettertype0");
}

TEST_F(LanguageTest, BindingAgainStartsOverInEnglishWithoutATable) {
    load({{"a", {{"Master", "x"}}}});
    language().setLanguageNum(4);
    language().bind(runtime);
    EXPECT_FALSE(language().ready());
    EXPECT_EQ(language().languageNum(), 0);
    EXPECT_EQ(language().checkWord("a"), "a");
    language().unbind();
    EXPECT_EQ(language().checkWord("a"), "a");
    // An unbound service refuses even a valid table.
    EXPECT_FALSE(language().processXML(translationXml({{"a", {{"Master", "x"}}}})));
    language().loadTranslation(); // traces, does nothing
    EXPECT_TRUE(http.requested().empty());
}

TEST_F(LanguageTest, ControllerHooksDetectSetAndLoad) {
    // The service starts without a runtime, yet the table is ready at the end, so working through
    // the hooks is what binds it.
    language().unbind();
    services::LanguageHooks hooks(language(), runtime);
    system.setLanguageCode("ko-KR");
    EXPECT_EQ(hooks.detectLanguage(), 10);
    EXPECT_EQ(language().languageNum(), 10);
    system.setLanguageCode("da");
    EXPECT_EQ(hooks.detectLanguage(), 10); // unchanged: Danish is chosen in the menu only
    hooks.setLanguage(11);
    EXPECT_EQ(language().languageNum(), 11);
    // An invalid number given to setLanguage falls back to English, unlike an unlisted system
    // code, which leaves the language as it was.
    for (int odd : {20, 22, -3}) {
        hooks.setLanguage(odd);
        EXPECT_EQ(language().languageNum(), 0) << odd;
    }
    files.files[kLocalCopy] = translationXml({{"a", {{"Master", "x"}}}});
    EXPECT_FALSE(hooks.tableReady());
    hooks.loadTable();
    // Checked straight after loadTable without a poll, so the local copy must be read within that
    // call.
    EXPECT_TRUE(hooks.tableReady());
}

} // namespace
