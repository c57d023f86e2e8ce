#pragma once

#include "DragControl.h"
#include "World.h"
#include "WorldItem.h"
#include "core/GameStores.h"
#include "core/Screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {
class BaseClass;
}

namespace engine {

class Inventory;
class Balloons;
class Hotspots;

// The room engine: the screen "manager", in which the game is played. It shows one view
// (a position, a frame of the level's world clip) at a time, moves between views through
// a short fade, hands the view's objects, taps and frames to the world, drives drags and
// turns, and saves every ten seconds. Everything that must outlast a view is in the
// stores; a move throws the world away and builds the next view from them.
class managerScreen : public core::Screen {
public:
    static constexpr int kAutosaveFrames = 600;
    static constexpr double kLean = 18; // how far the view leans toward a turn
    // Right of the inventory panel's x less this, a release is the inventory's (also
    // where the panel is hidden), unless a part of the world is being dragged or turned.
    static constexpr double kPanelLine = 80;

    explicit managerScreen(core::BaseClass& main);
    ~managerScreen() override;

    static std::unique_ptr<core::Screen> make(core::BaseClass& main);

    // --- the screen contract ---
    platform::ClipPtr clip() const override { return art_; }
    // The engine has been put on the display: inventory, fade layer, arrows.
    void addedToStage() override;
    void setScreen() override;
    void mouseDownNow() override;
    void mouseUpNow() override;
    // Keyboard text goes to the view shown (while it is not fading).
    void textTyped(const std::string& text) override;
    void textErased() override;
    void update() override;
    void remove() override;
    void showHotspots(bool on) override;
    // What a tap or a drag reaches in the view (Reachable), and the drag or turn.
    std::vector<core::ReachablePart> reachable() const override;
    std::optional<core::ReachablePart> reachableAt(platform::Point p) const override;
    bool dragging() const override;
    // Playing without a mouse (managerScreenFocus.cpp).
    platform::Clip* moveArrow(platform::Key direction) override;
    std::optional<platform::Point> turnCentre() const override;
    bool takesText() const override;
    std::vector<platform::Clip*> inventoryItems() override;

    // --- views and movement ---
    void makePos(int position, int direction = -1);
    // A move asked for while a handler of the world runs takes effect once it returns, so
    // a world is never destroyed under its own handler.
    void moveRoom(int position, int direction = -1);
    // Marks a call into the world (a set-up, a tap, a frame, a delayed step) for as long
    // as it lives; the last one to end carries out a move asked for meanwhile.
    class WorldCall {
    public:
        explicit WorldCall(managerScreen& engine) : engine_(engine) { ++engine_.worldCalls_; }
        ~WorldCall();
        WorldCall(const WorldCall&) = delete;
        WorldCall& operator=(const WorldCall&) = delete;

    private:
        managerScreen& engine_;
    };
    void makePrevious(int position, int from, bool overRule = false);
    int getPrevious(int position) const;
    // Shows and stores an object's frame; with a wall position the wall's object that
    // stands for this close-up shows the same frame.
    void setFrame(platform::Clip& object, int frame, int wallPosition = -1);
    void setFrame(const WorldItem& object, int frame, int wallPosition = -1);
    // Stores the frame of an object of another view; it shows when that view is built.
    void setOtherFrame(int objectNumber, int frame, int position);
    // The stored frame of (position, object) in this level.
    int storedFrame(int position, int objectNumber) const;
    void openScreen(const std::string& name, int level = 0);
    void makePopup(const std::string& name);
    void clearPopup();

    // --- stores ---
    void makeStatus(const std::string& key, double value = 1);
    int getStatus(const std::string& key) const;
    void makeStatusArray(const std::string& key, core::StoreList list);
    core::StoreList getStatusArray(const std::string& key) const;
    void makeStatusTexts(const std::string& key, core::StoreTexts texts);
    core::StoreTexts getStatusTexts(const std::string& key) const;
    void makeProgress(const std::string& key, double value = 1);
    int getProgress(const std::string& key) const;
    void makeSetting(const std::string& key, double value = 1);
    int getSetting(const std::string& key) const;

    // --- inventory (Inventory.cpp / managerScreenInventory.cpp) ---
    void setInventory(int itemNumber, int slot = -1);
    void useItem();

