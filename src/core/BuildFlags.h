#pragma once

namespace core {

// Build flags, fixed when the program is built (CMake options BIMLOW_TESTING_MODE,
// BIMLOW_DEBUGGER, BIMLOW_TRANSLATOR_BUILD, BIMLOW_PRESS_BUILD, BIMLOW_KIOSK_BUILD);
// all false in the shipped build.
struct BuildFlags {
    bool testingMode = false;
    bool debuggerOn = false;
    bool translatorBuild = false;
    bool pressBuild = false;
    bool gamescomMode = false;

    static constexpr BuildFlags fromBuild() {
        BuildFlags f;
#ifdef BIMLOW_TESTING_MODE
        f.testingMode = true;
#endif
#ifdef BIMLOW_DEBUGGER
        f.debuggerOn = true;
#endif
#ifdef BIMLOW_TRANSLATOR_BUILD
        f.translatorBuild = true;
#endif
#ifdef BIMLOW_PRESS_BUILD
        f.pressBuild = true;
#endif
#ifdef BIMLOW_KIOSK_BUILD
        f.gamescomMode = true;
#endif
        return f;
    }
};

} // namespace core
