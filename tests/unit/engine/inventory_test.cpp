// The inventory panel: giving and loading items, the columns behind the tab, selecting
// with a tap, moving items between slots, and dragging them onto objects of the view.
#include "inventory_fixture.h"

#include <algorithm>

using namespace inventory_test;
using engine::Inventory;
using Type = platform::InputEvent::Type;

namespace {

// An item's number serves both as the value kept in a slot and as the frame of its picture; 0
// stands for an empty slot.
constexpr int kCoffee = 3; // "item_cup_coffee"
constexpr int kUsb = 10;   // "item_usb"
constexpr int kKey = 30;   // "item_storage_key"
constexpr int kBrush = 35; // "item_brush"

// Adds a quick way to fill slots. The numbers run up from 40, so they differ from each other and
// from the named items above.
struct InventoryTest : Room {
    void giveMany(int count, int first = 40) {
        for (int i = 0; i < count; ++i)
            engine().setInventory(first + i);
    }
};

// Removing an item leaves a gap instead of moving the later ones up. The next item then goes into
// slot 2, not into the free slot 4.
TEST_F(InventoryTest, ItemsFillTheLowestFreeSlotAndAGapIsRefilled) {
    engine().setInventory(kCoffee);
    engine().setInventory(kUsb);
    engine().setInventory(kKey);
    EXPECT_EQ(slots(4), (std::vector<int>{kCoffee, kUsb, kKey, 0}));
    inventory().removeItem(2);
    EXPECT_EQ(slots(4), (std::vector<int>{kCoffee, 0, kKey, 0})) << "the others stay put";
    EXPECT_EQ(inventory().itemClip(2), nullptr);
    EXPECT_EQ(inventory().slotClip(2)->currentFrame(), 1);
    engine().setInventory(kBrush);
    EXPECT_EQ(slots(4), (std::vector<int>{kCoffee, kBrush, kKey, 0}));
    EXPECT_EQ(inventory().itemClip(2)->currentFrame(), kBrush) << "the picture is the item's frame";
    // The store is indexed by slot number, from 1, so no offset is needed.
    EXPECT_EQ(base().stores.inventNumArray[2], kBrush) << "the store is the slots";
}

TEST_F(InventoryTest, ANewItemGrowsInAnnouncesItselfAndPlaysThePickupSound) {
    engine().setInventory(kCoffee);
    Clip& item = *inventory().itemClip(1);
    // Checked before any frame has run, while the item is still near the start of its growth.
    EXPECT_LT(item.scaleX, 0.5) << "it grows from nothing";
    EXPECT_EQ(engine().balloons->shownKey(), "item_cup_coffee");
    EXPECT_EQ(played("Pickup"), 1);
    // By now the arrival animation has ended, and both the scale and the tint must be back to
    // normal.
    game.wait(1.1);
    EXPECT_NEAR(item.scaleX, 1, 1e-9);
    EXPECT_EQ(item.tint, platform::Tint{});
}

// Writes a record with gaps straight into the store and builds the engine anew, as happens on a
// return from the pause menu. Gaps close on loading, unlike those made during play.
TEST_F(InventoryTest, StoredSlotsWithGapsLoadInOrderFromTheFirstSlot) {
    std::vector<std::int32_t>& stored = base().stores.inventNumArray;
    stored[1] = 0;
    stored[2] = 0;
    stored[3] = kCoffee;
    stored[4] = kUsb;
    stored[5] = 0;
    stored[6] = kKey;
    reopen();
    EXPECT_EQ(slots(6), (std::vector<int>{kCoffee, kUsb, kKey, 0, 0, 0}));
    // The key moved from slot 6 to slot 3, so its old place in the store must be cleared or it
    // would be loaded twice.
    EXPECT_EQ(base().stores.inventNumArray[6], 0) << "the store itself is compacted";
    EXPECT_EQ(inventory().itemClip(3)->currentFrame(), kKey);
    EXPECT_EQ(played("Pickup"), 0) << "loading is quiet";
    EXPECT_EQ(engine().balloons->shownKey(), "");
}

// Goes up to the last slot, where a loop that stops one short or runs one over would show. For
// slots 2, 5 and 29 the items 41, 44 and 68 must end up in slots 1, 2 and 3.
TEST_F(InventoryTest, StoredRecordsUpToTheLastSlotLoadCompactedAndShown) {
    // Each stored slot holds an item of its own: items 40 to 68 for slots 1 to 29.
    const auto itemFor = [](int slot) { return 39 + slot; };
    const auto slotsFrom = [](int first) {
        std::vector<int> list;
        for (int r = first; r <= Inventory::kSlots; ++r)
            list.push_back(r);
        return list;
    };
    struct Case {
        const char* record;
        std::vector<int> filled; // the stored slots, in order
    };
    for (const Case& c :
         {Case{"slots 2, 5 and 29", {2, 5, Inventory::kSlots}},
          Case{"every slot but the first", slotsFrom(2)}, Case{"every slot", slotsFrom(1)}}) {
        std::vector<std::int32_t>& stored = base().stores.inventNumArray;
        // Clears what the previous case left in the store, since the cases share one game.
        std::fill(stored.begin(), stored.end(), 0);
        std::vector<int> expected(Inventory::kSlots, 0);
        for (std::size_t i = 0; i < c.filled.size(); ++i) {
            stored[static_cast<std::size_t>(c.filled[i])] = itemFor(c.filled[i]);
            expected[i] = itemFor(c.filled[i]);
        }
        reopen();
        EXPECT_EQ(slots(Inventory::kSlots), expected) << c.record;
        for (int r = 1; r <= Inventory::kSlots; ++r) {
            // The expected list counts from 0 and the slots from 1, hence the shift by one.
            const int item = expected[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(stored[static_cast<std::size_t>(r)], item) << c.record << ", slot " << r;
            const Clip* picture = inventory().itemClip(r);
            // An empty slot has no picture, which is counted as frame 0 so that it can be compared
            // with the item number 0.
            EXPECT_EQ(picture ? picture->currentFrame() : 0, item) << c.record << ", slot " << r;
        }
    }
}

// Six items fill the first column, which is in view at all times. The seventh begins a hidden one,
// so the tab appears and the panel gives a short nudge to the left.
TEST_F(InventoryTest, TheSeventhItemNudgesTheClosedPanelAndTheTabOpensOneColumn) {
    giveMany(6);
    EXPECT_EQ(inventory().breed(), 0);
    EXPECT_FALSE(inventory().tab()->visible);
    game.wait(0.5);
    // The closed position, from which the nudge and the opening are measured.
    const double closed = inventory().startX;
    EXPECT_EQ(inventory().clip()->x, closed) << "the first column does not nudge";

    engine().setInventory(kUsb);
    EXPECT_EQ(inventory().breed(), 1);
    EXPECT_TRUE(inventory().tab()->visible);
    // Catches the nudge near its far point, 10 units out; a quarter of a second later the panel
    // must be back exactly where it was.
    game.wait(0.2);
    EXPECT_NEAR(inventory().clip()->x, closed - 10, 0.5);
    game.wait(0.25);
    EXPECT_NEAR(inventory().clip()->x, closed, 1e-9);

    tap(inventory().tab()->localToGlobal({0, 0}));
    game.wait(1);
    EXPECT_TRUE(inventory().isOpen());
    // One column is 72 units wide in the panel's own units, so the shift on screen is multiplied
    // by the panel's scale.
    EXPECT_NEAR(inventory().clip()->x, closed - 72 * inventory().clip()->scaleX, 1e-9);
    EXPECT_NEAR(inventory().tab()->rotation, 180, 1e-9);
    EXPECT_NEAR(inventory().overlay()->alpha, 0, 1e-9);

    // The tab has moved along with the panel, so its place on the stage is worked out again.
    tap(inventory().tab()->localToGlobal({0, 0}));
    game.wait(1);
    EXPECT_FALSE(inventory().isOpen()) << "a tap on the tab of an open panel closes it";
    EXPECT_NEAR(inventory().clip()->x, closed, 1e-9);
    EXPECT_NEAR(inventory().tab()->rotation, 0, 1e-9);
    EXPECT_NEAR(inventory().overlay()->alpha, 1, 1e-9);
}

TEST_F(InventoryTest, APressFarLeftOfAnOpenPanelClosesIt) {
    giveMany(7);
    tap(inventory().tab()->localToGlobal({0, 0}));
    game.wait(1);
    ASSERT_TRUE(inventory().isOpen());
    // This point is far from the panel and the tab, so it is the press outside that closes the
    // panel.
    tap({100, 100});
    EXPECT_FALSE(inventory().isOpen());
}

// The result of slotAt depends on how many columns are in view, not only on where the slots lie; 0
// means no slot.
TEST_F(InventoryTest, AClosedPanelIgnoresTheHiddenColumns) {
    giveMany(7);
    game.wait(0.5);
    EXPECT_EQ(inventory().slotAt(slot(7)), 0);
    EXPECT_EQ(inventory().slotAt(slot(1)), 1);
    tap(inventory().tab()->localToGlobal({0, 0}));
    game.wait(1);
    EXPECT_EQ(inventory().slotAt(slot(7)), 7);
    // Seven items reach only into the second column, so opening does not bring slot 13, in the
    // third, within reach.
    EXPECT_EQ(inventory().slotAt(slot(13)), 0) << "one column is open, not two";
}

TEST_F(InventoryTest, AQuickTapSelectsTheItemAndASecondDeselectsIt) {
    engine().setInventory(kUsb);
    game.wait(3.5); // the arrival balloon has gone
    tap(slot(1));
    EXPECT_EQ(engine().selectedNum, kUsb);
    EXPECT_EQ(inventory().selectedPos, 1);
    // Frame 3 marks the selected slot; 2 is a held one and 1 a plain one.
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 3);
    EXPECT_EQ(inventory().itemClip(1)->tint, (platform::Tint{0x000000, 1})) << "a black silhouette";
    EXPECT_EQ(engine().balloons->shownKey(), "item_usb");
    EXPECT_EQ(played("Inventory_Select"), 1);

    tap(slot(1));
    // Both the item number and the slot number use -1 for nothing selected, and they have to be
    // cleared together.
    EXPECT_EQ(engine().selectedNum, -1);
    EXPECT_EQ(inventory().selectedPos, -1);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
    EXPECT_EQ(inventory().itemClip(1)->tint, platform::Tint{});
    EXPECT_EQ(played("Inventory_Deselect"), 1);
}

// The first slot gets its plain look back without a tap of its own, so at most one slot is marked
// at a time.
TEST_F(InventoryTest, SelectingAnotherItemUnmarksTheFirst) {
    engine().setInventory(kUsb);
    engine().setInventory(kKey);
    tap(slot(1));
    tap(slot(2));
    EXPECT_EQ(engine().selectedNum, kKey);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
    EXPECT_EQ(inventory().itemClip(1)->tint, platform::Tint{});
    EXPECT_EQ(inventory().slotClip(2)->currentFrame(), 3);
}

// The pointer does not move; only the time decides. After 20 frames, the tap limit, the release no
// longer counts as a tap and the item in use is dropped again.
TEST_F(InventoryTest, APressHeldForTheTapLimitDoesNotSelect) {
    engine().setInventory(kUsb);
    ASSERT_EQ(engine().telGrens, 20) << "a desktop";
    press(slot(1));
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 2) << "held";
    EXPECT_EQ(engine().selectedNum, kUsb) << "a held item is the one in use";
    game.steps(20);
    release(slot(1));
    game.steps(1);
    EXPECT_EQ(engine().selectedNum, -1);
    EXPECT_EQ(inventory().selectedPos, -1);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
    EXPECT_EQ(played("Inventory_Select"), 0);
}

