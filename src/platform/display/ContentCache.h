#pragma once

#include <cstdint>

#include <cairo.h>

#include "platform/display/DisplayObject.h"

namespace lobwick::platform {

// Raster of an object's vector content at one linear transform and quality; drawn at whole-pixel
// device offsets so moving the object does not rasterise it again.
struct DisplayObject::ContentCache {
    cairo_surface_t* surface = nullptr;
    double a = 0, b = 0, c = 0, d = 0;
    Quality quality = Quality::Low;
    std::uint64_t version = 0;
    int originX = 0, originY = 0;  // device offset of the surface's top-left from the object's origin

    ContentCache() = default;
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;
    ~ContentCache() {
        if (surface) cairo_surface_destroy(surface);
    }
};

}  // namespace lobwick::platform
