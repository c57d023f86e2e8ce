#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace translation_check {

// The markup of one text as a text field reads it: the tags (<b>, </b>, <u>, </u>,
// <br>), the entities (&amp; ...) and the placeholders ({name}, %s, %1$d) it holds,
// counted, and what is wrong with it.
struct Markup {
    // Token -> how often the text has it. Tags are written in lower case, <br/> and
    // <BR> as <br>.
    std::map<std::string, int> tokens;
    // Faults of the text on its own: a <b> never closed, a </u> that closes nothing, a
    // tag or entity the game does not know (dropped or shown as typed).
    std::vector<std::string> faults;
};

Markup readMarkup(std::string_view text);

// What the translation has that English has not, and what it lacks ("<br> 1 instead of
// 2, no {name}"); empty when both hold the same markup and placeholders.
std::string markupDifference(const Markup& english, const Markup& translation);

} // namespace translation_check
