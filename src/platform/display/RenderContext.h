#pragma once

#include <cairo.h>

#include "platform/display/Quality.h"

namespace lobwick::platform {

// What a display object's own content is drawn with. The Cairo context is already in the object's
// own coordinate space.
struct RenderContext {
    cairo_t* cr = nullptr;
    Quality quality = Quality::High;
    // Scaled bitmaps are smoothed even when their Bitmap does not ask for it.
    bool smoothing = false;
    // Drawing the stage (as opposed to into a picture): vector content may come from a cache.
    bool live = false;
    // Opacity for content that draws it itself (see DisplayObject::rendersWithAlpha).
    double alpha = 1;
    // An opaque picture that covers the whole target and is drawn first: it replaces the pixels
    // under it, so the target need not be cleared before.
    const void* opaqueBase = nullptr;
    // The stage whose frame this is (live drawing only).
    const void* stage = nullptr;
};

}  // namespace lobwick::platform
