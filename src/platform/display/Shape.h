#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace lobwick::platform {

// A vector drawing without children; never the target of pointer events (its parent is).
class Shape : public DisplayObject {
  public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    Rectangle contentBounds() const override { return _graphics.bounds(); }
    void renderContent(RenderContext& ctx) const override { _graphics.render(ctx.cr, ctx.quality); }
    bool cachesContent() const override { return !_graphics.empty(); }
    std::uint64_t contentVersion() const override { return _graphics.version(); }

  private:
    Graphics _graphics;
};

}  // namespace lobwick::platform
