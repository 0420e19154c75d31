#pragma once

#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace lobwick::platform {

// An object with children, drawn back (index 0) to front.
class DisplayObjectContainer : public DisplayObject {
  public:
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent takes it from that parent first. Indices are clamped.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Null when `child` is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    DisplayObjectPtr getChildAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    // Final-index semantics: afterwards the child stands at `index` (clamped), the others keep
    // their order, so moving a child up from below shifts those in between down.
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool contains(const DisplayObject* descendant) const;

    // The first child of that name, or null.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // Follows a path of names through the tree: "card/button/label".
    DisplayObjectPtr getChildByPath(std::string_view path) const;

    // Whether children can be targets of pointer events (else this container takes them).
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    std::span<const DisplayObjectPtr> displayChildren() const override { return _children; }
    bool isInteractive() const override { return true; }
    DisplayObject* findTarget(Point local) override;

  protected:
    // Replaces the child list in one go (timelines).
    void replaceChildren(std::vector<DisplayObjectPtr> next);

  private:
    std::vector<DisplayObjectPtr> _children;
    bool _mouseChildren = true;
};

}  // namespace lobwick::platform
