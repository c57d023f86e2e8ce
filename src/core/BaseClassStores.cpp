// The controller's stores: settings, progress and achievements, the save record and
// the resets.
#include "BaseClass.h"
#include "platform/Trace.h"

namespace core {

void BaseClass::makeSetting(const std::string& key, double value) {
    bool appended = !stores.settingArray.has(key);
    stores.settingArray.set(key, value);
    if (key == "platform" && appended) buttons.setTouch(stores.settingArray.get(key) != 0);
    saveToDisk();
}

void BaseClass::makeQuality() {
    int quality = getSetting("quality");
    runtime.display().setQuality(quality == 3   ? platform::Quality::Low
                                 : quality == 2 ? platform::Quality::Medium
                                                : platform::Quality::High);
}

void BaseClass::openRecord() {
    // Every platform keeps the record in the same file below the user's data folder
    // (a phone build's data folder is its private storage).
    if (!runtime.options.fresh) saveObj = saveFile_->load();
    if (saveFile_->lastLoadPassedOver()) notices_.add("save_unread");
    if (!saveObj) saveObj = amf::makeObject();
    loadFromDisk();
}

void BaseClass::loadFromDisk() {
    if (gameLoaded) return;
    std::string why;
    if (!GameStores::hasSave(*saveObj)) {
        makeArrays();
    } else if (!stores.fromRecord(*saveObj, why)) {
        // The stores are left as they were: a fresh game with the settings of this start.
        platform::trace("save record unusable (" + why + "), starting a fresh game");
        makeArrays();
    }
    gameLoaded = true;
    if (getSetting("testingMode") != 0 && !flags.testingMode)
        stores.settingArray.set("testingMode", 0);
    int platformNumber = getSetting("platform");
    if (getSetting("quality") <= 0 && platformNumber == 1) stores.settingArray.set("quality", 2);
    if (platformNumber == 1 || platformNumber == 2) makeQuality();
    if (soundControl) soundControl->loadLibrary();
}

void BaseClass::saveToDisk() {
    if (!gameLoaded || !saveObj) return;
    saveObj = stores.toRecord(saveObj);
    // Later save moments try again; the player hears of it once.
    if (!saveFile_->save(*saveObj)) notices_.add("save_failed");
}

void BaseClass::showDueNotice() {
    if (notices_.empty() || popup || blackScreen || !runningScreen) return;
    if (currentScreen != "start" && currentScreen != "manager" && currentScreen != "pause") return;
    makePopup(notices_.next());
    if (popup) notices_.shown();
}

void BaseClass::resetAll() {
    makeArrays();
    saveToDisk();
}

void BaseClass::resetGame(bool clearAchievements) {
    resetAll();
    if (clearAchievements) stores.achievementArray.clear();
}

} // namespace core
