// The monkey: writes a random scenario script for the game's content, to play with
//   bimlow --headless --script FILE
// (tools/monkey.sh does both; docs/monkey.md). The positions are the frames of the
// world clip and the items the labelled frames of the item pictures, read from the
// content, so the script only names what the game has.
#include "monkey/MonkeyScript.h"
#include "platform/Library.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* kWorldClip = "wereld1MC";
constexpr const char* kItemPictures = "inventItem";

struct Arguments {
    std::uint64_t seed = 1;
    std::int64_t events = 1000;
    std::string assets = "assets";
    std::string out; // empty: standard output
};

const char* kUsage = "usage: monkey [--seed N] [--events N] [--assets DIR] [--out FILE]\n";

template <class Number> bool number(std::string_view text, Number& into) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc{} && end == text.data() + text.size();
}

bool parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (flag == "--seed" && number(value, args.seed)) continue;
        if (flag == "--events" && number(value, args.events) && args.events >= 0) continue;
        if (flag == "--assets") {
            args.assets = value;
            continue;
        }
        if (flag == "--out") {
            args.out = value;
            continue;
        }
        return false;
    }
    return true;
}

// The positions and items of the shipped content, or why they cannot be had.
bool readWorld(const std::string& assets, tools::MonkeyWorld& world) {
    platform::Library library;
    for (const platform::ContentError& e : library.loadAssets(assets)) {
        std::cerr << "monkey: " << e.file << ": " << e.message << '\n';
        return false;
    }
    const platform::Symbol* clip = library.find(kWorldClip);
    const platform::Symbol* items = library.find(kItemPictures);
    if (!clip || !items) {
        std::cerr << "monkey: the content has no " << (clip ? kItemPictures : kWorldClip) << '\n';
        return false;
    }
    for (int position = 1; position <= clip->frameCount; ++position)
        world.positions.push_back(position);
    for (const auto& [label, frame] : items->labels)
        world.items.push_back(frame);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::cerr << kUsage;
        return 2;
    }
    tools::MonkeyWorld world;
    if (!readWorld(args.assets, world)) return 1;
    std::ofstream file;
    if (!args.out.empty()) {
        file.open(args.out, std::ios::binary);
        if (!file) {
            std::cerr << "monkey: cannot write " << args.out << '\n';
            return 1;
        }
    }
    std::ostream& out = args.out.empty() ? std::cout : file;
    for (const std::string& line : tools::monkeyScript(world, args.seed, args.events))
        out << line << '\n';
    out.flush();
    if (!out) {
        std::cerr << "monkey: the script could not be written\n";
        return 1;
    }
    std::cerr << "monkey: " << args.events << " events, seed " << args.seed << ", "
              << world.positions.size() << " positions, " << world.items.size() << " items\n";
    return 0;
}
