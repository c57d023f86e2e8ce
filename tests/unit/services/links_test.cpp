// The link service: the link tables read from the install, the store choice of the
// review and "More Tolvane" buttons, the way out to the browser; and the store review
// service of phones.
#include "core/NativeServices.h"
#include "platform/Trace.h"
#include "services/RatingHandler.h"
#include "services/urlClass.h"
#include "support/GameFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using services::urlClass;
using testing_support::GameFixture;

namespace {

// A file that cannot be opened gives an empty string, which loadText reports as broken instead of
// failing here.
std::string shippedLinks() {
    std::ifstream in(std::string(BIMLOW_ASSET_DIR) + "/links.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches a part of a line, so a check can leave out details such as a path. Older lines would
// match too, which is why SetUp clears the trace.
bool traced(const std::string& part) {
    for (const std::string& line : platform::traceLines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

struct LinksTest : ::testing::Test {
    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
    }
    void TearDown() override { platform::setTraceEcho(true); }

    urlClass links; // the game's links, as the program owns them
};

} // namespace

TEST_F(LinksTest, TheShippedTablesFillEveryRowWithAnHttpsAddress) {
    links.loadText(shippedLinks(), "links.json");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(platform::traceLines().empty()) << platform::traceLines().front();
    for (int store = 0; store < urlClass::kStores; ++store) {
        EXPECT_TRUE(links.pageArray(store).starts_with("https://")) << store;
        EXPECT_TRUE(links.urlArray(store).starts_with("https://")) << store;
    }
    for (int n = 0; n < urlClass::kSocials; ++n)
        EXPECT_TRUE(links.socialArray(n).starts_with("https://")) << n;
    EXPECT_NE(links.pageArray(1).find("air.com.Tolvane.Velmora"), std::string::npos);
    EXPECT_NE(links.pageArray(2).find("5093318742"), std::string::npos);
    EXPECT_NE(links.socialArray(5).find("discord"), std::string::npos);
    EXPECT_NE(links.walkthrough(false), links.walkthrough(true));
    EXPECT_FALSE(links.fixedPage("nelvary").empty());
}

TEST_F(LinksTest, RowsOutOfRangeAreEmpty) {
    links.loadText(shippedLinks(), "links.json");
    // The store tables have the rows 0 to 4, so -1 and 5 are the nearest numbers outside. The
    // shipped file fills the real rows, which means that an empty result here comes from the
    // range.
    for (int row : {-1, 5, 99}) {
        EXPECT_EQ(links.pageArray(row), "") << row;
        EXPECT_EQ(links.urlArray(row), "") << row;
    }
    EXPECT_EQ(links.socialArray(-1), "");
    EXPECT_EQ(links.socialArray(13), "");
    EXPECT_EQ(links.fixedPage("no such page"), "");
}

TEST_F(LinksTest, AMissingOrBrokenFileLeavesEveryLinkEmpty) {
    GameFixture game; // its files are in memory: the asset folder has no links.json
    // Filled first, so that the empty row below proves that the failed load cleared the tables and
    // did not merely leave them untouched.
    links.loadText(shippedLinks(), "links.json");
    links.load(game.runtime);
    EXPECT_TRUE(traced("links: cannot read"));
    EXPECT_EQ(links.pageArray(0), "") << "a load starts from empty tables";

    // The last two are valid JSON, but an array and a number: the top level has to be an object.
    for (const char* text : {"", "{ not json", "[\"https://a.example/\"]", "42"}) {
        platform::clearTrace();
        links.loadText(text, "links.json");
        EXPECT_TRUE(traced("every link is empty")) << text;
        EXPECT_EQ(links.socialArray(0), "") << text;
    }
}

TEST_F(LinksTest, RowsThatAreNotHttpsAddressesStayEmpty) {
    // Each row is judged alone: four bad pages do not cost the good "app_store" row. The rows are
    // numbered steam 0, google_play 1, app_store 2, itch 3, gog 4. The comment inside the JSON is
    // accepted, and a value of the wrong type, such as 7, counts as no address.
    links.loadText(R"json({
      // a hand-edited file with mistakes
      "pages": {"steam": "http://store.tolvane.example/steam", "google_play": 7,
                "app_store": "https://store.tolvane.example/app", "itch": "file:///etc/passwd",
                "gog": "https:// spaced.example/"},
      "socials": "not a table",
      "walkthrough": "javascript:alert(1)"
    })json",
                   "test links");
    EXPECT_EQ(links.pageArray(0), "");
    EXPECT_EQ(links.pageArray(1), "");
    EXPECT_EQ(links.pageArray(2), "https://store.tolvane.example/app");
    EXPECT_EQ(links.pageArray(3), "");
    // The right scheme is not enough: the space after it makes the address invalid.
    EXPECT_EQ(links.pageArray(4), "");
    EXPECT_EQ(links.socialArray(1), "");
    EXPECT_EQ(links.walkthrough(false), "");
    EXPECT_TRUE(traced("pages.steam is not an https address"));
    EXPECT_TRUE(traced("no \"storeLists\" table"));
    EXPECT_TRUE(traced("\"socials\" is not an object"));
}

TEST_F(LinksTest, OpenUrlGoesThroughTheBoundBrowserOnly) {
    platform::RecordingSystem system("/save");
    // No browser is bound yet, so the address is traced and dropped; it is not kept for a later
    // bind, as the single opened address below shows.
    links.openUrl("https://www.tolvane.example/");
    EXPECT_TRUE(traced("links: no browser to open https://www.tolvane.example/"));

    links.bind(&system);
    links.openUrl("https://www.tolvane.example/");
    links.openUrl("");
    links.openUrl("file:///etc/passwd");
    // Starts like a valid address but contains spaces, so it must not reach the system either.
    links.openUrl("https://a.example/x; rm -rf ~");
    EXPECT_EQ(system.openedUrls(), std::vector<std::string>{"https://www.tolvane.example/"});
    EXPECT_TRUE(traced("links: no address to open"));
    EXPECT_TRUE(traced("not an https address, not opened: file:///etc/passwd"));
}

TEST_F(LinksTest, TheStoreNumberComesFromThePlatformOnPhonesAndTheStoreOnDesktops) {
    struct Case {
        int platform;
        int store; // -1: no "store" setting
        int expected;
    };
    // On platform 0 a store from 0 to 4 is used as it is, and 9, -5 or no setting gives 0.
    // Platforms 1 and 2 return their own number and ignore the store, so platform 1 with store 4
    // gives 1.
    for (const Case& c : {Case{0, -1, 0}, Case{0, 3, 3}, Case{0, 4, 4}, Case{0, 9, 0},
                          Case{0, -5, 0}, Case{1, -1, 1}, Case{1, 4, 1}, Case{2, 3, 2}}) {
        // A new game for each case keeps a "store" setting from reaching the next one, which may
        // need to have none.
        GameFixture game;
        core::BaseClass& main = game.start(c.platform);
        if (c.store != -1) main.makeSetting("store", c.store);
        EXPECT_EQ(urlClass::storeNumber(main.getSetting("platform"), main.getSetting("store")),
                  c.expected)
            << "platform " << c.platform << " store " << c.store;
    }
}

TEST_F(LinksTest, StoreButtonsOpenTheRowsOfThisBuildsStore) {
    links.loadText(shippedLinks(), "links.json");
    {
        GameFixture game;
        core::BaseClass& desktop = game.start(0);
        EXPECT_EQ(links.reviewPage(desktop.getSetting("platform"), desktop.getSetting("store")),
                  links.pageArray(0))
            << "Steam";
        EXPECT_EQ(links.moreGamesPage(desktop.getSetting("platform"), desktop.getSetting("store")),
                  links.urlArray(0))
            << "Steam";
    }
    {
        GameFixture game;
        core::BaseClass& android = game.start(1);
        // A store that would select row 4 on a desktop; the phone still has to open row 1.
        android.makeSetting("store", 4);
        EXPECT_EQ(links.reviewPage(android.getSetting("platform"), android.getSetting("store")),
                  links.pageArray(1))
            << "Google Play";
        EXPECT_EQ(links.moreGamesPage(android.getSetting("platform"), android.getSetting("store")),
                  links.urlArray(1))
            << "Google Play";
    }
}

TEST_F(LinksTest, TwoGamesInOneProcessKeepTheirOwnLinks) {
    links.loadText(shippedLinks(), "links.json");
    GameFixture other;
    core::BaseClass& second = other.start();
    // The tables belong to the object and not to the class, so loading one set leaves the other
    // empty.
    EXPECT_EQ(second.links().pageArray(0), "") << "a game given no links has an empty set";
    EXPECT_FALSE(links.pageArray(0).empty());
}

// --- the store review service ---

TEST(RatingHandler, PhonesConfigureTheReviewServiceOnceAtStartUp) {
    struct Case {
        int platform;
        const char* appId;
    };
    for (const Case& c : {Case{1, "review_app_id_android air.com.Tolvane.Velmora"},
                          Case{2, "review_app_id_ios 5093318742"}}) {
        GameFixture game;
        game.start(c.platform);
        // Compared as a whole list, so the order, the number and the arguments of the requests all
        // count: support is asked first, and the launch is reported after the app id and the
        // prompt settings.
        const std::vector<std::string> expected = {"review_supported", "review_request_app_id",
                                                   c.appId, "review_prompt auto 3 -1 -1",
                                                   "review_launch"};
        std::vector<std::string> review;
        // Start-up may send requests to other services too; the prefix picks out those about
        // reviews.
        for (const std::string& r : game.app->native().requests())
            if (r.starts_with("review")) review.push_back(r);
        EXPECT_EQ(review, expected) << "platform " << c.platform;
    }
    GameFixture desktop;
    desktop.start(0);
    EXPECT_EQ(desktop.app->native().count("review_supported"), 0) << "no review service";
}

TEST(RatingHandler, AnUnsupportedServiceIsLeftAlone) {
    GameFixture game;
    core::BaseClass& main = game.start(1);
    core::NativeServices& native = game.app->native();
    // Set after start(), which has already configured the service once. The counts below are
    // therefore taken from this point, and a second handler is made by hand.
    native.reviewOffered = false;
    const std::size_t before = native.requests().size();
    services::RatingHandler handler(native, main.getSetting("platform"));
    handler.init();
    // Exactly one more request: init asks whether reviews are supported and stops at the refusal,
    // with no app id, prompt or launch after it.
    ASSERT_EQ(native.requests().size(), before + 1);
    EXPECT_EQ(native.requests().back(), "review_supported");
    handler.requestReview();
    // The request is passed on even though support was refused. The count goes by the full name,
    // since the "review_" requests from start-up are not included.
    EXPECT_EQ(native.count("review"), 1) << "the rate dialog is the service's to refuse";
}
