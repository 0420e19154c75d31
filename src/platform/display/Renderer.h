#pragma once

#include <cstddef>
#include <span>

#include <cairo.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/RenderContext.h"

namespace lobwick::platform {

// Draws display trees with Cairo. Objects with a colour transform other than plain opacity, or with
// filters, are drawn into a layer whose pixels are then transformed and filtered.
class Renderer {
  public:
    // Draws `object` with its own transform, visibility, opacity, colour transform and filters
    // under the context's current transform.
    static void drawObject(const DisplayObject& object, const RenderContext& ctx);
    // Draws `object` as a picture source: its own transform, opacity, colour transform and filters
    // are left out; `ct` (if any) takes the place of its colour transform.
    static void drawSource(const DisplayObject& object, const RenderContext& ctx, const ColorTransform* ct);
    // Where drawing `parent`'s children starts: past those drawn before the child that holds (or
    // is) the context's opaque base, which paints over them all.
    static std::size_t firstShownChild(const DisplayObject& parent,
                                       std::span<const DisplayObjectPtr> children, const RenderContext& ctx);
    // The end of a frame of `stage`: the kept layers of groups that did not fade in it are freed.
    static void endFrame(const void* stage);
    // An object with a kept layer is going.
    static void forgetFadeLayer(const DisplayObject& object);
    // A picture at the origin of the current user space, clipped to its size.
    static void paintSurface(const RenderContext& ctx, cairo_surface_t* surface, int width, int height,
                             bool smooth, double alpha);
};

}  // namespace lobwick::platform
