#include "engine/display/BitmapFrames.h"

#include <map>

namespace lobwick::engine {

void BitmapFrames::trim(bool deflate) {
    std::map<const platform::BitmapData*, std::shared_ptr<const TrimmedPicture>> done;
    for (BitmapFrame& f : frames) {
        if (!f.bitmapData || f.bitmapData->disposed()) continue;
        auto& trimmed = done[f.bitmapData.get()];
        if (!trimmed) trimmed = TrimmedPicture::of(*f.bitmapData, deflate);
        f.trimmed = trimmed;
    }
    // Released rather than disposed: a picture shown somewhere keeps showing until replaced.
    for (BitmapFrame& f : frames)
        if (f.trimmed) f.bitmapData.reset();
}

void BitmapFrames::dispose() {
    // BitmapData::dispose is idempotent, so a picture shared by several frames is freed once.
    for (BitmapFrame& f : frames)
        if (f.bitmapData) f.bitmapData->dispose();
    frames.clear();
}

}  // namespace lobwick::engine
