#pragma once

#include <string>
#include <vector>

namespace lobwick::platform {

// The user's preferred languages in order, as the desktop's locale settings give them
// ($LANGUAGE, else $LC_ALL, $LC_MESSAGES, $LANG): "fr_CA", "en". Empty when none is set.
std::vector<std::string> deviceLanguages();

}  // namespace lobwick::platform
