#pragma once

#include <memory>

namespace lobwick::platform {
class Bitmap;
class BitmapData;
}  // namespace lobwick::platform

namespace lobwick::engine {

// The court picture under everything: image shows data1 or data2.
struct CourtBackground {
    std::shared_ptr<platform::Bitmap> image;
    std::shared_ptr<platform::BitmapData> data1;
    std::shared_ptr<platform::BitmapData> data2;

    // Shows the other end's picture: data2 after data1, data1 otherwise.
    void changeEnds();
};

}  // namespace lobwick::engine
