#pragma once

#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "support/MemoryFiles.h"

namespace testing_support {

// A runtime on the headless backends with files in memory, for tests of the game's
// services. `HttpBackend` may be the real web loader for tests against a loopback server.
template <class HttpBackend = platform::RecordingHttp> struct HeadlessRuntime {
    platform::Library library;
    platform::RecordingAudio audio;
    HttpBackend http;
    MemoryFiles files;
    platform::RecordingSystem system{"/save"};
    platform::Random random{1};
    platform::Runtime runtime{library, audio, http, files, system, random};
};

} // namespace testing_support
