/*
 * Builds Symbol objects from the JSON text of a content file and goes on past most problems, so
 * that one run can report many. Control runs from read through readSymbol and readItem to
 * readKind, which picks the reader for the item's kind. One Fields object travels along, so that
 * the unknown-key check at the end sees what that reader asked for. A symbol's frame count can
 * depend on its labels and items and is settled after them; the random loop and the per-frame
 * lists then depend on it. Errors and loaded images go into lists owned by the caller.
 */
#include "ContentReader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace platform {

using content::Fields;
using content::Json;
using content::quote;
using content::Report;

namespace {

// The order decides which two kinds a "not both" message names. A new entry needs its own branch
// in readKind, which treats a kind it does not recognise as a symbol.
constexpr std::array<const char*, 4> kKinds = {"symbol", "shapes", "text", "image"};

std::string itemPlace(std::size_t index, const std::string& name) {
    std::string place = "item " + std::to_string(index + 1);
    if (!name.empty()) place += " (" + quote(name) + ")";
    return place;
}

// The name an item definition gives itself, for messages, before it is read.
std::string peekName(const Json& def) {
    if (!def.is_object()) return {};
    auto it = def.find("name");
    return it != def.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<Tint> readTint(const Json& value, const Report& report) {
    if (value.is_array() && value.size() == 2 && value[1].is_number()) {
        std::optional<Color> c = content::parseColor(value[0]);
        double amount = value[1].get<double>();
        // The colour must be opaque because Tint stores no alpha; "#RRGGBBFF" passes, since 255 /
        // 255 is exactly 1. The bounds keep 1 - amount, the drawn colour's share, from 0 to 1.
        if (c && c->alpha == 1 && amount >= 0 && amount <= 1) return Tint{c->rgb, amount};
    }
    report("\"tint\" must be [\"#RRGGBB\", amount from 0 to 1], not " + content::shortText(value));
    return {};
}

// Frame -> the items on it, in display order; reports two items of one name on a frame.
void buildFrameItems(Symbol& symbol, const std::vector<std::optional<std::vector<int>>>& onFrames,
                     const Report& report) {
    // Index 0 holds frame 1. Items are visited in file order, so the indices in a list ascend.
    // With 3 frames, item 0 without "on" and item 1 on frame 2, the lists are {0}, {0, 1}, {0}.
    // onFrames must have one entry per item.
    symbol.frameItems.assign(static_cast<std::size_t>(symbol.frameCount), {});
    for (std::size_t i = 0; i < symbol.items.size(); ++i) {
        // No list means the item is on every frame. This also takes in an item whose "on" was
        // reported as unreadable.
        if (!onFrames[i]) {
            for (auto& list : symbol.frameItems)
                list.push_back(static_cast<int>(i));
            continue;
        }
        // With an explicit "frames" a list can run past the end; readSymbol has reported that, and
        // the excess is skipped here to stay inside frameItems.
        for (int f : *onFrames[i])
            if (f >= 1 && f <= symbol.frameCount)
                symbol.frameItems[static_cast<std::size_t>(f - 1)].push_back(static_cast<int>(i));
    }

    // Remembers index pairs so that two items sharing a name over many frames give one message,
    // for the first such frame.
    std::set<std::pair<int, int>> reported;
    for (std::size_t f = 0; f < symbol.frameItems.size(); ++f) {
        std::map<std::string_view, int> seen;
        for (int index : symbol.frameItems[f]) {
            const std::string& name = symbol.items[static_cast<std::size_t>(index)].name;
            if (name.empty()) continue;
            // emplace keeps the first holder of a name, so three equal names on one frame give the
            // pairs 1-2 and 1-3 but not 2-3.
            auto [it, fresh] = seen.emplace(name, index);
            if (fresh || !reported.insert({it->second, index}).second) continue;
            report("items " + std::to_string(it->second + 1) + " and " + std::to_string(index + 1) +
                   " are both named " + quote(name) + " on frame " + std::to_string(f + 1));
        }
    }
}

} // namespace

std::string describeItem(const Symbol& symbol, std::size_t index) {
    std::string name = index < symbol.items.size() ? symbol.items[index].name : std::string();
    return "symbol " + quote(symbol.name) + " " + itemPlace(index, name);
}

std::vector<std::unique_ptr<Symbol>> ContentReader::read(std::string_view json) {
    Report report(file_, errors_);
    Json root = content::parseJson(json, report);
    if (root.is_discarded()) return {};
    if (!root.is_object()) {
        report("a content file is an object: {\"symbols\": {...}}");
        return {};
    }
    Fields top(root, report);
    const Json* symbols = top.value("symbols");
    top.reportUnknownKeys();
    if (!symbols || !symbols->is_object()) {
        report("a content file needs a \"symbols\" object");
        return {};
    }
    // items() walks a sorted map, so symbols come out in name order, not file order, and a name
    // given twice yields one symbol with the last definition.
    std::vector<std::unique_ptr<Symbol>> out;
    for (const auto& [name, def] : symbols->items())
        out.push_back(readSymbol(name, def));
    return out;
}

std::unique_ptr<Symbol> ContentReader::readSymbol(const std::string& name, const Json& def) {
    auto symbol = std::make_unique<Symbol>();
    symbol->name = name;
    symbol->sourceFile = file_;
    symbol->frameItems = {{}};
    Report report = Report(file_, errors_).at("symbol " + quote(name));
    if (name.empty()) report("a symbol needs a name");
    if (!def.is_object()) {
        report("a symbol is an object with \"items\"");
        return symbol;
    }

    Fields fields(def, report);
    std::optional<int> frames = fields.whole("frames");
    if (frames && (*frames < 1 || *frames > content::kMaxFrames)) {
        report("\"frames\" must be from 1 to 9999, not " + std::to_string(*frames));
        // A refused count is treated as if it had not been given: the count is derived from labels
        // and items instead, and the checks against it are skipped.
        frames.reset();
    }
    symbol->labels = readLabels(fields.value("labels"), report);
    symbol->autoplay = fields.flag("play").value_or(false);
    // Asked for now so that it counts as a known key, but read further down, once the frame count
    // it is checked against exists.
    const Json* loop = fields.value("randomLoop");
    const Json* items = fields.value("items");
    fields.reportUnknownKeys();

    std::vector<std::optional<std::vector<int>>> onFrames;
    if (items && !items->is_array()) {
        report("\"items\" must be an array");
    } else if (items) {
        for (std::size_t i = 0; i < items->size(); ++i) {
            const Json& item = (*items)[i];
            // The slot is added before readItem can fill it and stays empty for an item without a
            // usable "on". That keeps onFrames parallel to symbol->items, which the index loops
            // below need.
            onFrames.emplace_back();
            symbol->items.push_back(
                readItem(item, report.at(itemPlace(i, peekName(item))), onFrames.back()));
        }
    }

    // The highest frame named by a label or an item, at least 1: a label on frame 4 and an item on
    // "2-6" give 6. back() is the largest because parseFrameList sorts.
    int highest = 1;
    for (const auto& [label, frame] : symbol->labels)
        highest = std::max(highest, frame);
    for (const auto& on : onFrames)
        if (on) highest = std::max(highest, on->back());
    symbol->frameCount = frames.value_or(highest);
    // A derived count covers the frames named, so one can lie beyond it just when "frames" was
    // given. An item gets one message, for its highest frame: "3-8" in 5 frames names 8.
    if (frames) {
        for (const auto& [label, frame] : symbol->labels)
            if (frame > *frames)
                report("label " + quote(label) + " is on frame " + std::to_string(frame) +
                       ", beyond the symbol's " + std::to_string(*frames) + " frames");
        for (std::size_t i = 0; i < onFrames.size(); ++i)
            if (onFrames[i] && onFrames[i]->back() > *frames)
                report.at(itemPlace(i, symbol->items[i].name))(
                    "frame " + std::to_string(onFrames[i]->back()) + " is beyond the symbol's " +
                    std::to_string(*frames) + " frames");
    }
    if (loop) symbol->randomLoop = readRandomLoop(*loop, symbol->frameCount, report);
    buildFrameItems(*symbol, onFrames, report);
    return symbol;
}

std::vector<std::pair<std::string, int>> ContentReader::readLabels(const Json* labels,
                                                                   const Report& report) {
    std::vector<std::pair<std::string, int>> out;
    if (!labels) return out;
    if (!labels->is_object()) {
        report("\"labels\" must be an object: {\"label\": frame, ...}");
        return out;
    }
    for (const auto& [label, frame] : labels->items()) {
        // The range is tested as a double before get<int>, which would wrap a number too large for
        // int. A bad label is dropped and the others are kept.
        if (!frame.is_number_integer() || frame.get<double>() < 1 ||
            frame.get<double>() > content::kMaxFrames) {
            report("label " + quote(label) + " must name a frame from 1 to 9999, not " +
                   content::shortText(frame));
            continue;
        }
        out.emplace_back(label, frame.get<int>());
    }
    // Orders labels by frame; stable, so labels on the same frame keep the order in which they
    // were read, which is by name.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return out;
}

std::optional<std::pair<int, int>> ContentReader::readRandomLoop(const Json& loop, int frameCount,
                                                                 const Report& report) {
    if (loop.is_array() && loop.size() == 2 && loop[0].is_number_integer() &&
        loop[1].is_number_integer()) {
        double first = loop[0].get<double>(), last = loop[1].get<double>();
        // The two ends may be equal: [3, 3] is accepted in a symbol of 4 frames, while [2, 5] is
        // reported as out of range.
        if (first >= 1 && first <= last && last <= frameCount)
            return std::pair{loop[0].get<int>(), loop[1].get<int>()};
        report("\"randomLoop\" " + content::shortText(loop) + " is out of range: the symbol has " +
               std::to_string(frameCount) + " frames");
        return {};
    }
    report("\"randomLoop\" must be [first, last] frame numbers, not " + content::shortText(loop));
    return {};
}

ItemDef ContentReader::readItem(const Json& def, const Report& report,
                                std::optional<std::vector<int>>& onFrames) {
    ItemDef item;
    if (!def.is_object()) {
        report("an item is an object, not " + content::shortText(def));
        return item;
    }
    Fields fields(def, report);
    item.name = fields.string("name").value_or("");
    if (item.name.find('.') != std::string::npos)
        report("the name " + quote(item.name) + " has a '.', which joins names in child paths");
    if (const Json* on = fields.value("on")) onFrames = content::parseFrameList(*on, report);
    item.x = fields.number("x").value_or(0);
    item.y = fields.number("y").value_or(0);
    // "scale" is the default for both axes and a single axis overrides it: scale 2 with scaleX 3
    // gives 3 by 2. Reading all three marks them as known keys.
    double scale = fields.number("scale").value_or(1);
    item.scaleX = fields.number("scaleX").value_or(scale);
    item.scaleY = fields.number("scaleY").value_or(scale);
    item.rotation = fields.number("rotation").value_or(0);
    item.alpha = fields.number("alpha").value_or(1);
    if (item.alpha < 0 || item.alpha > 1) {
        report("\"alpha\" must be from 0 to 1");
        item.alpha = std::clamp(item.alpha, 0.0, 1.0);
    }
    item.visible = fields.flag("visible").value_or(true);
    if (const Json* tint = fields.value("tint"))
        item.tint = readTint(*tint, report).value_or(Tint{});

    std::vector<std::string> kinds;
    for (const char* kind : kKinds)
        if (fields.has(kind)) kinds.emplace_back(kind);
    if (kinds.empty()) {
        report("an item needs one of \"symbol\", \"shapes\", \"text\" or \"image\"");
        return item; // its other keys cannot be judged without a kind
    }
    if (kinds.size() > 1) {
        report("an item has one kind, not both " + quote(kinds[0]) + " and " + quote(kinds[1]));
        return item;
    }
    readKind(kinds[0], fields, item);
    // Comes after readKind because the known keys depend on the kind: "font" is read for text but
    // reported as unknown on an image.
    fields.reportUnknownKeys();
    return item;
}

void ContentReader::readKind(const std::string& kind, Fields& fields, ItemDef& item) {
    if (kind == "shapes") return readShapes(fields, item);
    if (kind == "text") return readText(fields, item);
    if (kind == "image") return readImage(fields, item);

    item.kind = ItemDef::Kind::Instance;
    item.symbolName = fields.string("symbol").value_or("");
    if (item.symbolName.empty()) fields.report()("\"symbol\" must name a symbol");
    item.frame = fields.whole("frame").value_or(0);
    // An omitted frame is stored as 0. has() tells that apart from a given 0 or negative number,
    // which is reported and then also stored as 0.
    if (fields.has("frame") && item.frame < 1) {
        fields.report()("\"frame\" must be 1 or more");
        item.frame = 0;
    }
}

void ContentReader::readShapes(Fields& fields, ItemDef& item) {
    item.kind = ItemDef::Kind::Shape;
    const Json* shapes = fields.value("shapes");
    if (!shapes || !shapes->is_array() || shapes->empty()) {
        fields.report()("\"shapes\" must be a list of one or more shapes");
        return;
    }
    Graphics graphics;
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        ShapeItem shape;
        // A shape with problems is left out and the rest are still added. Numbers in messages come
        // from the list position, so a dropped shape does not shift later ones.
        if (readShape((*shapes)[i], fields.report().at("shape " + std::to_string(i + 1)), shape))
            graphics.add(std::move(shape));
    }
    item.graphics = std::make_shared<const Graphics>(std::move(graphics));
}

