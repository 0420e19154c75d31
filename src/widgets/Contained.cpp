/*
 * Redirects child operations to one inner sprite and tells subclasses when content is added or
 * removed. addChild and removeChild go through their indexed forms, which call contentChanged;
 * swaps and reordering leave the count alone and are not reported.
 */
#include "widgets/Contained.h"

namespace lobwick::widgets {

Contained::Contained() : _container(std::make_shared<platform::Sprite>()) {
    _container->setName("container");
    // The qualified call reaches the real child list; a plain addChild would put the layer into
    // itself.
    Sprite::addChild(_container);
}

platform::DisplayObjectPtr Contained::addChild(platform::DisplayObjectPtr child) {
    return addChildAt(std::move(child), _container->numChildren());
}

platform::DisplayObjectPtr Contained::addChildAt(platform::DisplayObjectPtr child, int index) {
    const int before = _container->numChildren();
    auto added = _container->addChildAt(std::move(child), index);
    // The count is read again and not assumed to be one higher, since the child may already have
    // been in the layer.
    contentChanged(before, _container->numChildren());
    return added;
}

platform::DisplayObjectPtr Contained::removeChild(const platform::DisplayObject* child) {
    return removeChildAt(_container->getChildIndex(child));
}

platform::DisplayObjectPtr Contained::removeChildAt(int index) {
    const int before = _container->numChildren();
    auto removed = _container->removeChildAt(index);
    // A removal that yields no child is not reported.
    if (removed) contentChanged(before, _container->numChildren());
    return removed;
}

void Contained::swapChildrenAt(int a, int b) {
    auto first = _container->getChildAt(a);
    auto second = _container->getChildAt(b);
    if (first && second) _container->swapChildren(first.get(), second.get());
}

}  // namespace lobwick::widgets
