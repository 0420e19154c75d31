#pragma once

#include <memory>

namespace lobwick::platform {
class Bitmap;
class BitmapData;
}  // namespace lobwick::platform

namespace lobwick::engine {

class CourtPictures;

// The court picture under everything: image shows data1 or data2.
struct CourtBackground {
    std::shared_ptr<platform::Bitmap> image;
    std::shared_ptr<platform::BitmapData> data1;
    std::shared_ptr<platform::BitmapData> data2;
    // Keeps the picture out of view packed (none: both are always at hand).
    std::shared_ptr<CourtPictures> pictures;

    // Shows the other end's picture: data2 after data1, data1 otherwise. Called while the blur covers
    // the court: its pixels may come in a few frames later (CourtPictures::showCovered).
    void changeEnds();
    // Shows `picture` (data1 or data2).
    void show(const std::shared_ptr<platform::BitmapData>& picture);
};

}  // namespace lobwick::engine