void ContentReader::readText(Fields& fields, ItemDef& item) {
    item.kind = ItemDef::Kind::Text;
    const Report& report = fields.report();
    TextField text;
    text.setText(fields.string("text").value_or(""));
    text.font = fields.string("font").value_or("sans");
    text.size = fields.number("size").value_or(20);
    if (text.size <= 0) report("\"size\" must be above 0");
    text.color = fields.color("color").value_or(Color{0x000000, 1});
    // "left" matches no assignment and keeps the alignment TextField starts with, as does a
    // missing or unknown value.
    if (auto align = fields.string("align")) {
        if (*align == "center")
            text.align = TextAlign::Center;
        else if (*align == "right")
            text.align = TextAlign::Right;
        else if (*align != "left")
            report("\"align\" must be \"left\", \"center\" or \"right\", not " + quote(*align));
    }
    text.bold = fields.flag("bold").value_or(false);
    text.wordWrap = fields.flag("wrap").value_or(false);
    text.multiline = fields.flag("multiline").value_or(true);
    text.width = fields.number("width").value_or(100);
    text.height = fields.number("height").value_or(30);
    if (text.width < 0 || text.height < 0) report("\"width\" and \"height\" must not be negative");
    text.leading = fields.number("leading").value_or(0);
    item.text = std::move(text);
}

