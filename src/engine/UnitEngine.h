#pragma once

#include "DragControl.h"
#include "WorldItem.h"
#include "core/ValueStore.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Library;
class Random;
class Tweens;
} // namespace platform

namespace services {
class Language;
class Sounds;
} // namespace services

namespace engine {

class managerScreen;

// What a puzzle unit may ask of the room engine, and nothing more: the stores, the view's
// objects and frames, the inventory, balloons and hints, moves, drags and turns, the
// random source, the clock's tweens, and the game's sounds and translations. A unit
// reaches it through `Puzzle::engine()`; delayed steps and tweens bound to the view are
// the world's (`World::later`, `World::tween`), so they end with it.
class UnitEngine {
public:
    explicit UnitEngine(managerScreen& engine) : engine_(engine) {}
    UnitEngine(const UnitEngine&) = delete;
    UnitEngine& operator=(const UnitEngine&) = delete;

    // --- status (this game), progress (every game) and the build's settings ---
    void makeStatus(const std::string& key, double value = 1);
    int getStatus(const std::string& key) const;
    void makeStatusArray(const std::string& key, core::StoreList list);
    core::StoreList getStatusArray(const std::string& key) const;
    void makeStatusTexts(const std::string& key, core::StoreTexts texts);
    core::StoreTexts getStatusTexts(const std::string& key) const;
    void makeProgress(const std::string& key, double value = 1);
    int getProgress(const std::string& key) const;
    int getSetting(const std::string& key) const;

    // --- the view: its position, objects and stored frames ---
    int position() const;
    const WorldItem& item(int objectNumber) const;
    // Shows and stores an object's frame; with a wall position the wall's object that
    // stands for this close-up shows the same frame.
    void setFrame(platform::Clip& object, int frame, int wallPosition = -1);
    void setFrame(const WorldItem& object, int frame, int wallPosition = -1);
    // Stores the frame of an object of another view; it shows when that view is built.
    void setOtherFrame(int objectNumber, int frame, int position);
    int storedFrame(int position, int objectNumber) const;
    // The pointer on the stage.
    platform::Point mouse() const;
    // The arrow back out of a close-up (null when the engine has none).
    platform::ClipPtr backArrow() const;

    // --- inventory ---
    void setInventory(int itemNumber, int slot = -1);
    // Takes the selected item out of the inventory.
    void useItem();
    bool holds(int itemNumber) const;

    // --- balloons, hints, cards and the screens after the game ---
    void makeWolk(const std::string& text, double x, double y, const std::string& side = "mid",
                  const std::string& voice = "");
    void makeWolk(const std::string& text, int look, double x, double y,
                  const std::string& pointer);
    void makeTutorial(const std::string& name, double delay = 1);
    void removeTutorial();
    void openAchievement(const std::string& name, bool silent = false);
    void makePopup(const std::string& name);
    void clearPopup();
    void openScreen(const std::string& name);

    // Opens a fixed page of the links file ("nelvary", "wishlist", ...) or a social
    // channel's row in the browser.
    void openPage(const std::string& name);
    void openSocial(int row);
    // Checks the typed employee name online; the verdict comes to the progress store.
    void checkName(const std::string& name);

    // --- moves (a move asked for in a handler takes effect once it returns) ---
    void moveRoom(int position, int direction = -1);
    void makePrevious(int position, int from, bool overRule = false);

    // --- drags and turns ---
    void makeDragThing(const platform::ClipPtr& part, double minX = -1, double maxX = -1,
                       double minY = -1, double maxY = -1);
    void makeDraaiThing(const platform::ClipPtr& part, double minR = -1, double maxR = -1,
                        double slow = 1);
    void makeDragInventory(const platform::ClipPtr& item);
    DragControl& drag() const;

    // --- the runtime's random source, clock and content library ---
    platform::Random& random() const;
    // For stopping a part's tweens; new ones go through the world, bound to the view.
    platform::Tweens& tweens() const;
    const platform::Library& library() const;

    // --- the game's sound and translation services ---
    services::Sounds& sounds() const;
    services::Language& language() const;

private:
    managerScreen& engine_;
};

} // namespace engine
