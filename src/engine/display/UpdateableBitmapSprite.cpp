/*
 * Remembers the source and scale of a snapshot so that update can take it again.
 */
#include "engine/display/UpdateableBitmapSprite.h"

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
    // Without a source there is nothing to redraw, and the current picture stays.
    if (!source) return;
    dispose();
    initDeferred(source, scale);
}

}  // namespace lobwick::engine
