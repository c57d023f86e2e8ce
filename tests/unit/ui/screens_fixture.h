#pragma once

#include "support/ServicesTest.h"

namespace screens_test {

// The game with its services and the shipped link tables, for the intro, start and end
// screens; it opens on the intro.
using ScreensTest = testing_support::ServicesTest;
using testing_support::ServicesTest;

inline std::string shippedFile(const std::string& name) {
    return ServicesTest::shippedFile(name);
}

} // namespace screens_test
