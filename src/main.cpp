// The game binary: the platform layer runs the window (or a headless scenario) and
// the game on top of it.
#include "core/GameApp.h"
#include "platform/Launcher.h"

int main(int argc, char** argv) {
    return platform::launch(argc, argv, [](platform::Runtime& runtime) {
        return std::make_unique<core::GameApp>(runtime);
    });
}