TEST_F(InventoryTest, ASelectedItemMovesToAnEmptyVisibleSlotButNotToAnInvisibleOne) {
    giveMany(13); // slots 1 to 13: two extra columns, slots 14 to 18 never used
    tap(inventory().tab()->localToGlobal({0, 0}));
    game.wait(1);
    // Thirteen items reach into the third column, so opening reveals two extra columns and brings
    // slot 14 into view, though it is still invisible.
    ASSERT_EQ(inventory().breed(), 2);
    const int first = inventory().itemIn(1);
    tap(slot(1));
    ASSERT_EQ(engine().selectedNum, first);

    ASSERT_EQ(inventory().slotClip(14)->alpha, 0);
    tap(slot(14));
    EXPECT_EQ(inventory().itemIn(14), 0) << "an invisible slot takes nothing";
    EXPECT_EQ(inventory().itemIn(1), first);
    EXPECT_EQ(engine().selectedNum, first) << "still selected";

    // Slot 9 has been used and so stays visible when it is emptied, which makes it a valid target
    // where slot 14 was not.
    inventory().removeItem(9);
    // Filling the panel has already played this cue, so the count is taken just before the move.
    const int pickups = played("Pickup");
    tap(slot(9));
    EXPECT_EQ(inventory().itemIn(9), first);
    EXPECT_EQ(inventory().itemIn(1), 0);
    EXPECT_EQ(engine().selectedNum, -1) << "nothing is selected after a move";
    EXPECT_EQ(inventory().selectedPos, -1);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
    EXPECT_EQ(played("Pickup"), pickups + 1) << "a moved item is announced like a new one";
}

