#pragma once

#include <memory>

#include "platform/Application.h"
#include "platform/Clip.h"
#include "platform/Runtime.h"
#include "platform/ScenarioHost.h"

namespace demo {

// A one-screen showcase of the runtime, shown until the game's own screens exist:
// a button that switches frames while its lamp child is kept, an ellipse and a star
// that react only to taps on their own shape, tweens and text.
class DemoApp : public platform::Application, public platform::ScenarioHost {
public:
    explicit DemoApp(platform::Runtime& runtime);
    ~DemoApp() override;

    void handle(const platform::InputEvent& event) override;
    void step() override {}
    platform::ScenarioHost& scenarioHost() override { return *this; }

    platform::Answer<platform::Clip*> root(std::string_view name) override;

private:
    // The named part of the screen under a stage point, topmost first.
    platform::Clip* partAt(platform::Point p) const;
    void tapped(platform::Clip& part);
    void showTaps();

    platform::Runtime& runtime_;
    platform::ClipPtr screen_;
    platform::Clip* pressed_ = nullptr;
    int taps_ = 0;
    int spins_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // owner token for delayed steps
};

} // namespace demo
