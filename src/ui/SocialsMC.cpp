/*
 * Builds a row of icon buttons, each given a number from the social link table. Construction and
 * later rebuilds share toggleSocials(), which empties the row and fills it for the language set at
 * that moment; one slot follows the language and the rest are fixed. The address behind a number
 * is looked up on the click, not when the row is built.
 */
#include "SocialsMC.h"

#include "ButtonMC.h"
#include "core/BaseClass.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/urlClass.h"

namespace ui {

namespace {

constexpr int kRussian = 5;
constexpr double kSpacing = 50;

// Rows of the social link table.
constexpr int kFacebook = 1;
constexpr int kX = 2;
constexpr int kInstagram = 3;
constexpr int kTikTok = 4;
constexpr int kDiscord = 5;
constexpr int kWeibo = 6;
constexpr int kVk = 7;
constexpr int kXJapan = 8;
constexpr int kXKorea = 9;
constexpr int kNewsletter = 11;
constexpr int kBluesky = 12;

} // namespace

SocialsMC::SocialsMC(core::BaseClass& main) : main_(main), clip_(platform::Clip::make("socials")) {
    toggleSocials();
}

SocialsMC::~SocialsMC() {
    remove();
}

void SocialsMC::remove() {
    buttons_.clear();
    clip_->removeFromParent();
}

// Japanese, Korean and the default share an icon and differ only in the link number.
SocialsMC::Regional SocialsMC::regionalButton(int language) {
    switch (language) {
    case services::kChineseSimplified:
    case services::kChineseTraditional:
        return {"weibo", kWeibo};
    case kRussian:
        return {"vk", kVk};
    case services::kJapanese:
        return {"twitter", kXJapan};
    case services::kKorean:
        return {"twitter", kXKorea};
    default:
        return {"twitter", kX};
    }
}

void SocialsMC::toggleSocials() {
    buttons_.clear();
    const Regional regional = regionalButton(main_.language().languageNum());
    const Regional row[kButtons] = {
        {"instagram", kInstagram},      {"facebook", kFacebook}, {"bluesky", kBluesky},
        {regional.icon, regional.link}, {"tiktok", kTikTok},     {"discord", kDiscord},
        {"newsletter", kNewsletter},
    };
    for (int i = 0; i < kButtons; ++i) {
        const Regional& place = row[i];
        auto button = std::make_unique<ButtonMC>(
            main_, std::vector<std::string>{place.icon},
            [this](const Params& p) {
                // Expects the link number as the first parameter; an empty list or another type
                // opens nothing.
                if (p.empty()) return;
                if (const int* link = std::get_if<int>(&p[0]))
                    main_.links().openUrl(main_.links().socialArray(*link));
            },
            Params{place.link}, ButtonMC::kBareIcon);
        // Seven buttons run from -150 (i = 0) through 0 (i = 3) to 150, so the 150 must change
        // with kButtons or kSpacing.
        button->clip->x = kSpacing * i - 150;
        clip_->addChild(button->clip);
        buttons_.push_back(std::move(button));
    }
}

} // namespace ui
