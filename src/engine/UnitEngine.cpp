/*
 * Forwards what a puzzle unit asks to the room engine and, through the engine's `main`, to the
 * links, the name check, the sounds, the translations and the runtime. It keeps nothing but a
 * reference to the engine, so a value read here is the engine's at that moment, and the engine
 * must outlive this object. Beyond passing calls on, it looks up the back arrow, searches the held
 * items and turns a page name or channel row into an address before opening it.
 */
#include "UnitEngine.h"

#include "core/BaseClass.h"
#include "managerScreen.h"
#include "platform/Runtime.h"
#include "services/FilterWords.h"
#include "services/urlClass.h"

#include <algorithm>

namespace engine {

// The value goes in as a double, while getStatus hands back an int.
void UnitEngine::makeStatus(const std::string& key, double value) {
    engine_.makeStatus(key, value);
}
int UnitEngine::getStatus(const std::string& key) const {
    return engine_.getStatus(key);
}
void UnitEngine::makeStatusArray(const std::string& key, core::StoreList list) {
    engine_.makeStatusArray(key, std::move(list));
}
core::StoreList UnitEngine::getStatusArray(const std::string& key) const {
    return engine_.getStatusArray(key);
}
void UnitEngine::makeStatusTexts(const std::string& key, core::StoreTexts texts) {
    engine_.makeStatusTexts(key, std::move(texts));
}
core::StoreTexts UnitEngine::getStatusTexts(const std::string& key) const {
    return engine_.getStatusTexts(key);
}
void UnitEngine::makeProgress(const std::string& key, double value) {
    engine_.makeProgress(key, value);
}
int UnitEngine::getProgress(const std::string& key) const {
    return engine_.getProgress(key);
}
int UnitEngine::getSetting(const std::string& key) const {
    return engine_.getSetting(key);
}

int UnitEngine::position() const {
    return engine_.currentPos;
}
// Passes on the engine's reference, not a copy, so it is good only as long as the engine keeps
// that object.
const WorldItem& UnitEngine::item(int objectNumber) const {
    return engine_.item(objectNumber);
}
void UnitEngine::setFrame(platform::Clip& object, int frame, int wallPosition) {
    engine_.setFrame(object, frame, wallPosition);
}
void UnitEngine::setFrame(const WorldItem& object, int frame, int wallPosition) {
    engine_.setFrame(object, frame, wallPosition);
}
void UnitEngine::setOtherFrame(int objectNumber, int frame, int position) {
    engine_.setOtherFrame(objectNumber, frame, position);
}
int UnitEngine::storedFrame(int position, int objectNumber) const {
    return engine_.storedFrame(position, objectNumber);
}
platform::Point UnitEngine::mouse() const {
    return engine_.mouse();
}
// `pijlD` is looked up afresh in the engine's clip at each call; without a clip the answer is
// null, so callers must test it before use.
platform::ClipPtr UnitEngine::backArrow() const {
    const platform::ClipPtr& art = engine_.clip();
    return art ? art->childPtr("pijlD") : nullptr;
}

void UnitEngine::setInventory(int itemNumber, int slot) {
    engine_.setInventory(itemNumber, slot);
}
void UnitEngine::useItem() {
    engine_.useItem();
}
// A linear search by item number: with 4 and 7 held, 7 answers true and 5 false, and an empty list
// answers false.
bool UnitEngine::holds(int itemNumber) const {
    const auto& held = engine_.inventNumArray;
    return std::find(held.begin(), held.end(), itemNumber) != held.end();
}

void UnitEngine::makeWolk(const std::string& text, double x, double y, const std::string& side,
                          const std::string& voice) {
    engine_.makeWolk(text, x, y, side, voice);
}
// The int in second place selects this overload: (text, 1, 400, 200, "mid") is look 1 at (400,
// 200), while (text, 400, 200) is a plain point with the default side and voice.
void UnitEngine::makeWolk(const std::string& text, int look, double x, double y,
                          const std::string& pointer) {
    engine_.makeWolk(text, look, x, y, pointer);
}
void UnitEngine::makeTutorial(const std::string& name, double delay) {
    engine_.makeTutorial(name, delay);
}
void UnitEngine::removeTutorial() {
    engine_.removeTutorial();
}
void UnitEngine::openAchievement(const std::string& name, bool silent) {
    engine_.openAchievement(name, silent);
}
void UnitEngine::makePopup(const std::string& name) {
    engine_.makePopup(name);
}
void UnitEngine::clearPopup() {
    engine_.clearPopup();
}
void UnitEngine::openScreen(const std::string& name) {
    engine_.openScreen(name);
}

// The name is a key for the links service, not an address: fixedPage turns it into one, and
// openUrl opens that.
void UnitEngine::openPage(const std::string& name) {
    const services::urlClass& links = engine_.main.links();
    links.openUrl(links.fixedPage(name));
}
void UnitEngine::openSocial(int row) {
    const services::urlClass& links = engine_.main.links();
    links.openUrl(links.socialArray(row));
}

// Nothing comes back from this call, so a unit has to read the verdict later with getProgress.
void UnitEngine::checkName(const std::string& name) {
    engine_.main.nameCheck().checkWord(name);
}

void UnitEngine::moveRoom(int position, int direction) {
    engine_.moveRoom(position, direction);
}
void UnitEngine::makePrevious(int position, int from, bool overRule) {
    engine_.makePrevious(position, from, overRule);
}

void UnitEngine::makeDragThing(const platform::ClipPtr& part, double minX, double maxX, double minY,
                               double maxY) {
    engine_.makeDragThing(part, minX, maxX, minY, maxY);
}
void UnitEngine::makeDraaiThing(const platform::ClipPtr& part, double minR, double maxR,
                                double slow) {
    engine_.makeDraaiThing(part, minR, maxR, slow);
}
void UnitEngine::makeDragInventory(const platform::ClipPtr& item) {
    engine_.makeDragInventory(item);
}
// Const covers only the reference held here, so a const UnitEngine still gives out a drag control
// that can be changed; random and tweens below do the same.
DragControl& UnitEngine::drag() const {
    return engine_.drag;
}

platform::Random& UnitEngine::random() const {
    return engine_.main.runtime.random;
}
platform::Tweens& UnitEngine::tweens() const {
    return engine_.main.runtime.tweens;
}
const platform::Library& UnitEngine::library() const {
    return engine_.main.runtime.library;
}

services::Sounds& UnitEngine::sounds() const {
    return engine_.main.sounds();
}

services::Language& UnitEngine::language() const {
    return engine_.main.language();
}

} // namespace engine
