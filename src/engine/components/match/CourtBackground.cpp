#include "engine/components/match/CourtBackground.h"

#include "engine/display/CourtPictures.h"
#include "platform/display/Bitmap.h"

namespace lobwick::engine {

void CourtBackground::changeEnds() {
    if (!image) return;
    show(image->bitmapData() == data1 ? data2 : data1);
}

void CourtBackground::show(const std::shared_ptr<platform::BitmapData>& picture) {
    if (!image) return;
    std::shared_ptr<platform::BitmapData> previous = image->bitmapData();
    if (pictures) pictures->show(picture);
    image->setBitmapData(picture);
    if (pictures && previous != picture) pictures->hide(previous);
}

}  // namespace lobwick::engine
