#pragma once

// How a puzzle unit declares, beside its handlers, everything the engine and the tests
// read of it: its route rows (taps, set-up, frames, text), its miniature on the podium,
// the status keys a fresh performance of the show clears, and the parts of its objects
// that answer taps. The block goes at the end of the unit's .cpp file:
//
//   #include "engine/UnitDeclaration.h"
//
//   template <>
//   const engine::routes::UnitDeclaration&
//   engine::routes::declarationOf<engine::stage::BalloonTrick>() {
//       using namespace words;
//       using Unit = stage::BalloonTrick;
//       static constexpr TapRow taps[] = {{11, ANY, PR, always, CLICK(clickBalloon)}};
//       static constexpr ObjectRow setUp[] = {{11, 1, MAKE(makeBalloon)}};
//       static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
//       return unit;
//   }
//
// (the units keep it between `// clang-format off` and `on`, one row a line), and the
// unit is registered by one line in src/engine/wereld1Routes.cpp. The macros below are
// meant for these blocks only; the include comes after the unit's own code.
#include "wereld1.h"
#include "wereld1Routes.h"

#include <string_view>

namespace engine::routes {

// The short words of a declaration block.
namespace words {
using enum When;
inline constexpr int W = kWalls;
inline constexpr int ANY = kAnyObject;
inline constexpr int ANYWHERE = kAnyPosition;
inline constexpr Taps R = Taps::release;
inline constexpr Taps PR = Taps::pressAndRelease;

constexpr TapAction call(TapHandler handler, std::string_view name) {
    return {TapAction::Kind::handler, handler, nullptr, 0, name};
}
constexpr TapAction callObjectOnly(ObjectHandler handler, std::string_view name) {
    return {TapAction::Kind::objectOnly, nullptr, handler, 0, name};
}
constexpr TapAction stopHere() {
    return {TapAction::Kind::stop, nullptr, nullptr, 0, "stop"};
}
constexpr TapAction moveTo(int position, std::string_view name) {
    return {TapAction::Kind::move, nullptr, nullptr, position, name};
}
// A miniature that the podium sets up by a step of its own, or not at all.
constexpr MiniatureRow preparedBy(std::string_view child, int lead, ObjectHandler step) {
    return {child, lead, MiniatureRow::Preparation::own, step};
}
constexpr MiniatureRow unprepared(std::string_view child, int lead) {
    return {child, lead, MiniatureRow::Preparation::none, nullptr};
}
// A family of numbered statuses, `key` + first ... `key` + last.
constexpr StatusReset numbered(std::string_view key, int first, int last) {
    return {key, StatusReset::Kind::numbered, first, last};
}
// A status array, cleared to an empty one.
constexpr StatusReset statusArray(std::string_view key) {
    return {key, StatusReset::Kind::array};
}
} // namespace words

// A row calls a handler of the view's unit of that type (created on first use).
template <class Unit, void (Unit::*handler)(const WorldItem&, int, bool)>
void tapOn(wereld1& world, const WorldItem& object, int selectedNum, bool release) {
    (world.unit<Unit>().*handler)(object, selectedNum, release);
}
template <class Unit, void (Unit::*handler)(const WorldItem&)>
void objectOn(wereld1& world, const WorldItem& object) {
    (world.unit<Unit>().*handler)(object);
}
template <class Unit, void (Unit::*handler)(const WorldItem&, std::string_view)>
void typedOn(wereld1& world, const WorldItem& object, std::string_view text) {
    (world.unit<Unit>().*handler)(object, text);
}
template <void (wereld1::*handler)(const WorldItem&)>
void worldOn(wereld1& world, const WorldItem& object) {
    (world.*handler)(object);
}

} // namespace engine::routes

// Each action is spelled once, so a handler and the name recorded for it cannot drift
// apart. CLICK, CARD and MAKE name a handler of the block's `Unit`; OWN is a handler of
// the world itself, SLIDER the toolkit's drag sound of a view with a slider.
#define CLICK(fn) call(&::engine::routes::tapOn<Unit, &Unit::fn>, #fn)
#define CARD(fn) callObjectOnly(&::engine::routes::objectOn<Unit, &Unit::fn>, #fn)
#define MOVE(position) moveTo(position, "move " #position)
#define STOP stopHere()
#define MAKE(fn) &::engine::routes::objectOn<Unit, &Unit::fn>, #fn
#define OWN(fn) &::engine::routes::worldOn<&::engine::wereld1::fn>, #fn
#define SLIDER OWN(updateSlider)
#define TYPED(fn) &::engine::routes::typedOn<Unit, &Unit::fn>
#define ERASED(fn) &::engine::routes::objectOn<Unit, &Unit::fn>
