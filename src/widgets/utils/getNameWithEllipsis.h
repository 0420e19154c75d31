#pragma once

#include "platform/text/TextField.h"

#include <functional>
#include <string>

namespace lobwick::widgets {

// The room a shortened name may take: measured in a default text field, less a margin.
inline constexpr double kNameRoom = 90;

// The width of `text` in a new text field of the default format, whatever the label's own font:
// every name is cut to the same measure.
double measureName(const std::string& text);
using NameMeasure = std::function<double(const std::string&)>;

// Drops the name's last characters until it fits with "..." after it; a name cut to nothing gives
// "...". `field` is made single-line, its only change.
std::string getNameWithEllipsis(platform::TextField& field, const std::string& name,
                                const NameMeasure& measure = measureName);

}  // namespace lobwick::widgets