    // --- speech balloons, hints and notices (managerScreenBalloons.cpp) ---
    // A black balloon with white text; `voice`, when given, is a cue played with it.
    void makeWolk(const std::string& text, double x, double y, const std::string& side = "mid",
                  const std::string& voice = "");
    // A balloon of look 0 (white, black text) or 1 (black, white text); `pointer` "left",
    // "right" or "mid" draws a pointer under it, anything else none.
    void makeWolk(const std::string& text, int look, double x, double y,
                  const std::string& pointer);
    // A first-time hint by name ("arrows", "inventory", "drag_flowers", "drag_wand",
    // "drag_cooker", "phone"), shown after `delay` seconds, once per game.
    void makeTutorial(const std::string& name, double delay = 1);
    void removeTutorial();
    // On a wall: the side arrows' hint before the first turn; a turn makes it needless.
    void offerArrowsHint(bool turned);
    void openAchievement(const std::string& name, bool silent = false);

    // --- drag and turn ---
    void makeDragThing(const platform::ClipPtr& part, double minX = -1, double maxX = -1,
                       double minY = -1, double maxY = -1);
    void makeDraaiThing(const platform::ClipPtr& part, double minR = -1, double maxR = -1,
                        double slow = 1);
    void makeDragInventory(const platform::ClipPtr& item);

    // --- what the headless driver asks (managerScreenScenario.cpp) ---
    platform::ScenarioHost* scenarioHost() override;

    // --- what handlers read ---
    core::BaseClass& main;
    platform::Clip& stage() const;
    platform::Point mouse() const;
    World* world() const { return wereld.get(); }
    const WorldItem& item(int objectNumber) const;

    int levelNum = 1;
    int currentPos = 1;
    std::unique_ptr<World> wereld;
    ItemArray itemArray;
    std::vector<std::int32_t>& inventNumArray;

    double startScale = 1;
    int tel = 0;
    int telGrens = 20;
    int selectedNum = -1;
    DragControl drag;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<Balloons> balloons;

    struct Arrow {
        platform::Clip* clip = nullptr;
        bool clicked = false;
        bool shown() const { return clip && clip->visible; }
    };
    Arrow pijlL, pijlR, pijlD;

    // --- what the tests and benchmarks look at ---
    // True while a move to another view fades out and in.
    bool moving() const { return nowMoving; }
    // The world clip's resting x (it leans from there toward a turn).
    double viewX() const { return placeX; }
    // The black layer of the fades between views.
    const platform::Clip* fadeLayer() const { return blackLayer.get(); }
    // The tap-part reveal, while it is shown (else null).
    const Hotspots* hotspotLayer() const { return hotspots.get(); }
    // Sets the frames counted since the last autosave (one is made at kAutosaveFrames).
    void setFramesSinceSave(int frames) { saveIval = frames; }

private:
    double placeX = 350;
    platform::ClipPtr blackLayer;
    bool nowMoving = false;
    int saveIval = 0;
    std::unique_ptr<Hotspots> hotspots;
    double placeY = 240;
    const double basicTime = 1;
    const double fadeTime = 0.2;
    platform::ClipRef clickedItem, downItem;
    platform::Clip* blackFrame = nullptr;

    void fillItemArray();
    void placePijlen();
    void showArrows();
    void chooseSound();
    void turnBack();
    // Hands the press or release to the object under the pointer; false when none heard it.
    bool clickItem(bool release);
    // Hands the release to the object under the pointer; true when one heard it and kept
    // nothing of it (a refused offer of an item).
    bool releaseKeptNothing();
    // False when the view is fading and hears nothing.
    bool deliver(const WorldItem& object, bool release);
    bool fadeShowing() const;
    core::ValueStore& status() const;
    int& frameCell(int position, int objectNumber);

    struct Move {
        int position;
        int direction;
    };
    int worldCalls_ = 0;
    // Counts what a handler keeps of a tap or a drop: store writes, stored frames, items
    // given or used, moves. An item dragged onto an object, or selected and tapped onto
    // it, that changes none of these was refused.
    int keptChanges_ = 0;
    int keptByPress_ = 0; // what the last press's handler kept
    std::optional<Move> pendingMove_;

    class Driver;
    std::unique_ptr<platform::ScenarioHost> driver_;
    platform::ClipPtr art_;
    bool onStage_ = false;
    // Delayed steps of the engine pass this token and stop once the engine is removed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