TEST_F(InventoryTest, ADragOntoAnEmptySlotMovesTheItem) {
    engine().setInventory(kUsb);
    engine().setInventory(kKey);
    // The drag takes 30 frames, more than the tap limit of 20, so the release is not mistaken for
    // a tap.
    drag(slot(1), slot(4));
    game.wait(0.4);
    EXPECT_EQ(slots(4), (std::vector<int>{0, kKey, 0, kUsb}));
    EXPECT_EQ(engine().selectedNum, -1);
    // The item's clip must come to rest at the new slot's own position and not keep the offset at
    // which it was dropped.
    Point home = Inventory::slotPosition(4);
    EXPECT_NEAR(inventory().itemClip(4)->x, home.x, 1e-9);
    EXPECT_NEAR(inventory().itemClip(4)->y, home.y, 1e-9);
}

// Object 2 takes nothing, so the item has to travel back. The selection, the drag and the pressed
// slot must all be cleared, or the next press would begin in a half-finished state.
TEST_F(InventoryTest, ARefusedDragReturnsTheItemToItsSlotWithNothingSelected) {
    engine().setInventory(kUsb);
    drag(slot(1), over(2));
    EXPECT_EQ(log.back(), "release d2 " + std::to_string(kUsb))
        << "the object under the pointer hears of the dragged item";
    Clip& item = *inventory().itemClip(1);
    // Looks at the item right after the release, before it has had time to return.
    EXPECT_GT(std::abs(item.x - Inventory::slotPosition(1).x), 100) << "it followed the pointer";
    game.wait(0.35);
    EXPECT_NEAR(item.x, Inventory::slotPosition(1).x, 1e-9);
    EXPECT_NEAR(item.y, Inventory::slotPosition(1).y, 1e-9);
    EXPECT_EQ(inventory().itemIn(1), kUsb);
    EXPECT_EQ(engine().selectedNum, -1);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
    EXPECT_FALSE(engine().drag.draggingInventory());
    EXPECT_EQ(inventory().inventDown, -1);
}

