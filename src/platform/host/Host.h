#pragma once

#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlSystem.h"

#include <functional>
#include <memory>

namespace platform {

class GameLoop;

// What differs around the window between the hosts the game runs on: where files are
// kept, the system's services, web requests and who turns the game loop. A desktop
// build links host/DesktopHost.cpp (the disk, libcurl, a loop of its own); the browser
// build links web/BrowserHost.cpp (the page's storage, the browser's fetch, the
// browser's animation frames).
std::unique_ptr<Files> makeHostFiles();
std::unique_ptr<SdlSystem> makeHostSystem();
std::unique_ptr<Http> makeHostHttp();
// The font files the host fetches when first needed; null when all are there at start.
LateFonts* hostLateFonts();

// Runs the loop's turns until the game ends, then `ended`. On a desktop this returns
// after `ended`; in a browser it returns at once and the page's animation frames turn
// the loop, `ended` running after the last turn.
void driveLoop(GameLoop& loop, std::function<void()> ended);

} // namespace platform
