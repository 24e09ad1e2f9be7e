/*
 * Joins a host setting and a fixed path into an http address; a component with no case gives an
 * empty string, so a new link needs its own case.
 */
#include "form/Links.h"

#include "form/Settings.h"

namespace talvane {

std::string LinkAddress(TComponentId link) {
    using enum TComponentId;
    const auto address = [](std::string_view host, std::string_view path) {
        return "http://" + std::string(host) + std::string(path);
    };
    switch (link) {
    case lblBmiMsg: return address(kBmiInfoHost, "/");
    case lblHomePage: return address(kHomePageHost, "/");
    case lblAd1: return address(kHomePageHost, "/15/280.html");
    case lblAd2: return address(kHomePageHost, "/15/281.html");
    default: return {};
    }
}

} // namespace talvane
