// The social row: seven round buttons in a fixed order, the fourth chosen by the
// language, each opening its channel through the link service.
#include "platform/Trace.h"
#include "popups_fixture.h"
#include "services/LanguageTable.h"
#include "services/urlClass.h"
#include "ui/ButtonMC.h"
#include "ui/SocialsMC.h"

using namespace popups_test;
using services::urlClass;
using ui::SocialsMC;

namespace {

class SocialsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        start();
        base().links().bind(&game().system);
        // Every channel gets an address that names its row.
        std::string links = R"({"socials": {)";
        // An index in this list is the link number a button carries: instagram is 3, bluesky 12.
        // The order has to match the service's rows, and kSocials may not pass the 13 names here,
        // or the loop reads beyond the array.
        const char* names[] = {"website", "facebook",   "x",      "instagram", "tiktok",
                               "discord", "weibo",      "vk",     "x_japan",   "x_korea",
                               "korea",   "newsletter", "bluesky"};
        for (int row = 0; row < urlClass::kSocials; ++row)
            links += std::string(row ? "," : "") + "\"" + names[row] +
                     "\": \"https://social.example/" + std::to_string(row) + "\"";
        base().links().loadText(links + "}}", "test links");
    }
    void TearDown() override {
        // The row was built on base(), so it goes before the base class takes the game down.
        strip.reset();
        MenuTest::TearDown();
    }

    // A second call replaces the row, so the reference from an earlier call is dead from then on.
    // The new row is built before the old one is destroyed.
    SocialsMC& show() {
        strip = std::make_unique<SocialsMC>(base());
        strip->clip()->x = 400;
        strip->clip()->y = 300;
        base().runningScreen->clip()->addChild(strip->clip());
        return *strip;
    }
    static std::vector<std::string> icons(const SocialsMC& s) {
        std::vector<std::string> out;
        for (const auto& b : s.buttons())
            out.push_back(b->stateName());
        return out;
    }
    // Throws when a button has no parameter or its first one is not an int, which fails the test.
    static int linkOf(const ui::ButtonMC& b) { return std::get<int>(b.parameters.at(0)); }
    const std::vector<std::string>& opened() const { return fixture->system.openedUrls(); }

    std::unique_ptr<SocialsMC> strip;
};

TEST_F(SocialsTest, SevenIconButtonsFiftyApartCentredOnTheRow) {
    SocialsMC& s = show();
    EXPECT_EQ(icons(s), (std::vector<std::string>{"instagram", "facebook", "bluesky", "twitter",
                                                  "tiktok", "discord", "newsletter"}));
    const std::vector<int> links = {3, 1, 12, 2, 4, 5, 11};
    for (int i = 0; i < SocialsMC::kButtons; ++i) {
        const ui::ButtonMC& b = *s.buttons()[static_cast<std::size_t>(i)];
        // The first button sits at -150, the fourth at 0 and the seventh at 150, so the row is
        // centred on its own origin.
        EXPECT_EQ(b.clip->x, 50 * i - 150) << "button " << i;
        EXPECT_EQ(b.uiterlijk, ui::ButtonMC::kBareIcon);
        EXPECT_TRUE(b.isIcon());
        EXPECT_EQ(linkOf(b), links[static_cast<std::size_t>(i)]) << "button " << i;
    }
}

TEST_F(SocialsTest, TheFourthButtonFollowsTheLanguage) {
    struct Case {
        int language;
        const char* icon;
        int link;
    };
    // Japanese and Korean keep the twitter icon but lead to links 8 and 9, so a check of the icon
    // alone would miss a wrong account.
    for (Case c : {Case{services::kEnglish, "twitter", 2}, Case{services::kDutch, "twitter", 2},
                   Case{services::kChineseSimplified, "weibo", 6},
                   Case{services::kChineseTraditional, "weibo", 6}, Case{5, "vk", 7},
                   Case{services::kJapanese, "twitter", 8}, Case{services::kKorean, "twitter", 9},
                   Case{services::kUkrainian, "twitter", 2}}) {
        language().setLanguageNum(c.language);
        SocialsMC& s = show();
        EXPECT_EQ(s.buttons()[3]->stateName(), c.icon) << "language " << c.language;
        EXPECT_EQ(linkOf(*s.buttons()[3]), c.link) << "language " << c.language;
    }
}

TEST_F(SocialsTest, EachButtonOpensItsChannel) {
    SocialsMC& s = show();
    // The row is tapped from left to right, so the opened addresses must come in button order.
    for (const auto& b : s.buttons())
        game().tap(at(*b->clip));
    EXPECT_EQ(opened(),
              (std::vector<std::string>{"https://social.example/3", "https://social.example/1",
                                        "https://social.example/12", "https://social.example/2",
                                        "https://social.example/4", "https://social.example/5",
                                        "https://social.example/11"}));
}

TEST_F(SocialsTest, SwitchingToJapaneseReplacesTheFourthButtonOnly) {
    SocialsMC& s = show();
    // The place is noted before the swap, since the button standing there is replaced by it; the
    // new one has to answer at the same spot.
    const platform::Point fourth = at(*s.buttons()[3]->clip);
    language().setLanguageNum(services::kJapanese);
    s.toggleSocials();
    ASSERT_EQ(s.buttons().size(), 7u) << "the row keeps seven buttons";
    EXPECT_EQ(s.clip()->numChildren(), 7) << "the old buttons are gone";
    EXPECT_EQ(icons(s)[3], "twitter");
    game().tap(fourth);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://social.example/8"})
        << "the Japanese account, opened once";
}

TEST_F(SocialsTest, AChannelWithoutAnAddressOpensNothing) {
    // Loading replaces the table from SetUp instead of adding to it: facebook had an address there
    // and has none now.
    base().links().loadText(R"({"socials": {"instagram": "https://social.example/3"}})",
                            "few links");
    SocialsMC& s = show();
    game().tap(at(*s.buttons()[1]->clip)); // facebook: not configured
    EXPECT_TRUE(opened().empty());
    const auto& trace = platform::traceLines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "links: no address to open"), trace.end());
}

TEST_F(SocialsTest, RemovingTheRowTakesItsButtonsAway) {
    SocialsMC& s = show();
    // remove() empties the button list, so the point is taken first. The tap on it then shows that
    // nothing is left listening where the button stood.
    const platform::Point first = at(*s.buttons()[0]->clip);
    s.remove();
    EXPECT_TRUE(s.buttons().empty());
    EXPECT_EQ(s.clip()->parent(), nullptr);
    game().tap(first);
    EXPECT_TRUE(opened().empty());
}

} // namespace
