// Where the links go: the hosts are the build's settings (form/Settings.h).
#pragma once

#include "form/Components.h"

#include <string>

namespace talvane {

// The web address a link opens (TRole::Link); empty for any other component.
std::string LinkAddress(TComponentId link);

} // namespace talvane
