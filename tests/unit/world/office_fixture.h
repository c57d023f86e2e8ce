#pragma once

// The started game on the room engine with the shipped office content, the sound service
// bound to the shipped cues and the translation table loaded, for the office's views.
#include "core/BaseClass.h"
#include "engine/Balloons.h"
#include "engine/Inventory.h"
#include "engine/UnitEngine.h"
#include "engine/WolkMC.h"
#include "engine/managerScreen.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

namespace office_test {

using engine::managerScreen;
using engine::WorldItem;
using platform::Clip;
using platform::ClipPtr;
using services::Language;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Office : public ::testing::Test {
protected:
    Office() {
        platform::setTraceEcho(false);
        platform::clearTrace();
        game.start();
        sounds().bind(game.runtime);
        sounds().loadLibrary(BIMLOW_ASSET_DIR);
        language().bind(game.runtime);
        language().processXML(
            readFile(std::string(BIMLOW_ASSET_DIR) + "/" + std::string(Language::kFileName)));
        game.base().openScreen("manager");
        game.wait(1);
        engine = dynamic_cast<managerScreen*>(game.base().runningScreen.get());
    }
    ~Office() override {
        game.app.reset();
        language().unbind();
        sounds().unbind();
        platform::setTraceEcho(true);
    }

    services::Sounds& sounds() { return game.soundService; }
    services::Language& language() { return game.languageService; }

    void SetUp() override {
        ASSERT_TRUE(engine) << "the game screen is shown";
        ASSERT_TRUE(language().ready()) << "the translation table is loaded";
    }

    // Moves to the position the way the game does (fade out, build, fade in).
    void show(int position) {
        if (engine->moving()) game.wait(0.5);
        engine->moveRoom(position);
        game.wait(0.5);
        ASSERT_EQ(engine->currentPos, position);
        ASSERT_TRUE(engine->world());
    }

    void statuses(std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            engine->makeStatus(key);
    }

    engine::wereld1& world() const { return dynamic_cast<engine::wereld1&>(*engine->world()); }
    const WorldItem& item(int number) const { return engine->item(number); }
    Clip& part(int object, const std::string& path) const {
        Clip* found = item(object) ? item(object)->find(path) : nullptr;
        EXPECT_TRUE(found) << "d" << object << "." << path;
        static const ClipPtr none = Clip::make("none");
        return found ? *found : *none;
    }
    std::string text(int object, const std::string& path) const {
        const Clip& field = part(object, path);
        return field.textField() ? field.textField()->plainText() : "(no text field)";
    }

    // A tap of the view at a part's middle: press, a frame, release.
    void tapOn(const Clip& target) {
        const platform::Rect box = target.bounds();
        const platform::Point middle{box.x + box.width / 2, box.y + box.height / 2};
        game.send(platform::InputEvent::Type::PointerDown, middle);
        game.steps(1);
        game.send(platform::InputEvent::Type::PointerUp, middle);
        game.steps(1);
    }

    // Gives the item and selects it, as a tap on its slot does.
    // The inventory's first-time hint and the item's name balloon are left out.
    void holdItem(int number) {
        engine->makeStatus("tut_inventory");
        engine->setInventory(number);
        if (engine::WolkMC* wolk = engine->balloons->wolk()) wolk->deleteWolk();
        engine::Inventory& inventory = *engine->inventory;
        for (int slot = 1; slot <= engine::Inventory::kSlots; ++slot)
            if (inventory.itemIn(slot) == number) inventory.selectedPos = slot;
        engine->selectedNum = number;
    }

    std::string balloonKey() const { return engine->balloons->shownKey(); }
    bool played(const std::string& cue) {
        const auto& cues = sounds().cuesPlayed();
        return std::find(cues.begin(), cues.end(), cue) != cues.end();
    }

    // Text is laid out with metrics of known widths (the headless game has no fonts).
    testing_support::FixedFontMetrics metrics;
    testing_support::ScopedFontMetrics metricsInstalled{&metrics};
    // The engine as the units see it, for the units' own helpers.
    engine::UnitEngine& units() {
        if (!units_) units_ = std::make_unique<engine::UnitEngine>(*engine);
        return *units_;
    }

    testing_support::GameFixture game;
    managerScreen* engine = nullptr;

private:
    std::unique_ptr<engine::UnitEngine> units_;
};

} // namespace office_test
