#pragma once

#include <memory>
#include <utility>

#include "engine/display/TrimmedPicture.h"
#include "platform/display/BitmapData.h"

namespace lobwick::engine {

// One baked picture and where its top-left lies relative to the art's registration point. A frame
// kept trimmed has no bitmapData: its picture is unpacked from `trimmed` when it is drawn.
struct BitmapFrame {
    BitmapFrame() = default;
    BitmapFrame(double time_, std::shared_ptr<platform::BitmapData> bitmapData_, double offsetX_,
                double offsetY_)
        : time(time_), bitmapData(std::move(bitmapData_)), offsetX(offsetX_), offsetY(offsetY_) {}

    double time = 0;  // seconds from the start of the animation
    std::shared_ptr<platform::BitmapData> bitmapData;
    std::shared_ptr<const TrimmedPicture> trimmed;
    double offsetX = 0;
    double offsetY = 0;

    // The picture itself: bitmapData, or a fresh picture unpacked from trimmed (null when neither).
    std::shared_ptr<platform::BitmapData> picture() const {
        if (bitmapData || !trimmed) return bitmapData;
        return trimmed->unpack();
    }
};

}  // namespace lobwick::engine