TEST_F(InventoryTest, ADragOntoAnObjectThatTakesTheItemUsesItUp) {
    // The world reads this value through a reference, so it can be set after the level has
    // started. Its default of -2 matches neither an item nor -1 for nothing selected.
    accepts = kUsb;
    engine().setInventory(kCoffee);
    engine().setInventory(kUsb);
    drag(slot(2), over(1));
    EXPECT_EQ(log.back(), "release d1 " + std::to_string(kUsb));
    // The slot is emptied as soon as the object takes the item; there is no way back to the slot
    // to wait for.
    EXPECT_EQ(slots(3), (std::vector<int>{kCoffee, 0, 0}));
    EXPECT_EQ(inventory().itemClip(2), nullptr);
    EXPECT_EQ(engine().selectedNum, -1);
    game.wait(0.5);
    EXPECT_EQ(inventory().itemClip(1)->currentFrame(), kCoffee) << "the other item stays";
}

// A tap reaches the object as a press and a release, both with the selected item. Only the release
// can use it up, and from then on the object is told -1.
TEST_F(InventoryTest, ASelectedItemReachesEveryTapOfTheViewUntilItIsUsed) {
    accepts = kUsb;
    engine().setInventory(kUsb);
    tap(slot(1));
    log.clear();
    tap(over(2));
    EXPECT_EQ(log, (std::vector<std::string>{"press d2 10", "release d2 10"}));
    EXPECT_EQ(engine().selectedNum, kUsb) << "a refused tap keeps the selection";
    tap(over(1));
    EXPECT_EQ(inventory().itemIn(1), 0);
    EXPECT_EQ(engine().selectedNum, -1);
    EXPECT_EQ(inventory().selectedPos, -1);
    log.clear();
    tap(over(1));
    EXPECT_EQ(log, (std::vector<std::string>{"press d1 -1", "release d1 -1"}));
}

