#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/display/DisplayObject.h"

namespace lobwick::engine {

// A snapshot of `source` at the best quality, placed by its registration point. The source's own
// transform and colour transform are left out; its children's apply. A negative scale mirrors the
// picture about the registration point.
BitmapFrame convertDisplayObjectToBitmap(const platform::DisplayObject& source, double scaleX = 1,
                                         double scaleY = 1);
// The same picture, measured now and drawn when its pixels are first used: a snapshot nobody
// looks at (a headless match) costs only its measure. The source must not change until then
// except through a new snapshot, which replaces this one.
BitmapFrame convertDisplayObjectToBitmapDeferred(const platform::DisplayObjectPtr& source, double scaleX = 1,
                                                 double scaleY = 1);

}  // namespace lobwick::engine
