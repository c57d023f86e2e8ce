#pragma once

#include "FieldMap.h"
#include "Problem.h"

#include <set>
#include <string>

namespace platform {
class Library;
}

namespace translation_check {

// Finds words drawn into the art: text fields of the content library whose literal
// text would be shown the same in every language. A text is fine when it holds no
// letters (digits, signs), sits in a field that the game fills with a text of its own,
// or is listed as the same in every language (a logo). Each other one is a problem
// naming its file, symbol and text; a key written into the art is one too, as nothing
// looks a library text up: it shows its English key in every language.
Problems findArtWords(const platform::Library& library, const std::set<std::string>& keys,
                      const FieldMap& map);

} // namespace translation_check
