// The game binary: the platform layer runs the window (or a headless scenario) and
// the game on top of it, with its shared services bound to the runtime.
#include "core/GameApp.h"
#include "platform/Launcher.h"
#include "services/Sounds.h"

namespace {

// The shipped game: the entry object on the real shared services, bound for the
// lifetime of one run of the program (a scenario's `restart` makes a new one).
class ShippedGame : public core::GameApp {
public:
    explicit ShippedGame(platform::Runtime& runtime) : GameApp(runtime, bindServices(runtime)) {}
    ~ShippedGame() override { services::Sounds::unbind(); }

private:
    static Setup bindServices(platform::Runtime& runtime) {
        services::Sounds::bind(runtime);
        Setup setup;
        setup.sounds = &services::Sounds::control();
        return setup;
    }
};

} // namespace

int main(int argc, char** argv) {
    return platform::launch(argc, argv, [](platform::Runtime& runtime) {
        return std::make_unique<ShippedGame>(runtime);
    });
}
