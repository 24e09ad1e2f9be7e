// Every character the program can show in its own faces: the table's texts,
// the engine's (what its messages, explanation and results are made of),
// the boxes' and the page's own, the life card's and what a page draws of
// its actions, and printable ASCII for the numbers, the error messages and
// what the user types. A page subsets its fonts to them.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace talvane {

// Each character once, as its UTF-8 bytes.
std::set<std::string> ShownCharacters();

// The characters of a UTF-8 text.
std::set<std::string> CharactersOf(std::string_view utf8);

} // namespace talvane
