#pragma once

namespace platform {

class GameLoop;

// The loop whose game `bimlow_probe` answers about; null when none runs.
void setProbedLoop(GameLoop* loop);

} // namespace platform
