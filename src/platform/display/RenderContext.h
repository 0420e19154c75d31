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
};

}  // namespace lobwick::platform
