#pragma once

#include <string>

namespace lobwick::widgets {

// "1st", "2nd", "13th", "101st": the position in a ranking as English shows it, in every language.
std::string ordinalNumber(unsigned n);

}  // namespace lobwick::widgets
