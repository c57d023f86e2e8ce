#pragma once

#include "ReachablePart.h"
#include "platform/Clip.h"
#include "platform/Input.h"
#include "platform/ScenarioHost.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

class BaseClass;

// A screen: one of the game's full views ("tolvane", "start", "manager", "pause",
// "end"). Built anew each time it is shown, with the controller as its only argument;
// its art is the symbol named after the screen with "ScreenMC" appended.
class Screen {
public:
    virtual ~Screen() = default;
    // The screen's display node, added on top of the stage while it runs.
    virtual platform::ClipPtr clip() const = 0;
    // Once, right after the screen's node has been put on the stage.
    virtual void addedToStage() {}
    // Every frame while the screen runs.
    virtual void update() {}
    // Once, before the screen is discarded.
    virtual void remove() {}
    // Re-layout after a change of window or display.
    virtual void setScreen() {}
    // What the screen answers the headless driver (views, the inventory, balloons); null
    // for screens that have nothing to add.
    virtual platform::ScenarioHost* scenarioHost() { return nullptr; }
    // Pointer routing from the controller (only some screens take it).
    virtual void mouseDownNow() {}
    virtual void mouseUpNow() {}
    // The screen's share of the hover set beyond the router's buttons, and what of it a
    // press at a stage point reaches (BaseClass::reachable).
    virtual std::vector<ReachablePart> reachable() const { return {}; }
    virtual std::optional<ReachablePart> reachableAt(platform::Point) const { return {}; }
    // True while the player drags or turns something of the screen.
    virtual bool dragging() const { return false; }
    // While the player holds the hotspot key: outline what a tap or a drag reaches.
    // Only the room engine shows them; menus ignore the key.
    virtual void showHotspots(bool) {}
    // Keyboard text from the controller: whole characters in UTF-8, and Backspace.
    virtual void textTyped(const std::string& /*text*/) {}
    virtual void textErased() {}
    // A key of the game's own (platform::Key) while no pop-up is open.
    virtual void keyPressed(platform::Key) {}

    // --- playing without a mouse (core::FocusPointer, which walks the hover set) ---
    // What the focus walks besides the hover set: controls that are no buttons (sliders).
    virtual void focusParts(std::vector<platform::Clip*>& /*parts*/) {}
    // The arrow shown for a direction (Left, Right: the walls; Down: the step back), or
    // null where there is none.
    virtual platform::Clip* moveArrow(platform::Key /*direction*/) { return nullptr; }
    // The turning part's centre on the stage while one is turned.
    virtual std::optional<platform::Point> turnCentre() const { return std::nullopt; }
    // True while keyboard text goes somewhere (Backspace erases then, it does not go back).
    virtual bool takesText() const { return false; }
    // Opens the inventory and gives the items held, in slot order (none: it stays shut).
    virtual std::vector<platform::Clip*> inventoryItems() { return {}; }
    // Moves a focused slider a step (-1 or 1); false when `part` is no slider.
    virtual bool nudge(platform::Clip* /*part*/, int /*step*/) { return false; }
    // Shows the next (1) or previous (-1) tab of a screen with tabs; false without tabs.
    virtual bool nextTab(int /*step*/) { return false; }
};

using ScreenFactory = std::function<std::unique_ptr<Screen>(BaseClass&)>;

// A modal pop-up in the controller's pop-up slot.
class Popup {
public:
    virtual ~Popup() = default;
    virtual platform::ClipPtr clip() const = 0;
    const std::string& kind() const { return kind_; }
    bool moving = false; // opening or closing animation under way

protected:
    explicit Popup(std::string kind) : kind_(std::move(kind)) {}

private:
    std::string kind_;
};

using PopupFactory = std::function<std::unique_ptr<Popup>(BaseClass&)>;

} // namespace core