void ContentReader::readImage(Fields& fields, ItemDef& item) {
    item.kind = ItemDef::Kind::Image;
    std::optional<std::string> relative = fields.string("image");
    if (!relative || relative->empty()) {
        if (relative) fields.report()("\"image\" must name a PNG file");
        return;
    }
    if (!content::isAssetPath(*relative)) {
        fields.report()("image " + quote(*relative) + " must be a path inside the asset folder");
        return;
    }
    // Normalised so that different spellings of one file compare equal in the search below:
    // "images/./x.png" and "images/x.png" share one Image.
    std::string path = (std::filesystem::path(baseDir_) / *relative).lexically_normal().string();
    for (const auto& image : images_)
        if (image->path == path) {
            item.image = image;
            return;
        }
    auto image = std::make_shared<Image>();
    image->path = path;
    // Reads the size, not the pixels. A failure returns before the image joins images_, so a later
    // use of the same path is checked and reported again.
    switch (readPngSize(path, image->width, image->height)) {
    case PngCheck::Missing:
        fields.report()("image " + quote(*relative) + " does not exist");
        return;
    case PngCheck::NotPng:
        fields.report()("image " + quote(*relative) + " is not a PNG file");
        return;
    case PngCheck::Ok:
        break;
    }
    // The list takes its copy before the pointer is moved into the item; the other order would
    // store null.
    images_.push_back(image);
    item.image = std::move(image);
}

PngCheck readPngSize(const std::string& path, int& width, int& height) {
    std::error_code ec;
    // The error code overload does not throw; a folder, or a path that cannot be examined, counts
    // as missing.
    if (!std::filesystem::is_regular_file(path, ec)) return PngCheck::Missing;
    std::ifstream in(path, std::ios::binary);
    // Room for the 16 fixed bytes plus two 4-byte sizes. A shorter file puts the stream in a
    // failed state and is NotPng.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in) return PngCheck::NotPng;
    // The signature, then the IHDR chunk: length 13, "IHDR", width and height big-endian.
    static constexpr unsigned char kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(std::begin(kStart), std::end(kStart), header)) return PngCheck::NotPng;
    // Shifts the bytes in most significant first: 00 00 01 40 gives 1 * 256 + 64 = 320.
    auto word = [&header](int at) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | header[at + i];
        return v;
    };
    std::uint32_t w = word(16), h = word(20);
    // Shifts bind tighter than comparisons, so the limit is 65536 per side, which also lets both
    // values fit an int. width and height are written on success alone.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return PngCheck::NotPng;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return PngCheck::Ok;
}

} // namespace platform
