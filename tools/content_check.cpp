// Checks the content library and fonts list of an asset folder: every file reads,
// every reference resolves, every frame exists, no two children share a name on a
// frame, and every image and font file is there.
//
//   content_check ASSET_DIR
//
// Prints each problem as "FILE: message" and a summary line; exits 0 when the
// content is clean, 1 when it has problems, 2 on bad usage.

#include "platform/Library.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: content_check ASSET_DIR\n"
                             "checks fonts.json and library/**/*.json of an asset folder\n");
        return 2;
    }
    const std::string assetDir = argv[1];
    platform::Library library;
    std::vector<platform::ContentError> errors = library.loadAssets(assetDir);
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
