// The automaton (view 104): while the wheel is held it turns a degree a frame, and each
// of the three figures shows as the wheel passes its angle.
#include "AutomatonExhibit.h"

#include "Exhibit.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::office {

namespace {

constexpr int kPlaque = 8;
constexpr double kTurnPerFrame = 1;

struct Figure {
    const char* name;
    double angle; // the wheel's rotation at which it shows most
};
constexpr std::array<Figure, 3> kFigures = {{{"cijfer", -40}, {"mirel", -160}, {"soul", 120}}};

// How much of a figure shows at the wheel's rotation: 0.7 at its angle, nothing 17.5
// degrees away.
double showing(double rotation, double angle) {
    return 0.7 - 0.04 * std::abs(rotation - angle);
}

} // namespace

void AutomatonExhibit::makeAutomata(const WorldItem& object) {
    if (!object) return;
    labelExhibit(engine().language(), object, kPlaque);
    for (const Figure& figure : kFigures)
        if (platform::Clip* clip = object->child(figure.name)) clip->alpha = 0;
}

void AutomatonExhibit::clickAutomata(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (release) {
        turning_ = false;
        engine().sounds().stopRadio();
        return;
    }
    platform::ClipPtr wiel = object->childPtr("wiel");
    if (!wiel || !world.clickedOn(wiel.get())) return;
    turning_ = true;
    engine().sounds().playRadio("Clock", 0.5);
    engine().makeDragThing(wiel); // no bounds: the wheel stays, the release comes here
}

void AutomatonExhibit::updateAutomata(const WorldItem& object) {
    if (!turning_ || !object) return;
    platform::Clip* wiel = object->child("wiel");
    if (!wiel) return;
    wiel->rotation += kTurnPerFrame;
    if (wiel->rotation > 180) wiel->rotation -= 360; // angles run from -180 to 180
    for (const Figure& figure : kFigures)
        if (platform::Clip* clip = object->child(figure.name))
            clip->alpha = std::max(0.0, showing(wiel->rotation, figure.angle));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::AutomatonExhibit>() {
    using namespace words;
    using Unit = office::AutomatonExhibit;
    static constexpr TapRow taps[] = {{104, 1, PR, always, CLICK(clickAutomata)}};
    static constexpr ObjectRow setUp[] = {{104, 1, MAKE(makeAutomata)}};
    static constexpr ObjectRow everyFrameAfter[] = {{104, 1, MAKE(updateAutomata)}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
