#pragma once

#include "Puzzle.h"
#include "World.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The world of level 1: the magic show on the stage (positions 10 to 50) and the studio's
// office (the four walls 1 to 4 and every other close-up), built on the art clip
// "wereld1MC".
//
// The route tables (wereld1Routes.h) lead from a position and an object number to a
// handler of a puzzle unit (Puzzle.h): click... for taps, make... for setting an object
// up when its view is built, update... for every frame. Each unit declares its own rows
// at the end of its .cpp file (UnitDeclaration.h); the tables join them. The units of
// the stage live in src/world/stage, those of the office in src/world/office. The world
// itself keeps the routing and the services every unit shares.
class wereld1 : public World {
public:
    wereld1(int levelNum, managerScreen& engine);
    ~wereld1() override;

    void createWereld(int position, ItemArray& objects) override;
    void makeItem(const WorldItem& object, int position) override;
    void hitItem(int position, const WorldItem& object, bool release, int selectedNum) override;
    void update() override;
    void typeText(std::string_view text) override;
    void eraseText() override;

    // The view's unit of type `Unit`, created on first use and dropped with the view.
    template <class Unit> Unit& unit();

    // Runs the set-up row of object 1 of view `position` on `object`: how the podium sets
    // a trick's miniature up as the trick itself would. False when the view has no row.
    bool setUpAs(int position, const WorldItem& object);

    // What the routers chose last, by the action's name ("clickPodium", "move 92", "stop"),
    // or "" when no row matched. For tests and the debug tools.
    std::string_view lastTapAction() const { return lastTap_; }
    // The set-up action of an object of this view ("" when none ran).
    std::string_view setUpAction(int objectNumber) const;
    // The per-frame actions of the last frame, group 1 and group 2.
    const std::array<std::string_view, 2>& lastUpdateActions() const { return lastUpdate_; }

    // --- the engine's own set-up and per-frame handlers ---
    // The wall overview (object 98 of the walls) shows the frame of the wall it stands on.
    void makeWalls(const WorldItem& object);
    // The toolkit's drag sound of the views with a slider.
    void updateSlider(const WorldItem& object);

    // --- the staff's voices (src/world/office/StaffVoices.cpp) ---
    // One staff line: the head's mouth moves with the voice line `txt` (when the head has
    // a "mond") and a balloon with the same key opens on side `richting`, or where the
    // speaker `prater` always speaks ("Selwyk_end", "Brannik_end", "Selwyk_support").
    void talkNow(const platform::ClipPtr& hoofd, const std::string& txt,
                 const std::string& richting = "mid", const std::string& prater = "none");
    // The end of a toastie lunch: the head stops chewing and speaks the lunch line of
    // toastie `num` (71 to 74) as `name` ("Brannik", "Selwyk", "Ilvana", "Pervin").
    void stopKauwen(const platform::ClipPtr& hoofd, const std::string& name, int num);
    // A staff desk given the selected item on a release: a toastie (71 to 74) is eaten
    // when the person's lunch key ("brannik_lunch" ...) is clear, and the lunch line
    // follows two seconds later. False when the item was not taken.
    bool feedToastie(const platform::ClipPtr& hoofd, const std::string& name, int selectedNum);

private:
    struct HeldUnit {
        const void* type;
        std::unique_ptr<Puzzle> unit;
    };
    template <class Unit> static constexpr char kUnitType = 0; // its address names the type

    std::vector<HeldUnit> units_;
    std::string_view lastTap_;
    std::array<std::string_view, kObjectSlots> setUp_{};
    std::array<std::string_view, 2> lastUpdate_{};
};

template <class Unit> Unit& wereld1::unit() {
    for (const HeldUnit& held : units_)
        if (held.type == &kUnitType<Unit>) return static_cast<Unit&>(*held.unit);
    auto made = std::make_unique<Unit>(*this);
    Unit& unit = *made;
    units_.push_back({&kUnitType<Unit>, std::move(made)});
    return unit;
}

} // namespace engine
