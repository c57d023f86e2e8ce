#include "GameEntry.h"

#include "services/RatingHandler.h"

namespace core {

GameEntry::GameEntry(platform::Runtime& rt, int platformNo, NativeServices& nativeServices,
                     SoundControl* soundControl, LanguageControl* languageControl, BuildFlags flags,
                     services::urlClass* links, services::Sounds* sounds,
                     services::Language* language)
    : runtime(rt), platformNumber(platformNo), native(nativeServices) {
    // 1. The sound library (cues are found by name once it is loaded).
    if (soundControl) soundControl->loadLibrary();
    // 2. The phone's display mode and Back key support.
    if (isPhone()) {
        native.enterImmersiveMode();
        native.enableBackKey();
    }
    // 3. The controller.
    base = std::make_unique<BaseClass>(runtime, *this, "Bimlow", flags);
    base->soundControl = soundControl;
    base->languageControl = languageControl;
    base->useLinks(links);
    base->useSounds(sounds);
    base->useLanguage(language);
    // 4. The platform goes first: buttons choose mouse or touch handling from it.
    base->makeSetting("platform", platformNumber);
    base->makeSetting("screen", 0);
    // 5. The stage, which ends by starting the game.
    base->makeStage();
    // 6-7. The review service and the Back key handler (phones).
    if (isPhone()) {
        ratingHandler =
            std::make_unique<services::RatingHandler>(native, base->getSetting("platform"));
        ratingHandler->init();
        native.enterInteractiveFullScreen();
        action("back_button");
    }
}

void GameEntry::action(const std::string& name, const std::vector<std::string>& parameters) {
    actions_.push_back(parameters.empty() ? name : name + " " + parameters.front());
    if (name == "back_button") {
        native.enterInteractiveFullScreen();
        // Each registration adds a handler; a handler stops the others, so one press
        // still reaches the controller once.
        ++backHandlers_;
    } else if (name == "review") {
        if (ratingHandler) ratingHandler->requestReview();
    }
}

GameEntry::~GameEntry() = default;

void GameEntry::backKey() {
    // Desktops have no registration step: Escape always serves as Back.
    if (!base || (platformNumber == 1 && backHandlers_ == 0)) return;
    base->androidBack();
}

} // namespace core
