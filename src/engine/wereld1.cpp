/*
 * Leads the set-up, taps, frames and typed text of a view to handlers by searching the route
 * tables from top to bottom. The first row that fits ends a search, so the order of the rows
 * decides wherever two of them fit. The set-up, tap and frame routers note the name of the chosen
 * action, and createWereld clears these notes for a new view. A handler may change the view while
 * it runs, so a router that goes on afterwards has to check the engine and the position again.
 */
#include "wereld1.h"

#include "core/BaseClass.h"
#include "managerScreen.h"
#include "objectClass.h"
#include "platform/Trace.h"
#include "wereld1Routes.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <string>

namespace engine {

using routes::TapAction;
using routes::TapRow;
using routes::Taps;
using routes::When;

namespace {

// Both ends are valid. The number is used as an index into setUp_, so it must pass this test
// first.
bool validObject(int objectNumber) {
    return objectNumber >= 0 && objectNumber <= kMaxObject;
}

// Whether a tap row's further condition holds for the tapped object.
bool holds(const wereld1& world, When when, const WorldItem& object) {
    const auto releasedOn = [&](const char* part) { return world.clickedOn(object->child(part)); };
    switch (when) {
    case When::always:
        return true;
    case When::onPlant:
        return releasedOn("plant");
    case When::onDoors:
        return releasedOn("deur1") || releasedOn("deur2") || releasedOn("blikje") ||
               releasedOn("plaat");
    // Being under the pointer is not enough: the gift must also exist and be shown on the stage.
    case When::onShownGift: {
        const platform::Clip* gift = object->child("plaatCadeau");
        return gift && gift->shownOnStage() && world.clickedOn(gift);
    }
    case When::hasDorrin:
        return object->child("dorrin") != nullptr;
    case When::firstFrame:
        return object->currentFrame() <= 1;
    case When::laterFrame:
        return object->currentFrame() >= 2;
    case When::shown:
        return object->shownOnStage();
    case When::peopleWaiting:
        return world.roomEngine && world.roomEngine->getStatus(keys::kAllPeople) != 0 &&
               world.roomEngine->getProgress(keys::kGameEnded) == 0;
    }
    return false;
}

} // namespace

wereld1::wereld1(int level, managerScreen& engine)
    : World(level, engine, engine.main.runtime.library.create("wereld1MC", "wereld")) {}

wereld1::~wereld1() = default;

UnitEngine& Puzzle::engine() const {
    return *world.unitEngine();
}

void wereld1::createWereld(int position, ItemArray& viewObjects) {
    World::createWereld(position, viewObjects);
    lastTap_ = {};
    setUp_.fill({});
    lastUpdate_.fill({});
}

std::string_view wereld1::setUpAction(int objectNumber) const {
    return validObject(objectNumber) ? setUp_[static_cast<std::size_t>(objectNumber)]
                                     : std::string_view{};
}

void wereld1::makeItem(const WorldItem& object, int position) {
    if (!object || !validObject(object.num)) return;
    auto& record = setUp_[static_cast<std::size_t>(object.num)];
    // Cleared before the search, so an object without a fitting row reads as "" and not as an
    // earlier action.
    record = {};
    for (const auto& row : routes::setUpRows()) {
        if (!routes::matchesPosition(row.position, position) ||
            !routes::matchesObject(row.object, object.num))
            continue;
        record = row.name;
        row.handler(*this, object);
        return;
    }
}

// Unlike makeItem, this wants a row that names exactly this position, and it looks up object 1
// whatever number the given object has. It leaves setUp_ alone, so setUpAction does not report the
// borrowed set-up.
bool wereld1::setUpAs(int position, const WorldItem& object) {
    if (!object) return false;
    for (const auto& row : routes::setUpRows()) {
        if (row.position != position || !routes::matchesObject(row.object, 1)) continue;
        row.handler(*this, object);
        return true;
    }
    return false;
}

void wereld1::hitItem(int position, const WorldItem& object, bool release, int selectedNum) {
    lastTap_ = {};
    if (!object || !roomEngine) return;
    for (const TapRow& row : routes::tapRows()) {
        // A release-only row is passed over on a press and the search goes on, so a lower row can
        // still take the press. The further condition comes last and is tested only for rows that
        // fit otherwise.
        if (!routes::matchesPosition(row.position, position) ||
            !routes::matchesObject(row.object, object.num) ||
            (row.taps == Taps::release && !release) || !holds(*this, row.when, object))
            continue;
        const TapAction& action = row.action;
        lastTap_ = action.name;
        switch (action.kind) {
        case TapAction::Kind::handler:
            action.handler(*this, object, selectedNum, release);
            break;
        case TapAction::Kind::objectOnly:
            action.objectOnly(*this, object);
            break;
        case TapAction::Kind::move:
            roomEngine->moveRoom(action.target);
            break;
        // Does nothing itself, but by matching it keeps the rows below it from answering the tap.
        case TapAction::Kind::stop:
            break;
        }
        return;
    }
}

void wereld1::update() {
    lastUpdate_.fill({});
    // At most one handler runs per group, group 1 first, so a frame runs two handlers at the most.
    for (int group = 1; group <= 2; ++group) {
        for (const auto& row : routes::updateRows(group)) {
            // A handler of group 1 may have left the view.
            if (!roomEngine || !routes::matchesPosition(row.position, currentPos)) continue;
            const WorldItem& object = roomEngine->itemArray[static_cast<std::size_t>(row.object)];
            // A row whose object is absent does not use up the group's turn; the next fitting row
            // is tried.
            if (!object) continue;
            lastUpdate_[static_cast<std::size_t>(group - 1)] = row.name;
            row.handler(*this, object);
            break;
        }
    }
}

void wereld1::typeText(std::string_view text) {
    for (const auto& row : routes::textRows()) {
        if (!roomEngine || !routes::matchesPosition(row.position, currentPos)) continue;
        const WorldItem& object = roomEngine->item(row.object);
        // The first row for the position decides alone: if its object is absent the text is
        // dropped, and no later row is tried. eraseText follows the same rule.
        if (object) row.typed(*this, object, text);
        return;
    }
}

void wereld1::eraseText() {
    for (const auto& row : routes::textRows()) {
        if (!roomEngine || !routes::matchesPosition(row.position, currentPos)) continue;
        const WorldItem& object = roomEngine->item(row.object);
        if (object) row.erased(*this, object);
        return;
    }
}

void wereld1::makeWalls(const WorldItem& object) {
    // The position serves directly as the frame number: at position 3 the overview shows frame 3.
    if (object) object->gotoAndStop(currentPos);
}

void wereld1::updateSlider(const WorldItem& object) {
    objects->updateSlider(object.clip);
}

} // namespace engine
