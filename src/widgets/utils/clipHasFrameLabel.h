#pragma once

#include "platform/display/MovieClip.h"

#include <string_view>

namespace lobwick::widgets {

// Whether one of the clip's frames carries exactly this label; art without it shows a default.
bool clipHasFrameLabel(const platform::MovieClip& clip, std::string_view label);

}  // namespace lobwick::widgets
