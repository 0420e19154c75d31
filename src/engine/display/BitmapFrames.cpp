#include "engine/display/BitmapFrames.h"

namespace lobwick::engine {

void BitmapFrames::dispose() {
    // BitmapData::dispose is idempotent, so a picture shared by several frames is freed once.
    for (BitmapFrame& f : frames)
        if (f.bitmapData) f.bitmapData->dispose();
    frames.clear();
}

}  // namespace lobwick::engine
