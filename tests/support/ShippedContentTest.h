#pragma once

#include "platform/Library.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "platform/fs/DiskFiles.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingHttp.h"
#include "platform/headless/RecordingSystem.h"
#include "services/Language.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The game's own content library, translation file and fonts, from the build's asset
// folder, read the way the installed game reads them.
struct ShippedContentTest : ::testing::Test {
    platform::Library library;
    platform::RecordingAudio audio;
    platform::RecordingHttp http;
    platform::DiskFiles files;
    platform::RecordingSystem system{"/save"};
    platform::Random random{1};
    platform::Runtime runtime{library, audio, http, files, system, random};
    services::Language language_;
    services::Language& language() { return language_; }

    void SetUp() override {
        std::vector<platform::ContentError> errors = library.loadAssets(BIMLOW_ASSET_DIR);
        ASSERT_TRUE(errors.empty()) << errors.front().file << ": " << errors.front().message;
        platform::setTraceEcho(false);
        language().bind(runtime);
        language().loadTranslation(); // the shipped config names no online address
        ASSERT_TRUE(language().ready());
    }
    void TearDown() override {
        language().unbind();
        platform::setTraceEcho(true);
    }

    // The English text of the first entry with this key, or nothing.
    std::optional<std::string> master(const std::string& key) {
        for (const auto& row : language().wordArray())
            if (row[services::kKeySlot] == key) return row[0];
        return std::nullopt;
    }
};

} // namespace testing_support
