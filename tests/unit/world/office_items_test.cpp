// What the office's objects take from the inventory and what they leave in it: a table of
// item combinations, each tried on a fresh view, the right item taken and a wrong one
// left where it is.
#include "office_fixture.h"

#include <functional>
#include <ostream>
#include <string>

using namespace office_test;

namespace {

struct Offer {
    const char* what;
    int view;
    std::initializer_list<const char*> keys; // statuses set before the view is built
    const char* part;                        // where the item is dropped, in d1 ("" the object)
    int object;                              // 1, or 2 for the kettle
    int item;
    bool taken;
    const char* key; // the status it writes when taken ("" none)
};

std::ostream& operator<<(std::ostream& out, const Offer& o) {
    return out << o.what;
}

const Offer kOffers[] = {
    // the staff and their drinks
    {"Brannik takes the soda", 60, {}, "hoofd", 1, 40, true, "brannik_drink"},
    {"Brannik leaves the coffee", 60, {}, "hoofd", 1, 3, false, ""},
    {"Ilvana takes the coffee", 63, {}, "hoofd", 1, 3, true, "ilvana_drink"},
    {"Ilvana leaves the tea", 63, {}, "hoofd", 1, 6, false, ""},
    {"Selwyk takes the tea", 65, {}, "hoofd", 1, 6, true, "selwyk_drink"},
    {"Selwyk leaves the soda", 65, {}, "hoofd", 1, 40, false, ""},
    // toasties and cake
    {"Pervin takes a toastie",
     58,
     {"end_bimlow", "pervin_gepakt", "pervin_says_sorry"},
     "hoofd",
     1,
     72,
     true,
     "pervin_lunch"},
    {"Pervin before he is in", 58, {}, "", 1, 72, false, ""},
    {"Pervin leaves the cake",
     58,
     {"end_bimlow", "pervin_gepakt", "pervin_says_sorry"},
     "hoofd",
     1,
     19,
     false,
     ""},
    {"Ilvana takes the cake", 63, {"taart_ordered"}, "hoofd", 1, 19, true, "ilvana_cake"},
    {"Selwyk leaves the cake", 65, {"end_bimlow", "foto_gemaakt"}, "hoofd", 1, 19, false, ""},
    {"Brannik, fed, takes no second toastie", 60, {"brannik_lunch"}, "hoofd", 1, 73, false, ""},
    // the kitchen
    {"the machine takes the cup", 52, {}, "", 1, 2, true, "cup_placed"},
    {"the machine takes a capsule", 52, {}, "", 1, 4, true, "capsule_placed"},
    {"the machine leaves the mug", 52, {}, "", 1, 5, false, ""},
    {"the kettle takes the mug", 52, {}, "mok", 2, 5, true, "mug_placed"},
    {"the kettle leaves a tea bag without the mug", 52, {}, "mok", 2, 7, false, ""},
    {"the mug takes the tea bag", 52, {"mug_placed"}, "mok", 2, 7, true, "tea_bag"},
    {"the fridge takes its handle", 51, {}, "klarstein", 1, 18, true, "klarstein_open"},
    {"the fitted fridge takes no second handle",
     51,
     {"klarstein_open"},
     "klarstein",
     1,
     18,
     false,
     ""},
    {"the grill takes the bread", 54, {}, "", 1, 51, true, "brood_geplaatst"},
    {"an empty place takes no filling", 54, {}, "tosti1", 1, 41, false, ""},
    {"a bottom slice takes the egg", 54, {"tosti1"}, "tosti1", 1, 43, true, "beleg1"},
    {"the bin shut takes no rubbish", 53, {}, "", 1, 9, false, ""},
    {"the spill takes the brush", 53, {"plant_gevallen"}, "kaas", 1, 35, true, "kaas_weg"},
    {"the laptop takes the stick", 7, {}, "", 1, 10, true, "usb_in"},
    {"the laptop leaves the storage key", 7, {}, "", 1, 30, false, ""},
};

class OfficeItems : public Office, public ::testing::WithParamInterface<Offer> {};

TEST_P(OfficeItems, AreTakenOnlyWhereTheyBelong) {
    const Offer& o = GetParam();
    statuses(o.keys);
    if (o.view == 54 && o.keys.size() > 0) engine->makeStatus("grill", 2);
    show(o.view);
    if (o.view == 54) engine->setFrame(item(1), 2); // the grill open
    game.wait(1);                                   // a line spoken on entering is over
    while (world().objects->talking)
        game.steps(1);
    holdItem(o.item);
    const WorldItem& target = item(o.object);
    ASSERT_TRUE(target);
    Clip& where = *o.part == '\0' ? *target : part(o.object, o.part); // tapped at its middle
    tapOn(where);
    game.wait(0.5);
    bool held = false;
    for (int slot = 1; slot <= engine::Inventory::kSlots; ++slot)
        held = held || engine->inventory->itemIn(slot) == o.item;
    EXPECT_EQ(held, !o.taken);
    if (*o.key) {
        EXPECT_EQ(engine->getStatus(o.key) != 0, o.taken) << o.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, OfficeItems, ::testing::ValuesIn(kOffers));

// Toasties: 70 plus the filling's number less 40, for each filling.
TEST_F(Office, EachFillingMakesItsToastie) {
    for (int filling = 41; filling <= 44; ++filling) {
        SCOPED_TRACE(filling);
        engine->makeStatus("grill", 2);
        engine->makeStatus("tosti2", 3);
        engine->makeStatus("beleg2", filling - 40);
        show(54);
        engine->setFrame(item(1), 2);
        game.wait(0.5);
        tapOn(part(1, "tosti2"));
        game.steps(2);
        bool held = false;
        for (int slot = 1; slot <= engine::Inventory::kSlots; ++slot)
            held = held || engine->inventory->itemIn(slot) == 70 + filling - 40;
        EXPECT_TRUE(held);
        EXPECT_EQ(engine->getStatus("tosti2"), 0);
        EXPECT_EQ(engine->getStatus("beleg2"), 0);
        show(51);
    }
}

} // namespace
