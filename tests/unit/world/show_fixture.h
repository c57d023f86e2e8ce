#pragma once

// The show on the shipped art: a started game in the room engine, with taps on the
// named parts of the view's object 1.
#include "../engine/room_fixture.h"
#include "engine/Balloons.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "world/stage/BalloonTrick.h"
#include "world/stage/Finale.h"
#include "world/stage/Podium.h"
#include "world/stage/StageShow.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace show_test {

class Show : public ::testing::Test {
protected:
    engine::managerScreen& engine() { return *room.engine; }
    services::Sounds& sounds() { return room.game.soundService; }
    services::Language& language() { return room.game.languageService; }
    platform::Clip& object() { return *engine().item(1).clip; }
    // A part of object 1 by its dotted path ("txt.act_txt"), or null.
    platform::Clip* part(const std::string& path) { return object().find(path); }
    // What the podium and the tricks remember while their view is shown.
    engine::stage::Podium::Visit& visit() { return unit<engine::stage::Podium>().visit; }
    template <class Unit> Unit& unit() { return room.world().unit<Unit>(); }
    int status(const std::string& key) { return engine().getStatus(key); }

    // A stage point inside the part's shape that hits object 1.
    std::optional<platform::Point> spotOn(const platform::Clip& target) {
        const platform::Rect box = target.bounds();
        const platform::Point middle{box.x + box.width / 2, box.y + box.height / 2};
        if (target.hitTest(middle)) return middle;
        for (double y = box.y + 1; y < box.bottom(); y += 2)
            for (double x = box.x + 1; x < box.right(); x += 2)
                if (target.hitTest({x, y})) return platform::Point{x, y};
        return std::nullopt;
    }
    // Press and release on the part, with one step between, as a player's tap.
    void tap(const std::string& path) {
        platform::Clip* target = part(path);
        ASSERT_TRUE(target) << "no part " << path;
        const std::optional<platform::Point> at = spotOn(*target);
        ASSERT_TRUE(at) << "no point on " << path;
        tapAt(*at);
    }
    void tapAt(platform::Point at) {
        room.press(at);
        room.game.steps(1);
        room.release(at);
    }
    // A tap on the open stage floor, away from every prop.
    void tapElsewhere() { tapAt({80, 400}); }

    // The podium with its curtain closed on `act`, the announcement long done.
    void podiumAt(int act) {
        engine().makeStatus("first_level");
        engine().makeStatus("bimlow_level", act);
        room.show(10);
        room.game.wait(1.6); // the act card fades in
    }

    testing_support::Room room;
};

} // namespace show_test
