#pragma once

#include "widgets/BitmapAnimation.h"

namespace lobwick::widgets {

// The looping spinner shown while the menus wait. Its owner adds it, calls playFromStart and
// removes it when the wait ends. Create with std::make_shared.
class LoadingAnimation : public BitmapAnimation {
  public:
    static constexpr double kFps = 30;
    explicit LoadingAnimation(platform::Listenable<double> tick, double scale = 1);
};

}  // namespace lobwick::widgets
