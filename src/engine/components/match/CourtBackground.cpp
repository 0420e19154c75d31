#include "engine/components/match/CourtBackground.h"

#include "engine/display/CourtPictures.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

void CourtBackground::changeEnds() {
    if (!image) return;
    std::shared_ptr<platform::BitmapData> previous = image->bitmapData();
    std::shared_ptr<platform::BitmapData> next = previous == data1 ? data2 : data1;
    if (!pictures) return show(next);
    // The blur covers the court at a change of ends: the other end is shown at once and its pixels
    // come from the worker before the blur goes, so this frame waits for nothing. The end left
    // behind is packed first, so the two ends' pixels are never held together.
    image->setBitmapData(next);
    if (previous != next) pictures->hide(previous);
    pictures->showCovered(next);
}

void CourtBackground::show(const std::shared_ptr<platform::BitmapData>& picture) {
    if (!image) return;
    std::shared_ptr<platform::BitmapData> previous = image->bitmapData();
    if (pictures) pictures->show(picture);
    image->setBitmapData(picture);
    if (pictures && previous != picture) pictures->hide(previous);
}

}  // namespace lobwick::engine
