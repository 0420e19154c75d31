#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Sprite.h"

namespace lobwick::widgets {

// A display container whose child operations act on an inner content layer, so an owner can
// move, clip or measure everything it added as one piece. The real children are the layer alone.
class Contained : public platform::Sprite {
  public:
    Contained();

    const std::shared_ptr<platform::Sprite>& container() const { return _container; }

    int numChildren() const { return _container->numChildren(); }
    platform::DisplayObjectPtr addChild(platform::DisplayObjectPtr child);
    platform::DisplayObjectPtr addChildAt(platform::DisplayObjectPtr child, int index);
    bool contains(const platform::DisplayObject* descendant) const {
        return _container->contains(descendant);
    }
    platform::DisplayObjectPtr getChildAt(int index) const { return _container->getChildAt(index); }
    platform::DisplayObjectPtr getChildByName(std::string_view name) const {
        return _container->getChildByName(name);
    }
    int getChildIndex(const platform::DisplayObject* child) const { return _container->getChildIndex(child); }
    platform::DisplayObjectPtr removeChild(const platform::DisplayObject* child);
    platform::DisplayObjectPtr removeChildAt(int index);
    void setChildIndex(const platform::DisplayObject* child, int index) {
        _container->setChildIndex(child, index);
    }
    void swapChildren(const platform::DisplayObject* a, const platform::DisplayObject* b) {
        _container->swapChildren(a, b);
    }
    void swapChildrenAt(int a, int b);

  protected:
    // After an add or a removal, with the layer's child count before and after it.
    virtual void contentChanged(int /*before*/, int /*after*/) {}

  private:
    std::shared_ptr<platform::Sprite> _container;
};

}  // namespace lobwick::widgets
