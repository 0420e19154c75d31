#pragma once

#include <memory>

#include "engine/components/match/Scorecard.h"

namespace lobwick::platform {
class Bitmap;
class BitmapData;
}  // namespace lobwick::platform

namespace lobwick::engine {

// The blurred court behind the scorecard, and the cross-fade to the other end's picture.
struct CourtBlur {
    static constexpr double changeEndsTransitionTime = 0.2;
    // The blur follows the scorecard's fade.
    static constexpr double scorecardTransitionTime = Scorecard::scorecardTransitionTime;

    std::shared_ptr<platform::Bitmap> overlay;
    std::shared_ptr<platform::Bitmap> overlay2;
    std::shared_ptr<platform::BitmapData> blur1;
    std::shared_ptr<platform::BitmapData> blur2;
    double blurTime = 0;
    double unBlurTime = 0;
    double changeEndsTime = 0;

    void blur() { blurTime = scorecardTransitionTime; }
    void unBlur() { unBlurTime = scorecardTransitionTime; }
    void changeEnds(bool /*blurAround*/ = false) { changeEndsTime = changeEndsTransitionTime; }
};

}  // namespace lobwick::engine
