#pragma once

#include <memory>
#include <utility>

#include "platform/display/BitmapData.h"

namespace lobwick::engine {

// One baked picture and where its top-left lies relative to the art's registration point.
struct BitmapFrame {
    BitmapFrame() = default;
    BitmapFrame(double time_, std::shared_ptr<platform::BitmapData> bitmapData_, double offsetX_,
                double offsetY_)
        : time(time_), bitmapData(std::move(bitmapData_)), offsetX(offsetX_), offsetY(offsetY_) {}

    double time = 0;  // seconds from the start of the animation
    std::shared_ptr<platform::BitmapData> bitmapData;
    double offsetX = 0;
    double offsetY = 0;
};

}  // namespace lobwick::engine
