#pragma once

#include "Input.h"

#include <functional>
#include <memory>

namespace platform {

class Runtime;
class ScenarioHost;

// The game on top of the runtime. The runtime calls it once per logic step and for
// every input event; everything else happens in tween callbacks.
class Application {
public:
    virtual ~Application() = default;
    virtual void handle(const InputEvent& event) = 0;
    // Once per logic step, before tweens and delayed calls advance.
    virtual void step() = 0;
    // The program is about to end cleanly (the window closed, the game's own exit, a
    // SIGTERM or SIGINT): the game writes what must survive.
    virtual void quitting() {}
    // What the headless driver may ask of the game.
    virtual ScenarioHost& scenarioHost() = 0;
};

using ApplicationFactory = std::function<std::unique_ptr<Application>(Runtime&)>;

} // namespace platform
