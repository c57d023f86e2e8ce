#pragma once

#include "platform/Clip.h"
#include "platform/Geometry.h"
#include "platform/Tweens.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class managerScreen;

// The inventory panel at the right edge of office views. It shows one column of six
// slots; when items lie in further columns, the arrow tab `pijltje` slides the panel
// open to show them. The slot contents are the store `inventNumArray` (slots 1 to 29),
// so the inventory outlives moves, the pause menu and restarts.
//
// The player selects an item with a quick tap, or drags it out of its slot onto an
// object of the view; the handler that accepts it calls the engine's `useItem()`. The
// engine routes presses on the panel and releases right of its line here, and ends an
// item drag here after every release.
class Inventory {
public:
    static constexpr int kSlots = 29;       // slots 1 to 29; slot 0 is never used
    static constexpr int kRij = 6;          // slots per column
    static constexpr double kHeight = 66;   // a slot's height
    static constexpr double kWidth = 72;    // a column's width
    static constexpr double kPanelY = 240;  // half the design height
    static constexpr int kFirstHidden = 13; // slots from here start invisible
    static constexpr int kArraySize = 41;   // `inventArray` entries

    explicit Inventory(managerScreen& engine);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const platform::ClipPtr& clip() const { return panel_; }

    // Builds the slots and fills them from the stores (when the engine goes on stage).
    void createInventory();
    // Closes the gaps of the stored slots in place and shows their items, quietly.
    void loadInventory(std::vector<std::int32_t>& slots);

    // Gives item `number` to `slot`, or to the lowest free slot when `slot` is -1, and
    // announces it (growth, name balloon, pickup sound, the first-time hint). False when
    // there is no free slot: nothing happens then.
    bool giveItem(int number, int slot = -1);
    // Takes the item out of `slot`; the other items stay where they are.
    void removeItem(int slot);
    // Takes away the item being used: the dragged one, else the selected one.
    void useItem();

    // --- opening and closing ---
    // Closes the panel at once at its closed position `x` (the engine's layout).
    void closeAtOnce(double x);
    void openInventory();
    void closeInventory();
    bool isOpen() const { return open_; }
    double startX = 790; // the closed position
    // The extra columns that opening reveals (0 to 4).
    int breed() const { return breed_; }

    // --- the pointer (routed by the engine) ---
    void mouseDownNow();
    void mouseUpNow();
    // Ends an item drag: the item returns to its slot. `refused`: it was let go of on an
    // object that took nothing of it, so it shakes there once with a soft "no" (a cue
    // only: nothing is stored).
    void finishDrag(bool refused = false);
    // The selected item was tapped onto an object that took nothing of it: the same shake
    // and soft "no" in its slot, and it stays selected.
    void refuseSelected();
    // The slot under the stage point among the columns shown, or 0.
    int slotAt(platform::Point p) const;

    // The slot whose item is held or dragged, or -1 (a drag is in progress at 0 or more).
    int inventDown = -1;
    // The selected item's slot (-1: none) and clip; its number is the engine's selectedNum.
    int selectedPos = -1;
    platform::ClipPtr selectedItem;

    // --- what the panel shows ---
    int itemIn(int slot) const;
    bool holds(int number) const;
    platform::Clip* slotClip(int slot) const;
    platform::Clip* itemClip(int slot) const;
    platform::Clip* tab() const { return pijltje_; }
    // True while the tab is shown (the panel has further columns to show).
    bool tabShown() const;
    platform::Clip* overlay() const { return overlay_; }
    // Where slot r lies in the panel.
    static platform::Point slotPosition(int slot);
    // The extra columns needed to show the highest occupied slot.
    static int columnsFor(int highestSlot);

private:
    bool created() const { return vakjes_[1] != nullptr; }
    bool onTab(platform::Point p) const;
    int& storedNum(int slot);
    platform::ClipPtr makeItemClip(int number, int slot);
    void putItem(int number, int slot, const platform::ClipPtr& item);
    void workOutBreed();
    void announce(const platform::Clip& item);
    void nudge();
    void select(int slot);
    void deselect();
    void unmarkSelected();
    void clearSelection();
    void moveItem(int from, int to);
    void keepOverlayOnTop();
    std::function<void()> refusal(const platform::ClipPtr& item, platform::Point home);
    void shake(const platform::ClipPtr& item, platform::Point home);
    platform::TweenOptions owned() const;

    managerScreen& engine_;
    platform::ClipPtr panel_;
    platform::Clip* pijltje_ = nullptr;
    platform::Clip* overlay_ = nullptr;
    std::array<platform::ClipPtr, kSlots + 1> vakjes_{};
    std::array<platform::ClipPtr, kArraySize> inventArray_{};
    int breed_ = 0;
    bool open_ = false;
    // The press of the current tap closed the panel with the tab: its release must not
    // open it again.
    bool closedByPress_ = false;
    platform::TweenId shake_ = 0; // the refused item's shake, stopped by the next press
    // Tween completions pass this token and stop once the panel is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
