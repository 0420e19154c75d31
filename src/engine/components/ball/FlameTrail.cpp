/*
 * Gives each trail its own 150 by 150 canvas at construction.
 */
#include "engine/components/ball/FlameTrail.h"

#include "platform/display/BitmapData.h"

namespace lobwick::engine {

FlameTrail::FlameTrail() : data(platform::BitmapData::create(canvasSize, canvasSize, 0x00000000)) {}

}  // namespace lobwick::engine
