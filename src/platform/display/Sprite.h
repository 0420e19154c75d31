#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace lobwick::platform {

// A container with its own vector drawing beneath its children.
class Sprite : public DisplayObjectContainer {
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
