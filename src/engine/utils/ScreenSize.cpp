#include "engine/utils/ScreenSize.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace lobwick::engine {

void ScreenSize::init(double width, double height, platform::Stage* stage_) {
    // Without a stage the desktop's default device profile stands in.
    init(width, height, stage_, stage_ ? stage_->dpi() : 326);
}

void ScreenSize::init(double width, double height, platform::Stage* stage_, double platformDpi) {
    stage = stage_;
    stageWidth = std::max(width, height);
    stageHeight = std::min(width, height);

    dpi = platformDpi;
    if (dpi == 132 && stageWidth == 2048) dpi = 264;  // a tablet that under-reports its density

    screenSize = std::sqrt(width * width + height * height) / dpi;
    if (dpi == 401 && stageWidth == 2208 && stageHeight == 1242) screenSize = 5.5;

    usingWideScale = false;
    scale = std::min(stageWidth / coreWidth, stageHeight / coreHeight);
    if (screenSize > 5.5) {
        const double widthRatio = stageWidth / nativeWidth;
        const double heightRatio = stageHeight / nativeHeight;
        const bool byHeight = heightRatio >= widthRatio;
        const double nativeScale = byHeight ? heightRatio : widthRatio;
        if (nativeScale < scale) {
            scale = nativeScale;
            usingWideScale = byHeight;
        }
    }

    displayWidth = std::min(stageWidth, nativeWidth * scale);
    displayHeight = std::min(stageHeight, nativeHeight * scale);
    safeDisplayWidth = displayWidth;
    safeDisplayHeight = displayHeight;
    safeBottomInset = 0;
    if (deviceHasNotch()) {
        safeDisplayWidth = displayWidth / 1.1;
        // The gesture bar of a notched phone held in landscape: 21 of its 375 points of height.
        safeBottomInset = displayHeight * 21 / 375;
    }

    stageCentre = {stageWidth / 2, stageHeight / 2};
    displayCentre = {displayWidth / 2, displayHeight / 2};
    displayOffset = {(displayWidth - nativeWidth * scale) * 0.5,
                     (displayHeight - nativeHeight * scale) * 0.5};
}

bool ScreenSize::deviceHasNotch() {
    // Cross-multiplied so that exactly 16:9 never counts as wider through rounding.
    return displayWidth * 9 > displayHeight * 16;
}

}  // namespace lobwick::engine
