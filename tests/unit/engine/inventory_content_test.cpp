// The shipped art and texts of the inventory, the balloons and the hints.
#include "engine/TutorialMC.h"
#include "support/ShippedContentTest.h"

#include <gtest/gtest.h>

namespace {

struct InventoryContent : testing_support::ShippedContentTest {
    bool translated(const std::string& key) { return master(key).has_value(); }
};

// Every item a puzzle hands out, takes or uses.
constexpr int kItems[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 18, 19, 22, 23, 24, 25, 26,
                          28, 30, 34, 35, 37, 40, 41, 42, 43, 44, 46, 51, 62, 71, 72, 73, 74};

// Checks both ways: each number in kItems must lead to a name, a text and a picture, and each
// label on the symbol must have a text even if its frame is not in kItems.
TEST_F(InventoryContent, EveryItemHasAPictureAndANameWithAnEnglishText) {
    const platform::Symbol* items = library.find("inventItem");
    // Stops the test on a missing symbol, because the checks below read through the pointer.
    ASSERT_NE(items, nullptr);
    EXPECT_GE(items->frameCount, 80);
    for (int number : kItems) {
        platform::ClipPtr item = library.create("inventItem");
        // The item number is also the frame number: item 7 is checked on frame 7, and the label
        // found there serves both as its name and as the key of its text.
        item->gotoAndStop(number);
        const std::string name = item->currentLabel();
        EXPECT_FALSE(name.empty()) << "item " << number << " has no name";
        EXPECT_TRUE(translated(name)) << name << " has no English text";
        EXPECT_FALSE(item->bounds().width <= 0) << "item " << number << " draws nothing";
    }
    for (const auto& [label, frame] : items->labels)
        EXPECT_TRUE(translated(label)) << label << " (frame " << frame << ") has no English text";
}

TEST_F(InventoryContent, ThePanelHasItsTabOverlayAndThreeSlotLooks) {
    platform::ClipPtr panel = library.create("inventoryMC");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->child("pijltje"), nullptr);
    EXPECT_NE(panel->child("overlay"), nullptr);
    const platform::Symbol* slot = library.find("inventVakje");
    ASSERT_NE(slot, nullptr);
    // One frame for each of the three looks, so a look added to the art needs this number changed
    // too.
    EXPECT_EQ(slot->frameCount, 3);
}

TEST_F(InventoryContent, TheBalloonHintsAndBurstsHaveTheirArt) {
    platform::ClipPtr wolk = library.create("WolkMC");
    ASSERT_NE(wolk, nullptr);
    for (const char* part : {"vlak", "txt", "pijl"})
        EXPECT_NE(wolk->child(part), nullptr) << part;
    ASSERT_NE(library.find("TutorialMC"), nullptr);
    EXPECT_EQ(library.find("TutorialMC")->frameCount, 3);
    ASSERT_NE(library.find("atmosphereMC"), nullptr);
    EXPECT_GE(library.find("atmosphereMC")->frameCount, 2);
    for (const char* name :
         {"arrows", "inventory", "drag_flowers", "drag_wand", "drag_cooker", "phone"}) {
        // The hint is looked up by name, and its balloon field is then used as a text key, so a
        // hint whose key has no text fails here.
        const engine::Hint* hint = engine::Hint::find(name);
        ASSERT_NE(hint, nullptr) << name;
        EXPECT_TRUE(translated(std::string(hint->balloon))) << hint->balloon;
    }
}

} // namespace
