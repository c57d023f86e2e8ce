#pragma once

#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "support/HeadlessRuntime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace services_test {

// One TRANSLATION element: its key and its language elements in file order.
struct Entry {
    std::string key;
    std::vector<std::pair<std::string, std::string>> texts;
};

inline std::string translationXml(const std::vector<Entry>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<language>\n";
    for (const Entry& e : entries) {
        xml += "  <TRANSLATION name=\"" + e.key + "\">";
        for (const auto& [element, text] : e.texts)
            xml += "<" + element + ">" + text + "</" + element + ">";
        xml += "</TRANSLATION>\n";
    }
    return xml + "</language>\n";
}

// The translation service on headless backends: no network unless a test answers, and
// files in memory. No content is loaded, so the asset folder is the working folder.
class LanguageFixture : public ::testing::Test, protected testing_support::HeadlessRuntime<> {
protected:
    static constexpr const char* kLocalCopy = "translate_xml_mr_bimlow.xml";
    static constexpr const char* kConfig = "config.json";
    static constexpr const char* kOnlineBase = "https://studio.example/translate/";

    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
        language().bind(runtime);
    }
    void TearDown() override {
        language().unbind();
        platform::setTraceEcho(true);
    }

    services::Language& language() { return language_; }
    services::Language language_;

    static bool traced(const std::string& line) {
        const auto& lines = platform::traceLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The trace lines that are one of `wanted`, in order.
    static std::vector<std::string> tracedOf(const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const std::string& line : platform::traceLines())
            if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) out.push_back(line);
        return out;
    }

    using Language = services::Language;
};

} // namespace services_test
