#pragma once

#include "BaseClass.h"
#include "GameServices.h"
#include "NativeServices.h"
#include "platform/Runtime.h"

#include <memory>
#include <string>
#include <vector>

namespace services {
class Language;
class RatingHandler;
class Sounds;
class urlClass;
} // namespace services

namespace core {

// The entry object: prepares the display and the Back key, creates the controller
// and offers it a few named platform actions. Its platform number decides the
// behaviour: 0 desktop, 1 Android, 2 iOS.
class GameEntry {
public:
    GameEntry(platform::Runtime& runtime, int platformNumber, NativeServices& native,
              SoundControl* soundControl = nullptr, LanguageControl* languageControl = nullptr,
              BuildFlags flags = BuildFlags::fromBuild(), services::urlClass* links = nullptr,
              services::Sounds* sounds = nullptr, services::Language* language = nullptr);
    ~GameEntry();

    platform::Runtime& runtime;
    const int platformNumber;
    NativeServices& native;
    std::unique_ptr<BaseClass> base;
    // The store review service (phones only; null on desktops).
    std::unique_ptr<services::RatingHandler> ratingHandler;

    // Named platform actions: "back_button", "review"; other names are ignored.
    void action(const std::string& name, const std::vector<std::string>& parameters = {});
    // The device Back key (Escape on desktops).
    void backKey();

    bool isPhone() const { return platformNumber == 1 || platformNumber == 2; }
    int backHandlers() const { return backHandlers_; }
    // Every action asked for, with its first parameter, for the record.
    const std::vector<std::string>& actionsAsked() const { return actions_; }

private:
    int backHandlers_ = 0;
    std::vector<std::string> actions_;
};

} // namespace core
