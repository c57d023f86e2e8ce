#pragma once

#include "platform/Input.h"

#include <array>
#include <map>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace platform {

// The game controllers, through SDL's game-controller API (every pad its database knows
// maps to the same buttons and sticks). Pads plugged in are opened and unplugged ones
// closed as they come and go; several may be in at once and the last one used drives:
// only its sticks move the pointer, and when it goes its held buttons are let go and its
// sticks come to rest.
//
// Sticks arrive as the place they are held at, each axis in -1..1 after a round dead zone
// (a stick at rest that trembles inside it sends nothing at all), and only when that
// place changed.
class SdlPads {
public:
    static constexpr double kDeadZone = 0.24;

    SdlPads();
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // True when the event was a controller's; its input events, if any, go to `out`.
    bool translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // How many pads are open.
    std::size_t count() const { return pads_.size(); }

    // A stick's place from its raw axes (-32768..32767), after the dead zone.
    static Point stickPlace(int rawX, int rawY);

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::array<int, 4> axes{}; // left x, left y, right x, right y
        std::vector<PadButton> held;
    };
    void open(int deviceIndex);
    void close(int instance, std::vector<InputEvent>& out);
    void moved(int instance, int axis, int value, std::vector<InputEvent>& out);
    void restSticks(std::vector<InputEvent>& out);

    bool started_ = false;
    std::map<int, Pad> pads_;     // by SDL's instance id
    int driver_ = -1;             // the instance id of the pad used last
    std::array<Point, 2> sent_{}; // the sticks' places as last sent
};

} // namespace platform
