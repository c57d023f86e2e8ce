// What the headless driver asks of the room engine.
#include "Balloons.h"
#include "Hotspots.h"
#include "Inventory.h"
#include "managerScreen.h"

namespace engine {

using platform::Answer;
using platform::Clip;

// Nested in managerScreen, so it may use the engine's non-public members. It keeps only a
// reference, no copies, so an answer shows the engine as it is at the moment of the call.
class managerScreen::Driver : public platform::ScenarioHost {
public:
    explicit Driver(managerScreen& engine) : e_(engine) {}

    Answer<Clip*> root(std::string_view name) override {
        if (name == "world")
            return Answer<Clip*>::of(e_.wereld ? e_.wereld->clip().get() : nullptr);
        if (name == "inventory") return Answer<Clip*>::of(e_.inventory->clip().get());
        return ScenarioHost::root(name);
    }

    Answer<int> position() override { return Answer<int>::of(e_.currentPos); }

    // Returns as soon as moveRoom does; settled() is the query that tells when the change of room
    // is over.
    platform::Done moveTo(int position) override {
        e_.moveRoom(position);
        return std::nullopt;
    }

    // A missing black layer counts as fully transparent, so then the move flag alone decides.
    bool settled() override {
        return !e_.nowMoving && (!e_.blackLayer || e_.blackLayer->alpha <= 0);
    }

    Answer<std::string> balloonKey() override {
        std::string key = e_.balloons->shownKey();
        return Answer<std::string>::of(key.empty() ? "none" : key);
    }

    Answer<std::vector<const Clip*>> hotspots() override {
        // Answering with a reason lets the caller tell a reveal that is not held from one that
        // outlines no parts.
        if (!e_.hotspots || !e_.hotspots->shown())
            return Answer<std::vector<const Clip*>>::none("the hotspot reveal is not held");
        return Answer<std::vector<const Clip*>>::of(e_.hotspots->outlinedParts());
    }

    Answer<bool> inventoryHas(int item) override {
        return Answer<bool>::of(e_.inventory->holds(item));
    }

    Answer<int> slotItem(int slot) override {
        // Slots count from 1 to kSlots inclusive, so 0 is refused before itemIn is asked.
        if (slot < 1 || slot > Inventory::kSlots)
            return Answer<int>::none("no inventory slot " + std::to_string(slot));
        return Answer<int>::of(e_.inventory->itemIn(slot));
    }

    Answer<Clip*> slotClip(int slot) override {
        if (Clip* vakje = e_.inventory->slotClip(slot)) return Answer<Clip*>::of(vakje);
        return Answer<Clip*>::none("no inventory slot " + std::to_string(slot));
    }

    platform::Done give(int item) override {
        e_.setInventory(item);
        return std::nullopt;
    }

private:
    managerScreen& e_;
};

// Made on the first request and reused afterwards; driver_ keeps ownership and the caller only
// borrows the pointer.
platform::ScenarioHost* managerScreen::scenarioHost() {
    if (!driver_) driver_ = std::make_unique<Driver>(*this);
    return driver_.get();
}

} // namespace engine
