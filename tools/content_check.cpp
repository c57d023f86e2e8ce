// Checks the content library and fonts list of an asset folder: every file reads,
// every reference resolves, every frame exists, no two children share a name on a
// frame, every image and font file is there, and every symbol the game creates by name
// is there with its frames.
//
//   content_check ASSET_DIR
//   content_check --required      the content files the game cannot start without
//
// Prints each problem as "FILE: message" and a summary line; exits 0 when the
// content is clean, 1 when it has problems, 2 on bad usage.

#include "core/RequiredContent.h"
#include "platform/Library.h"

#include <cstdio>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--required") {
        std::set<std::string_view> files;
        for (const platform::RequiredSymbol& need : core::requiredContent())
            files.insert(need.file);
        for (std::string_view file : files)
            std::printf("%.*s\n", static_cast<int>(file.size()), file.data());
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: content_check ASSET_DIR | --required\n"
                             "checks fonts.json and library/**/*.json of an asset folder\n");
        return 2;
    }
    const std::string assetDir = argv[1];
    platform::Library library;
    std::vector<platform::ContentError> errors = library.loadAssets(assetDir);
    for (platform::ContentError& e : library.checkRequired(core::requiredContent()))
        errors.push_back(std::move(e));
    for (const platform::ContentError& e : errors)
        std::printf("%s: %s\n", e.file.c_str(), e.message.c_str());
    if (errors.empty()) {
        std::printf("content_check: %s: %zu symbols, no problems\n", assetDir.c_str(),
                    library.symbolNames().size());
        return 0;
    }
    std::printf("content_check: %s: %zu problem%s\n", assetDir.c_str(), errors.size(),
                errors.size() == 1 ? "" : "s");
    return 1;
}