TEST_F(InventoryTest, AFullInventoryTakesNoMoreItems) {
    giveMany(Inventory::kSlots);
    const int pickups = played("Pickup");
    // Calls the panel directly for its return value: false means that no slot was free and that
    // nothing was changed.
    EXPECT_FALSE(inventory().giveItem(kUsb));
    EXPECT_FALSE(inventory().holds(kUsb));
    EXPECT_EQ(played("Pickup"), pickups);
    // The 29 slots make one column in view and four hidden ones, the last of which has five slots.
    EXPECT_EQ(inventory().breed(), 4);
    EXPECT_EQ(inventory().slotClip(29)->alpha, 1);
}

// Six slots make a column and the first is not counted, so 12 gives 1 and 13 gives 2. An empty
// panel gives 0, not a negative number.
TEST_F(InventoryTest, TheColumnsThatOpeningRevealsFollowTheHighestSlot) {
    struct Case {
        int highest, breed;
    };
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{6, 0}, Case{7, 1}, Case{12, 1}, Case{13, 2},
                   Case{18, 2}, Case{19, 3}, Case{24, 3}, Case{25, 4}, Case{29, 4}})
        EXPECT_EQ(Inventory::columnsFor(c.highest), c.breed) << c.highest;
    struct Place {
        int slot;
        double x, y;
    };
    // Columns lie 72 apart and rows 66. Slot 29 is four columns and four rows on from slot 1: -36
    // + 4 * 72 = 252 and -148.5 + 4 * 66 = 115.5.
    for (Place p : {Place{1, -36, -148.5}, Place{6, -36, 181.5}, Place{7, 36, -148.5},
                    Place{29, 252, 115.5}}) {
        EXPECT_EQ(Inventory::slotPosition(p.slot).x, p.x) << p.slot;
        EXPECT_EQ(Inventory::slotPosition(p.slot).y, p.y) << p.slot;
    }
}

// The first two columns are visible from the start. Later slots appear one by one as they are
// filled, so 14 stays invisible when 13 is used.
TEST_F(InventoryTest, SlotsFromThirteenOnStartInvisibleAndShowOnceUsed) {
    EXPECT_EQ(inventory().slotClip(12)->alpha, 1);
    EXPECT_EQ(inventory().slotClip(13)->alpha, 0);
    giveMany(13);
    EXPECT_EQ(inventory().slotClip(13)->alpha, 1);
    EXPECT_EQ(inventory().slotClip(14)->alpha, 0);
}

// Starts on level 1 instead of 2, for which the fixture also puts in its own world.
struct LevelOneInventory : InventoryTest {
    void SetUp() override { start(1); }
};

TEST_F(LevelOneInventory, TheFirstItemOffersTheInventoryHintOnce) {
    engine().setInventory(kUsb);
    // The hint waits for its delay, and the status stays 0 until it is actually shown.
    EXPECT_EQ(engine().getStatus("tut_inventory"), 0) << "after a second";
    game.wait(1.05);
    EXPECT_EQ(engine().getStatus("tut_inventory"), 1);
    ASSERT_NE(engine().balloons->tutorial(), nullptr);
    EXPECT_EQ(engine().balloons->shownKey(), "tutorial_inventory");
    // Takes the first hint away, so that a tutorial found after the second item could only be a
    // new one.
    engine().removeTutorial();
    engine().setInventory(kKey);
    game.wait(1.5);
    EXPECT_EQ(engine().balloons->tutorial(), nullptr) << "shown once";
    // After 1.5 seconds the balloon of the second item is still up, since it lasts at least 3; no
    // hint has replaced it.
    EXPECT_EQ(engine().balloons->shownKey(), "item_storage_key");
}

TEST_F(InventoryTest, OtherLevelsGiveNoInventoryHint) {
    engine().setInventory(kUsb);
    // Longer than the hint's delay, so a hint that was merely waiting would have appeared by now.
    game.wait(1.5);
    EXPECT_EQ(engine().getStatus("tut_inventory"), 0);
    EXPECT_EQ(engine().balloons->tutorial(), nullptr);
}

TEST_F(InventoryTest, TheStageHidesThePanelAndItTakesNoPresses) {
    engine().setInventory(kUsb);
    engine().moveRoom(20);
    game.wait(0.5);
    ASSERT_FALSE(inventory().clip()->visible);
    // The slot still has a place on the stage while the panel is hidden, so the tap lands where it
    // would be and must have no effect.
    tap(slot(1));
    EXPECT_EQ(engine().selectedNum, -1);
    EXPECT_EQ(inventory().slotClip(1)->currentFrame(), 1);
}

} // namespace
