#pragma once

#include <cstdint>

#include "platform/display/ColorTransform.h"

namespace lobwick::engine {

// The flat tint of 0xRRGGBB (colour multipliers 0, offsets from the colour, alpha kept). One shared
// instance per colour for the life of the app; callers must not change it. Safe on any thread; the
// bakers still fill in their colours before their workers start, so the workers only read.
const platform::ColorTransform& getColourTransform(std::uint32_t colour);

}  // namespace lobwick::engine
