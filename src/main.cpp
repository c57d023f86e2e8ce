// The game binary: the platform layer runs the window (or a headless scenario) and
// the game on top of it, with its shared services bound to the runtime.
#include "core/GameApp.h"
#include "core/RequiredContent.h"
#include "platform/Launcher.h"
#include "services/Language.h"
#include "services/LanguageHooks.h"
#include "services/Sounds.h"
#include "services/urlClass.h"

namespace {

// The shared services for one run of the program, bound before the game starts and
// released after it has gone.
struct BoundServices {
    explicit BoundServices(platform::Runtime& runtime) : languageHooks(language, runtime) {
        sounds.bind(runtime);
        links.bind(&runtime.system);
        links.load(runtime);
    }
    BoundServices(const BoundServices&) = delete;
    BoundServices& operator=(const BoundServices&) = delete;

    // Each unbinds itself when it goes (the hooks first).
    services::Sounds sounds;
    services::Language language;
    services::LanguageHooks languageHooks;
    services::urlClass links;
};

// The shipped game: the entry object on the real shared services (a scenario's
// `restart` makes a new one).
class ShippedGame : private BoundServices, public core::GameApp {
public:
    explicit ShippedGame(platform::Runtime& runtime)
        : BoundServices(runtime), GameApp(runtime, setup(*this)) {}

private:
    // Reads only the services part, which is built before the game part.
    static Setup setup(BoundServices& bound) {
        Setup s;
        s.soundControl = &bound.sounds.control();
        s.languageControl = &bound.languageHooks;
        s.links = &bound.links;
        s.sounds = &bound.sounds;
        s.language = &bound.language;
        return s;
    }
};

} // namespace

int main(int argc, char** argv) {
    return platform::launch(
        argc, argv,
        [](platform::Runtime& runtime) { return std::make_unique<ShippedGame>(runtime); },
        core::requiredContent());
}
