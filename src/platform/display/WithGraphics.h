#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace lobwick::platform {

// A display object of kind Base with its own vector drawing as its content (beneath its children,
// where it has any): what Shape and Sprite have in common.
template <class Base>
class WithGraphics : public Base {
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
