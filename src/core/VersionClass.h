#pragma once

#include <string>

namespace core {

// The application's version number, as set by the build from the project version.
class VersionClass {
public:
    static std::string getNumber();
};

} // namespace core
