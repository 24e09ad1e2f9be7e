// A text as a JSON string, for what the program's tools write as JSON: the
// site's manifest (web/PageTexts.cpp) and the table's facts for the tests.
#pragma once

#include <string>
#include <string_view>

namespace talvane {

// Quoted, with its quotes, backslashes and control characters escaped; any
// other byte as it is (UTF-8 stays UTF-8).
std::string JsonString(std::string_view text);

} // namespace talvane
