#include "engine/display/UpdateableBitmapSprite.h"

#include "engine/display/convertDisplayObjectToBitmap.h"
#include "engine/utils/ScreenSize.h"

namespace lobwick::engine {

UpdateableBitmapSprite::UpdateableBitmapSprite(const platform::DisplayObjectPtr& source_, double scale_) {
    if (source_) UpdateableBitmapSprite::init(source_, scale_);
}

void UpdateableBitmapSprite::init(const platform::DisplayObjectPtr& source_, double scale_) {
    source = source_;
    scale = scale_;
    BitmapSprite::init(source_, scale_);
}

void UpdateableBitmapSprite::update() {
    if (!source) return;
    dispose();
    // Measured now, so size and registration are right at once; drawn when first shown.
    const double regX = x();
    const double regY = y();
    const double s = scale * ScreenSize::scale;
    _image = convertDisplayObjectToBitmapDeferred(source, s, s);
    setBitmapData(_image->bitmapData);
    setX(regX);
    setY(regY);
}

}  // namespace lobwick::engine
