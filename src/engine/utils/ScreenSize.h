#pragma once

#include "platform/math/Point.h"

namespace lobwick::platform {
class Stage;
}

namespace lobwick::engine {

// Screen metrics measured at start-up: the art scale and the rectangle the game is shown in.
class ScreenSize {
  public:
    static constexpr double nativeWidth = 1386;
    static constexpr double nativeHeight = 768;
    static constexpr double coreWidth = 960;
    static constexpr double coreHeight = 640;

    static inline platform::Stage* stage = nullptr;
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;
    static inline double dpi = 0;
    static inline double screenSize = 0;
    static inline double scale = 1;
    static inline bool usingWideScale = false;
    static inline double displayWidth = 0;
    static inline double displayHeight = 0;
    static inline double safeDisplayWidth = 0;
    static inline double safeDisplayHeight = 0;
    // Pixels above the display's bottom edge kept for the system's home indicator: a notched
    // phone's gesture bar in landscape; 0 elsewhere.
    static inline double safeBottomInset = 0;
    static inline platform::Point stageCentre;
    static inline platform::Point displayCentre;
    static inline platform::Point displayOffset;

    // Recomputes every value from the resolution (either orientation) and the stage's dpi.
    static void init(double width, double height, platform::Stage* stage);
    // The same with the dpi given, for a screen measured without a stage.
    static void init(double width, double height, platform::Stage* stage, double platformDpi);
    static bool deviceHasNotch();
};

}  // namespace lobwick::engine
