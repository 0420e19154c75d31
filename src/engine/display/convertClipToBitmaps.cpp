#include "engine/display/convertClipToBitmaps.h"

#include "engine/display/convertDisplayObjectToBitmap.h"

namespace lobwick::engine {

std::shared_ptr<BitmapFrames> bakeClipFrames(platform::MovieClip& clip, double frameRate,
                                             const ClipBakeOptions& options) {
    const int count = clip.totalFrames();
    std::vector<BitmapFrame> kept;
    for (int n = 1; n <= count; ++n) {
        const bool mayMerge = !kept.empty() && (options.lastFrameMerges || n != count);
        // A held frame shows the very objects of the frame before, dressed the same: its picture and
        // offsets would equal those of the last kept frame, so it is not drawn again.
        if (mayMerge && clip.heldFrameStart(n) == clip.heldFrameStart(n - 1)) continue;
        clip.gotoAndStop(n);
        if (options.beforeSnapshot) options.beforeSnapshot(clip);
        BitmapFrame frame = convertDisplayObjectToBitmap(clip, options.scaleX, options.scaleY);
        frame.time = (n - 1) / frameRate;
        if (mayMerge) {
            const BitmapFrame& last = kept.back();
            if (frame.bitmapData->compare(*last.bitmapData) == platform::BitmapData::CompareResult::Equal) {
                frame.bitmapData->dispose();
                if (frame.offsetX == last.offsetX && frame.offsetY == last.offsetY) continue;
                frame.bitmapData = last.bitmapData;
            }
        }
        kept.push_back(std::move(frame));
    }
    if (clip.currentFrame() != count) clip.gotoAndStop(count);
    return std::make_shared<BitmapFrames>(std::move(kept), count / frameRate);
}

std::shared_ptr<BitmapFrames> convertClipToBitmaps(platform::MovieClip& clip, double frameRate,
                                                   double scale) {
    return bakeClipFrames(clip, frameRate, {scale, scale, false, {}});
}

}  // namespace lobwick::engine
