#pragma once

#include "GameEntry.h"
#include "NativeServices.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/ScenarioHost.h"

#include <memory>

namespace core {

// The game as the runtime sees it: starts the entry object, feeds it the input events
// and the logic steps, and answers the headless driver's questions.
class GameApp : public platform::Application, public platform::ScenarioHost {
public:
    // What the game is started with besides the runtime.
    struct Setup {
        SoundControl* soundControl = nullptr;
        LanguageControl* languageControl = nullptr;
        BuildFlags flags = BuildFlags::fromBuild();
        // The game's services; none: it opens no links, plays and translates nothing.
        services::urlClass* links = nullptr;
        services::Sounds* sounds = nullptr;
        services::Language* language = nullptr;
    };
    GameApp(platform::Runtime& runtime, Setup setup);
    ~GameApp() override;

    void handle(const platform::InputEvent& event) override;
    void step() override;
    // A clean end of the program saves first (as the pause menu does).
    void quitting() override;
    platform::ScenarioHost& scenarioHost() override { return *this; }

    GameEntry& entry() { return *entry_; }
    BaseClass& base() { return *entry_->base; }
    NativeServices& native() { return native_; }

    // --- ScenarioHost ---
    platform::Answer<platform::Clip*> root(std::string_view name) override;
    platform::Answer<int> storeValue(platform::Store store, const std::string& key) override;
    platform::Done setStore(platform::Store store, const std::string& key, int value) override;
    platform::Answer<std::string> screenName() override;
    platform::Done openScreen(const std::string& name) override;
    platform::Answer<std::string> popupKind() override;
    platform::Answer<platform::Clip*> focus() override;
    platform::Answer<platform::Point> pointer() override;
    platform::Answer<std::vector<std::string>> cuesPlayed() override;
    platform::Answer<int> music() override;
    platform::Answer<int> ambient() override;
    platform::Answer<std::string> clipPlaying() override;
    platform::Answer<platform::Clip*> button(const std::string& label) override;
    // Views, the inventory and balloons belong to the running screen: a screen that can
    // answer the driver (the room engine) does; any other says what is missing.
    platform::Answer<int> position() override;
    platform::Done moveTo(int position) override;
    bool settled() override;
    platform::Answer<std::string> balloonKey() override;
    platform::Answer<std::vector<const platform::Clip*>> hotspots() override;
    platform::Answer<bool> inventoryHas(int item) override;
    platform::Answer<int> slotItem(int slot) override;
    platform::Answer<platform::Clip*> slotClip(int slot) override;
    platform::Done give(int item) override;

private:
    void pointerUsed();
    ValueStore& storeFor(platform::Store store);
    platform::ScenarioHost* screenHost();

    platform::Runtime& runtime_;
    NativeServices native_;
    std::unique_ptr<GameEntry> entry_;
};

} // namespace core
