/*
 * Turns a JSON object of web addresses into one set of static tables and opens addresses through a
 * bound System. load and loadText empty the tables and hand the parsed object to readFile, which
 * passes addresses through linkAt, so a row holds either an accepted https address or nothing. The
 * lookups return references into those tables, so copy a result that must outlive the next load or
 * reset. Binding and loading may come in either order, because a reload keeps the bound System.
 */
#include "urlClass.h"

#include "InstallFile.h"
#include "core/BaseClass.h"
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
// The position is the row number: readRows puts the address named "x_japan" at index 8, where
// socialArray(8) finds it. Moving a name sends callers to another channel.
constexpr std::array<std::string_view, urlClass::kSocials> kSocialNames = {
    "website", "facebook", "x",       "instagram", "tiktok",     "discord", "weibo",
    "vk",      "x_japan",  "x_korea", "korea",     "newsletter", "bluesky"};

struct Tables {
    // Not owned: openUrl calls through it, so it must live until it is replaced by bind or dropped
    // by reset.
    platform::System* system = nullptr;
    std::array<std::string, urlClass::kStores> pages, lists;
    std::array<std::string, urlClass::kSocials> socials;
    std::string walkthrough, walkthroughChinese;
    std::map<std::string, std::string, std::less<>> fixed;
};

// Built on first use, so a call from another file's static initialisation also finds it ready.
Tables& tables() {
    static Tables t;
    return t;
}

// Gives the lookups something lasting to refer to when they have no row to return.
const std::string& none() {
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
    // The type test must come first, since get_ref throws on a value that is not a string.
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
    // Goes by the known names, so extra names in the file are ignored. A name the file lacks keeps
    // its empty row without a trace, while a bad value gets one from linkAt.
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
    // Fixed pages are optional: without an object here the map stays empty and no trace is left.
    if (fixed == file.end() || !fixed->is_object()) return;
    for (const auto& [name, value] : fixed->items())
        if (std::string link = linkAt(value, "fixedPages." + name); !link.empty())
            t.fixed[name] = std::move(link);
}

template <std::size_t N> const std::string& rowOf(const std::array<std::string, N>& rows, int row) {
    // The range is tested before the cast, as -1 would otherwise become a huge index.
    if (row < 0 || row >= static_cast<int>(N)) return none();
    return rows[static_cast<std::size_t>(row)];
}

void clearTables(Tables& t) {
    // Saves the System across the wipe; without this a reload would leave openUrl with no browser.
    platform::System* system = t.system;
    t = Tables{};
    t.system = system;
}

} // namespace

void urlClass::bind(platform::System* system) {
    tables().system = system;
}

void urlClass::load(const platform::Runtime& runtime) {
    // Clearing before reading means a failed read leaves empty rows, not those of the previous
    // file.
    clearTables(tables());
    std::optional<nlohmann::json> file = readInstallObject(runtime, kLinksFile, "links");
    if (!file) {
        platform::trace("links: every link is empty");
        return;
    }
    readFile(*file, tables());
}

void urlClass::loadText(const std::string& text, const std::string& origin) {
    clearTables(tables());
    // The arguments after the text mean no callback, no exceptions and comments allowed. A syntax
    // error therefore comes back as a discarded value, which is tested next.
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false, true);
    if (file.is_discarded() || !file.is_object()) {
        platform::trace("links: " + origin + " is not a JSON object; every link is empty");
        return;
    }
    readFile(file, tables());
}

void urlClass::reset() {
    tables() = Tables{};
}

void urlClass::openUrl(const std::string& address) {
    if (address.empty()) {
        platform::trace("links: no address to open");
        return;
    }
    // Tested again here because a caller may pass an address that did not come from the tables.
    if (!isLink(address)) {
        platform::trace("links: not an https address, not opened: " + address);
        return;
    }
    platform::System* system = tables().system;
    if (!system) {
        platform::trace("links: no browser to open " + address);
        return;
    }
    if (!system->openUrl(address)) platform::trace("links: the browser did not open " + address);
}

int urlClass::storeNumber(const core::BaseClass& main) {
    // Platforms 1 and 2 are store numbers themselves. With platform 1 and store 4 the result is 1;
    // with platform 0 and store 4 it is 4; a store of 7 falls back to 0.
    const int platformNumber = main.getSetting("platform");
    const int store =
        platformNumber == 1 || platformNumber == 2 ? platformNumber : main.getSetting("store");
    if (store < 0 || store >= kStores) {
        platform::trace("links: store " + std::to_string(store) + " is unknown, using Steam");
        return 0;
    }
    return store;
}

const std::string& urlClass::pageArray(int store) {
    return rowOf(tables().pages, store);
}

const std::string& urlClass::urlArray(int store) {
    return rowOf(tables().lists, store);
}

const std::string& urlClass::socialArray(int n) {
    return rowOf(tables().socials, n);
}

const std::string& urlClass::walkthrough(bool simplifiedChinese) {
    return simplifiedChinese ? tables().walkthroughChinese : tables().walkthrough;
}

const std::string& urlClass::fixedPage(const std::string& name) {
    auto it = tables().fixed.find(name);
    return it == tables().fixed.end() ? none() : it->second;
}

const std::string& urlClass::reviewPage(const core::BaseClass& main) {
    // storeNumber stays within the rows, so an empty result means the row has no address.
    return pageArray(storeNumber(main));
}

const std::string& urlClass::moreGamesPage(const core::BaseClass& main) {
    return urlArray(storeNumber(main));
}

} // namespace services
