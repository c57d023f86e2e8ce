#pragma once

#include "Problem.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace translation_check {

// A place that shows texts, with the room it gives them.
struct Field {
    enum class Kind {
        Fitted,  // a text field of the content library that the game fits a text into
        Text,    // a word-wrapped text block of the menus (ui::TextMC)
        Button,  // a button's one-line label (ui::ButtonMC)
        Balloon, // a speech balloon's text (engine::WolkMC)
    };
    std::string name;
    Kind kind = Kind::Balloon;
    std::string symbol;                // Fitted: the symbol
    std::vector<std::string> children; // Fitted: its text fields that show the same text
    int frame = 0;                     // Fitted: only the fields of this frame; 0: every frame
    double width = 0;                  // Text: the block's width; Button, Balloon: the widest text
    double height = 0;                 // Text, Balloon: the tallest text; 0: no limit
    double size = 0;                   // Text, Button, Balloon: the font size; 0: the widget's own
};

// Where one key (or a family of keys) is shown.
struct Use {
    std::vector<std::string> keys; // keys, or patterns with '*' ("item_label*")
    std::string field;
    // What the field shows: "{}" is the key's text, "{other}" the text of key "other",
    // everything else as written ("-{}", "{}: #09234345").
    std::string text = "{}";
};

// Library text that is the same in every language and is no words to translate: a
// logo, an icon's letters, a stamp of a developer build. An empty `text` stands for
// every text of the symbol.
struct SameEverywhere {
    std::string symbol, text;
};

// Which field shows which key: the fields file (docs/translations.md). Without one,
// every key is checked as a speech balloon.
struct FieldMap {
    std::string fileName;
    std::map<std::string, Field> fields;
    std::vector<Use> uses;
    std::string defaultField;            // for keys no use names
    std::vector<std::string> unshown;    // keys the game never shows
    std::vector<SameEverywhere> artSame; // literal library texts that are fine

    // The uses that show `key`: the ones naming it most closely (a key written out beats
    // a pattern, a longer pattern a shorter one), or the default when none names it;
    // nothing for an unshown key.
    std::vector<Use> usesOf(const std::string& key) const;
    // True when some use names the key or its text refers to it.
    bool covers(const std::string& key) const;
    // True when the game fits texts into this text field of this symbol.
    bool filledByCode(const std::string& symbol, const std::string& child) const;
};

// The map without a fields file.
FieldMap defaultFieldMap();
// Reads a fields file; problems go to `problems` (and nothing comes back when it
// cannot be read).
std::optional<FieldMap> readFieldMap(const std::string& path, Problems& problems);

// The keys that a use's text refers to besides its own ("{other}").
std::vector<std::string> referencedKeys(const std::string& text);
// A use's text with "{}" as `own` and "{other}" as `lookup(other)`.
std::string fillUse(const std::string& text, const std::string& own,
                    const std::function<std::string(const std::string&)>& lookup);

} // namespace translation_check
