// The component table and the form's other design facts as the tests
// outside C++ read them (the AT-SPI and Orca checks, the page's browser
// tests, Talvane.exe driven from a shell), so that none of them types a
// caption, a place, a font or an accessible name a second time: as JSON
// (table_facts), or one field of one component as plain text (also
// probe.exe's, inside wine).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvane::test {

std::string TableFactsJson();

// A component's field by the component's name: bounds (left top width
// height), caption, colour (its font's, RRGGBB), name (as a reader first
// hears it), description; nothing for an unknown name or field.
std::optional<std::string> TableField(std::string_view name, std::string_view field);

} // namespace talvane::test
