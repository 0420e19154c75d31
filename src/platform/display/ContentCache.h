#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// A faded group's layer at whole device pixels, and what its pixels were drawn from. The layer is
// kept in parts, bands of rows each as wide as what the group draws in them, so the empty corners
// around its pictures take no memory.
struct DisplayObject::FadeLayer {
    struct Part {
        cairo_surface_t* surface = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // in device pixels
        // The surface's pixels, mapped by the renderer (none: the surface's own).
        void* pixels = nullptr;
        std::size_t bytes = 0;
    };
    std::vector<Part> parts;
    std::vector<std::uint64_t> drawnFrom;
    bool drawnThisFrame = false;
    const void* stage = nullptr;  // whose frames keep it

    FadeLayer() = default;
    FadeLayer(const FadeLayer&) = delete;
    FadeLayer& operator=(const FadeLayer&) = delete;
    ~FadeLayer();
};

}  // namespace lobwick::platform
