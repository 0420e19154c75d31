#include "engine/components/match/CourtBackground.h"

#include "platform/display/Bitmap.h"

namespace lobwick::engine {

void CourtBackground::changeEnds() {
    if (!image) return;
    image->setBitmapData(image->bitmapData() == data1 ? data2 : data1);
}

}  // namespace lobwick::engine
