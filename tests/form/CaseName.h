// A table's case named by its sentence, in the characters a test name may
// hold: «born on 29 February» is born_on_29_February.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace talvane {

inline std::string CaseName(std::string_view sentence) {
    std::string name;
    for (const char c : sentence)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace talvane
