// The fake ending (view 81): the show is over and the credits seem to roll, with the
// employee's name in them when the name check approved it; "Continue" leads back to the
// laptop, where the office day goes on.
#include "FakeEnding.h"

#include "EmployeeName.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

constexpr int kLaptopView = 7;

} // namespace

void FakeEnding::makeEindscherm(const WorldItem& object) {
    if (!object || !world.attached()) return;
    if (platform::Clip* title = object->child("titel"))
        services::TxtHandler::fitTxt(engine().language(), *title,
                                     engine().language().checkWord("THE END"));
    if (platform::Clip* txt = object->child("txt")) {
        std::string text;
        if (world.unitEngine()->getProgress(keys::kNameApproved) != 0)
            text = engine().language().checkWord("fake_ending1") + " " +
                   ::office::escapedForMarkup(::office::employeeName(*world.unitEngine())) + " " +
                   engine().language().checkWord("fake_ending2");
        else
            text = engine().language().checkWord("fake_ending3");
        services::TxtHandler::fitTxt(engine().language(), *txt, text);
    }
    if (platform::Clip* knop = object->child("knop")) {
        if (platform::Clip* label = knop->child("txt"))
            services::TxtHandler::fitTxt(engine().language(), *label,
                                         engine().language().checkWord("Continue"));
    }
}

void FakeEnding::clickEindscherm(const WorldItem& object, int, bool release) {
    if (!release || !object || !world.attached()) return;
    platform::Clip* knop = object->child("knop");
    if (knop && world.clickedOn(knop)) world.unitEngine()->moveRoom(kLaptopView);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::FakeEnding>() {
    using namespace words;
    using Unit = office::FakeEnding;
    static constexpr TapRow taps[] = {{81, 1, PR, always, CLICK(clickEindscherm)}};
    static constexpr ObjectRow setUp[] = {{81, 1, MAKE(makeEindscherm)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
