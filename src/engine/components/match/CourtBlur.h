#pragma once

#include <memory>

#include "engine/components/match/Scorecard.h"

namespace lobwick::platform {
class Bitmap;
class BitmapData;
}  // namespace lobwick::platform

namespace lobwick::engine {

class CourtPictures;

// The blurred court behind the scorecard, and the cross-fade to the other end's picture.
struct CourtBlur {
    static constexpr double changeEndsTransitionTime = 0.2;
    // The blur follows the scorecard's fade.
    static constexpr double scorecardTransitionTime = Scorecard::scorecardTransitionTime;

    std::shared_ptr<platform::Bitmap> overlay;
    std::shared_ptr<platform::Bitmap> overlay2;
    std::shared_ptr<platform::BitmapData> blur1;
    std::shared_ptr<platform::BitmapData> blur2;
    // Makes a picture ready before it is seen and packs the one out of view (none: all at hand).
    std::shared_ptr<CourtPictures> pictures;
    double blurTime = 0;
    double unBlurTime = 0;
    double changeEndsTime = 0;

    void blur() { blurTime = scorecardTransitionTime; }
    void unBlur() { unBlurTime = scorecardTransitionTime; }
    void changeEnds(bool blurAround = false);
    // The blur now hides the court, opaque: a coming change of ends packs the court.
    void covered();
    // Readies the picture of `bitmap` (an overlay) to be seen.
    void ready(const platform::Bitmap& bitmap);
    // Shows the blur of one end on the overlay, the other's on overlay2.
    void show(bool second);
};

}  // namespace lobwick::engine
