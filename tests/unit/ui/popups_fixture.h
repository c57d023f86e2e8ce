#pragma once

#include "support/ServicesTest.h"

namespace popups_test {

// The game with its services, opened on the start screen, for the pop-ups, the gallery,
// the credits and the social row.
class MenuTest : public testing_support::ServicesTest {
protected:
    core::BaseClass& start(int platformNumber = 0) {
        core::BaseClass& main = ServicesTest::start(platformNumber);
        main.openScreenNow("start");
        return main;
    }
};

} // namespace popups_test
