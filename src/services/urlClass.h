#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

namespace platform {
class Runtime;
class System;
} // namespace platform

namespace services {

// The game's links to the web: one way out (the system browser) and the link tables,
// indexed by store number and by social channel. The tables are configuration of the
// install, read at start-up from the asset folder's links.json; until then (or when
// the file is missing or broken) every row is empty and a trace line says why.
//
// Store numbers: 0 Steam, 1 Google Play, 2 App Store, 3 itch, 4 GOG.
// Social rows: 0 web site, 1 Facebook, 2 X, 3 Instagram, 4 TikTok, 5 Discord,
// 6 Weibo, 7 VK, 8 X (Japanese), 9 X (Korean), 10 Korean again, 11 newsletter,
// 12 Bluesky.
//
// One object per game, owned by the program (src/main.cpp) or a test, and reached
// through the controller (`core::BaseClass::links()`).
class urlClass {
public:
    static constexpr int kStores = 5;
    static constexpr int kSocials = 13;

    // The browser service the links open through; null: links only leave a trace line.
    void bind(platform::System* system);
    // Reads the link tables from the runtime's asset folder (links.json). Rows the
    // file leaves out, or that are not https addresses, stay empty.
    void load(const platform::Runtime& runtime);
    // Reads the link tables from the text of a links file; `origin` names it in traces.
    void loadText(const std::string& text, const std::string& origin);
    // Empties every table and unbinds the browser.
    void reset();

    // Opens the address in the system browser. A trace line when nothing is bound, the
    // address is empty or the browser refuses it.
    void openUrl(const std::string& address) const;

    // The store number of this build from its settings "platform" and "store": phones
    // use the platform, desktop the store (0, Steam, when unset). Out-of-range values
    // give 0.
    static int storeNumber(int platformSetting, int storeSetting);

    // The game's page on a store, the studio's list of games on a store, a social
    // channel, the walkthrough film. Empty for a row out of range or not configured.
    const std::string& pageArray(int store) const;
    const std::string& urlArray(int store) const;
    const std::string& socialArray(int n) const;
    const std::string& walkthrough(bool simplifiedChinese) const;
    // A fixed page by its name in the links file ("nelvary", "cards_form", "shop", ...).
    const std::string& fixedPage(const std::string& name) const;

    // The two store choices of the menus: the review button's page and the
    // "More Tolvane" button's list, both by this build's store number.
    const std::string& reviewPage(int platformSetting, int storeSetting) const;
    const std::string& moreGamesPage(int platformSetting, int storeSetting) const;

    // The link tables as read from the file.
    struct Tables {
        std::array<std::string, kStores> pages, lists;
        std::array<std::string, kSocials> socials;
        std::string walkthrough, walkthroughChinese;
        std::map<std::string, std::string, std::less<>> fixed;
    };

private:
    platform::System* system_ = nullptr;
    Tables tables_;
};

} // namespace services
