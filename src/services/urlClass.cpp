/*
 * Loads tables of web addresses from a JSON file and hands single addresses to the system browser.
 * Both load and loadText start from empty tables and pass a parsed object to readFile, where
 * linkAt filters the values, so a row holds either an https address or an empty string. The
 * lookups return references into those tables, or to one shared empty string, so callers test for
 * empty and not for an error. Opening a link needs a System bound first; reading and looking up do
 * not.
 */
#include "urlClass.h"

#include "InstallFile.h"
#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/Trace.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

namespace services {

namespace {

constexpr std::string_view kLinksFile = "links.json";

// The names of the rows in the links file, in row order.
constexpr std::array<std::string_view, urlClass::kStores> kStoreNames = {
    "steam", "google_play", "app_store", "itch", "gog"};
// A name's position here is the row number socialArray takes, so inserting one in the middle
// shifts the rows after it; "discord" is row 5.
constexpr std::array<std::string_view, urlClass::kSocials> kSocialNames = {
    "website", "facebook", "x",       "instagram", "tiktok",     "discord", "weibo",
    "vk",      "x_japan",  "x_korea", "korea",     "newsletter", "bluesky"};

using Tables = urlClass::Tables;

const std::string& none() {
    // The static outlives the call, so accessors can return it by reference where a temporary
    // would dangle.
    static const std::string empty;
    return empty;
}

// A usable link: an https address with a host and no spaces.
bool isLink(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    return address.size() > kScheme.size() && address.substr(0, kScheme.size()) == kScheme &&
           address.find_first_of(" \t\r\n\"<>") == std::string_view::npos &&
           address[kScheme.size()] != '/';
}

// The address at `value`, or empty with a trace line naming `where`.
std::string linkAt(const nlohmann::json& value, const std::string& where) {
    // get_ref throws on a value of another type, so is_string has to be tested before it.
    if (value.is_string() && isLink(value.get_ref<const std::string&>()))
        return value.get<std::string>();
    platform::trace("links: " + where + " is not an https address, left empty");
    return {};
}

// Fills `rows` from the object `name` of the file, by the row names.
template <std::size_t N>
void readRows(const nlohmann::json& file, const char* name,
              const std::array<std::string_view, N>& rowNames, std::array<std::string, N>& rows) {
    auto table = file.find(name);
    if (table == file.end()) {
        platform::trace(std::string("links: no \"") + name + "\" table, its links are empty");
        return;
    }
    if (!table->is_object()) {
        platform::trace(std::string("links: \"") + name + "\" is not an object, left empty");
        return;
    }
    // Goes by the known names and not by the file's keys: an unknown key is ignored, and an absent
    // one leaves its row empty without a trace line.
    for (std::size_t i = 0; i < N; ++i) {
        auto row = table->find(std::string(rowNames[i]));
        if (row != table->end())
            rows[i] = linkAt(*row, std::string(name) + "." + std::string(rowNames[i]));
    }
}

void readFile(const nlohmann::json& file, Tables& t) {
    readRows(file, "pages", kStoreNames, t.pages);
    readRows(file, "storeLists", kStoreNames, t.lists);
    readRows(file, "socials", kSocialNames, t.socials);
    if (auto w = file.find("walkthrough"); w != file.end())
        t.walkthrough = linkAt(*w, "walkthrough");
    if (auto w = file.find("walkthroughChinese"); w != file.end())
        t.walkthroughChinese = linkAt(*w, "walkthroughChinese");
    auto fixed = file.find("fixedPages");
    // A missing or mistyped table is passed over without a trace line, and the map stays empty.
    if (fixed == file.end() || !fixed->is_object()) return;
    // Only links that pass the check get an entry, so a rejected page and an unknown name look the
    // same to fixedPage.
    for (const auto& [name, value] : fixed->items())
        if (std::string link = linkAt(value, "fixedPages." + name); !link.empty())
            t.fixed[name] = std::move(link);
}

template <std::size_t N> const std::string& rowOf(const std::array<std::string, N>& rows, int row) {
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    if (row < 0 || row >= static_cast<int>(N)) return none();
    return rows[static_cast<std::size_t>(row)];
}

} // namespace

void urlClass::bind(platform::System* system) {
    system_ = system;
}

void urlClass::load(const platform::Runtime& runtime) {
    // Cleared before reading, so a failed load leaves empty tables and not the links of an earlier
    // one. References obtained from fixedPage point into the old map and do not survive this.
    tables_ = Tables{};
    std::optional<nlohmann::json> file = readInstallObject(runtime, kLinksFile, "links");
    if (!file) {
        platform::trace("links: every link is empty");
        return;
    }
    readFile(*file, tables_);
}

void urlClass::loadText(const std::string& text, const std::string& origin) {
    tables_ = Tables{};
    // The third argument turns exceptions off, so malformed text gives a discarded value to test
    // below; the fourth lets the file contain comments.
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false, true);
    if (file.is_discarded() || !file.is_object()) {
        platform::trace("links: " + origin + " is not a JSON object; every link is empty");
        return;
    }
    readFile(file, tables_);
}

void urlClass::reset() {
    tables_ = Tables{};
    system_ = nullptr;
}

void urlClass::openUrl(const std::string& address) const {
    if (address.empty()) {
        platform::trace("links: no address to open");
        return;
    }
    // The address may not have come from the tables, so the check made at loading is repeated
    // here.
    if (!isLink(address)) {
        platform::trace("links: not an https address, not opened: " + address);
        return;
    }
    platform::System* system = system_;
    if (!system) {
        platform::trace("links: no browser to open " + address);
        return;
    }
    if (!system->openUrl(address)) platform::trace("links: the browser did not open " + address);
}

int urlClass::storeNumber(int platformSetting, int storeSetting) {
    // Platforms 1 and 2 are store numbers themselves and override the store setting: (2, 4) gives
    // 2, (0, 4) gives 4, and (0, 7) is out of range and gives 0.
    const int store = platformSetting == 1 || platformSetting == 2 ? platformSetting : storeSetting;
    if (store < 0 || store >= kStores) {
        platform::trace("links: store " + std::to_string(store) + " is unknown, using Steam");
        return 0;
    }
    return store;
}

const std::string& urlClass::pageArray(int store) const {
    return rowOf(tables_.pages, store);
}

const std::string& urlClass::urlArray(int store) const {
    return rowOf(tables_.lists, store);
}

const std::string& urlClass::socialArray(int n) const {
    return rowOf(tables_.socials, n);
}

const std::string& urlClass::walkthrough(bool simplifiedChinese) const {
    return simplifiedChinese ? tables_.walkthroughChinese : tables_.walkthrough;
}

const std::string& urlClass::fixedPage(const std::string& name) const {
    auto it = tables_.fixed.find(name);
    return it == tables_.fixed.end() ? none() : it->second;
}

// storeNumber yields a valid row, so an empty result means the page is not configured, not that
// the settings were out of range.
const std::string& urlClass::reviewPage(int platformSetting, int storeSetting) const {
    return pageArray(storeNumber(platformSetting, storeSetting));
}

const std::string& urlClass::moreGamesPage(int platformSetting, int storeSetting) const {
    return urlArray(storeNumber(platformSetting, storeSetting));
}

} // namespace services
