// The links' addresses as this build makes them: its hosts (the settings
// HomePageHost and BmiInfoHost) with the pages' paths.
#pragma once

#include "form/Settings.h"

#include <string>
#include <string_view>

namespace talvane::test {

inline std::string HomePage(std::string_view path = "/") {
    return "http://" + std::string(kHomePageHost) + std::string(path);
}

inline std::string BmiInfoPage() {
    return "http://" + std::string(kBmiInfoHost) + "/";
}

} // namespace talvane::test
