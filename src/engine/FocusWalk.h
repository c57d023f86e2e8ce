#pragma once

#include "platform/Clip.h"

#include <vector>

namespace engine {

class managerScreen;

// What the keyboard's focus walks and the pad pointer slows down over in a view: the
// parts a tap or a drag reaches right now. It is the hotspot reveal's set (the shown
// objects a tap row reaches, by the parts their units declare where they declare them,
// and a part being dragged or turned), and the arrows shown.
void reachableParts(managerScreen& engine, std::vector<platform::Clip*>& parts);

} // namespace engine
