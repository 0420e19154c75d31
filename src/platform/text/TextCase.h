#pragma once

#include <string>
#include <string_view>

namespace lobwick::platform {

// UTF-8 text in capitals by the Unicode case mapping: accented letters keep their accents
// ("José" gives "JOSÉ") and a letter may become two ("ß" gives "SS"). Invalid bytes read as U+FFFD.
std::string toUpperCase(std::string_view utf8);

}  // namespace lobwick::platform
