#pragma once

#include "platform/Clip.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace services {
class Language;
}

namespace engine {

// A speech balloon: a rounded box with a short translated text that comes up, stays for
// a time that depends on the length of the text, fades away and removes itself. Its box
// `vlak`, text `txt` and pointer `pijl` are drawn to the size of the text (art
// "WolkMC"). The owner adds `clip` to the view; the balloon lives and dies with it.
class WolkMC {
public:
    enum Look { White = 0, Black = 1 };
    static constexpr double kTextSize = 17;
    static constexpr double kFadeOut = 0.3;

    // How the balloon comes up: its box growing with the text fading in (speech, names),
    // or whole, its text readable from the first frame (the first-time hints' banners).
    enum class Entry { Grow, Whole };

    // `text` is a translation key, or a plain text shown as it is. `richting` "left",
    // "right" and "mid" draw the pointer under the box; any other value draws none.
    WolkMC(platform::Runtime& runtime, const services::Language& language, const std::string& text,
           int look, double x, double y, const std::string& richting, Entry entry = Entry::Grow);
    ~WolkMC();
    WolkMC(const WolkMC&) = delete;
    WolkMC& operator=(const WolkMC&) = delete;

    // Fades out over 0.3 s, then goes.
    void removeWolk();
    // Goes at once.
    void deleteWolk();
    // True while the balloon hangs in a view.
    bool shown() const { return clip->parent() != nullptr; }

    // How long a text of this many characters stays before it fades.
    static double displayTime(std::size_t characters);
    // The number of characters (not bytes) of a UTF-8 text.
    static std::size_t characters(const std::string& utf8);

    const std::string key;   // what the balloon was made from
    const std::string shows; // the text it shows
    platform::ClipPtr clip;

private:
    platform::ClipPtr part(const std::string& name);
    void drawText(int look);
    void drawBox(int look, double textWidth);
    void drawPointer(const std::string& richting);
    void growIn();

    platform::Runtime& runtime_;
    const services::Language& language_;
    platform::ClipPtr vlak_, txt_, pijl_;
    // The balloon's tweens pass this token and stop once the balloon object is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
