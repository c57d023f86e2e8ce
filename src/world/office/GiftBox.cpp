// The gift box of view 112, which Selwyk and Brannik set down on the rug after the end
// of the game. Frame 1 is the wrapped box, frame 2 the open box with the wallpapers, the
// envelope and the things to take, each a child "ding" + its item number.
#include "GiftBox.h"

#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine::office {

namespace {

constexpr const char* kCaptionKey = "gift_box_caption";
constexpr const char* kTakenKey = "doos_ding"; // + the item number: taken from the box
constexpr std::string_view kThingPrefix = "ding";

constexpr int kWrapped = 1;
constexpr int kOpen = 2;
constexpr int kEnvelopeView = 111;

// The record in the box, and its value on the record player when it is on.
constexpr int kRecord = 28;
constexpr int kRecordOnThePlayer = 5;

// The wallpaper's frames: the shared folder, or the page for Simplified Chinese.
constexpr int kWallpaperFolder = 1;
constexpr int kWallpaperChinese = 2;
constexpr int kSimplifiedChinese = 2;
constexpr const char* kFolderPage = "wallpapers";
constexpr const char* kChinesePage = "wallpapers_chinese";

std::string takenKey(int item) {
    return kTakenKey + std::to_string(item);
}

// The item a child "ding" + number stands for, or none for any other child.
std::optional<int> thingNumber(std::string_view name) {
    if (!name.starts_with(kThingPrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kThingPrefix.size());
    int item = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), item);
    if (error != std::errc{} || end != digits.data() + digits.size() || item < 1)
        return std::nullopt;
    return item;
}

} // namespace

void showGiftBoxCaption(const services::Language& language, platform::Clip* field) {
    if (field) services::TxtHandler::fitTxt(language, *field, language.checkWord(kCaptionKey));
}

void GiftBox::makeDoos(const WorldItem& object) {
    bringTheRecordBack();
    if (!object) return;
    hideWhatWasTaken(*object);
    showGiftBoxCaption(engine().language(), object->child("txt"));
    showTheWallpaper(*object);
}

void GiftBox::clickDoos(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    if (object->currentFrame() == kWrapped) {
        open(object);
        return;
    }
    const platform::Clip* wallpaper = object->child("wallpaper");
    if (wallpaper && world.clickedOn(wallpaper))
        openTheWallpapers(*wallpaper);
    else if (world.clickedOn(object->child("envelop")))
        engine().moveRoom(kEnvelopeView);
    takeThingsUnderThePointer(*object);
}

// The record lies in the box again once the player has it neither in hand nor on the
// record player, however it was lost.
void GiftBox::bringTheRecordBack() {
    const std::string key = takenKey(kRecord);
    if (engine().getStatus(key) == 0) return;
    const bool inHand = engine().holds(kRecord);
    const bool onThePlayer = engine().getStatus(keys::kRecordPlayer) == kRecordOnThePlayer;
    if (!inHand && !onThePlayer) engine().makeStatus(key, 0);
}

void GiftBox::hideWhatWasTaken(const platform::Clip& box) {
    for (const platform::ClipPtr& child : box.children()) {
        const std::optional<int> item = child ? thingNumber(child->name) : std::nullopt;
        if (item && engine().getStatus(takenKey(*item)) != 0) child->visible = false;
    }
}

void GiftBox::open(const WorldItem& object) {
    engine().setFrame(object, kOpen);
    engine().makeStatus(kGiftBoxOpenKey);
    engine().sounds().playSound("Woosh3", 0.5);
    hideWhatWasTaken(*object); // the open box's things are made only now
    showTheWallpaper(*object);
}

void GiftBox::showTheWallpaper(const platform::Clip& box) {
    platform::Clip* wallpaper = box.child("wallpaper");
    if (!wallpaper) return;
    const bool chinese = engine().language().languageNum() == kSimplifiedChinese;
    wallpaper->gotoAndStop(chinese ? kWallpaperChinese : kWallpaperFolder);
}

void GiftBox::openTheWallpapers(const platform::Clip& wallpaper) {
    const bool chinese = wallpaper.currentFrame() == kWallpaperChinese;
    engine().openPage(chinese ? kChinesePage : kFolderPage);
}

void GiftBox::takeThingsUnderThePointer(const platform::Clip& box) {
    for (const platform::ClipPtr& child : box.children()) {
        const std::optional<int> item = child ? thingNumber(child->name) : std::nullopt;
        if (!item || !child->visible || !world.clickedOn(child.get())) continue;
        world.objects->getInsideItem(child, *item, takenKey(*item));
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::GiftBox>() {
    using namespace words;
    using Unit = office::GiftBox;
    static constexpr TapRow taps[] = {{112, 1, R, always, CLICK(clickDoos)}};
    static constexpr ObjectRow setUp[] = {{112, 1, MAKE(makeDoos)}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
