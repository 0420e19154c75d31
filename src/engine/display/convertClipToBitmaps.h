#pragma once

#include <functional>
#include <memory>

#include "engine/display/BitmapFrames.h"
#include "platform/display/MovieClip.h"

namespace lobwick::engine {

// Bakes every frame of `clip` at `scale`. A frame that repeats the last kept picture at the same
// place is dropped; at another place it shares that picture. The clip's last frame always keeps its
// own entry and picture. Leaves the clip stopped on its last frame.
std::shared_ptr<BitmapFrames> convertClipToBitmaps(platform::MovieClip& clip, double frameRate,
                                                   double scale = 1);

// The baking loop shared with the player animations, which dress each frame before its snapshot,
// may mirror it (a negative scaleX) and let the last frame merge like any other.
struct ClipBakeOptions {
    double scaleX = 1;
    double scaleY = 1;
    bool lastFrameMerges = false;
    std::function<void(platform::MovieClip&)> beforeSnapshot;
};
std::shared_ptr<BitmapFrames> bakeClipFrames(platform::MovieClip& clip, double frameRate,
                                             const ClipBakeOptions& options);

}  // namespace lobwick::engine
