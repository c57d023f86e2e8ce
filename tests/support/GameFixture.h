#pragma once

#include "core/GameApp.h"
#include "core/GameServices.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"
#include "support/HeadlessRuntime.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A sound service stand-in that remembers what the controller asked of it.
struct RecordingSounds : core::SoundControl {
    double volume = 1;
    int libraryLoads = 0;
    int radioStops = 0;
    std::vector<std::string> effects;

    void loadLibrary() override { ++libraryLoads; }
    double masterVolume() const override { return volume; }
    void setMasterVolume(double v) override { volume = v; }
    void stopRadio() override { ++radioStops; }
    void playEffect(const std::string& cue, double) override { effects.push_back(cue); }
    const std::vector<std::string>& cuesPlayed() const override { return effects; }
    int musicNum() const override { return -1; }
    int ambientNum() const override { return -1; }
    std::string clipPlaying() const override { return {}; }
};

// The game on headless backends, with the shipped content and the save record in
// memory, driven step by step.
class GameFixture : public HeadlessRuntime<> {
public:
    GameFixture();
    ~GameFixture();

    // Starts the game as the given platform, with the given build flags.
    core::BaseClass& start(int platformNumber = 0, core::BuildFlags flags = {});
    // Ends the program (no extra save) and starts it again on the same files.
    core::BaseClass& restart();

    void steps(int n);
    void wait(double seconds) { steps(static_cast<int>(seconds * 60 + 0.5)); }
    void send(platform::InputEvent::Type type, platform::Point p = {});
    void send(const platform::InputEvent& event);
    void tap(platform::Point p);

    core::BaseClass& base() { return app->base(); }
    std::string savePath() const { return "/save/Tolvane/Velmora/saveGame.sav"; }

    RecordingSounds sounds;
    // The game's services: unbound (silent, untranslated, no links) until a test binds
    // and loads them.
    services::urlClass links;
    services::Sounds soundService;
    services::Language languageService;
    std::unique_ptr<core::GameApp> app;

private:
    int platform_ = 0;
    core::BuildFlags flags_;
};

} // namespace testing_support
