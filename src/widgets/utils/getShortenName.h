#pragma once

#include "platform/text/TextField.h"
#include "widgets/utils/getNameWithEllipsis.h"

#include <string>

namespace lobwick::widgets {

// A person's name fitted to a short label: whole if it fits, else the words that fit ("Ana B."
// when only the second word's initial does), a too-long first word cut with "...". `field` is
// made single-line, its only change.
std::string getShortenName(platform::TextField& field, const std::string& name,
                           const NameMeasure& measure = measureName);

}  // namespace lobwick::widgets
