/*
 * Keeps the ordered child list of a display tree node, together with two things that must match
 * it: each child's pointer back to its parent and the _frameWantsBelow amounts reported through
 * addFrameWantsBelow. Adding and removing change all three together, while reordering touches the
 * list alone. Name and path look-ups and the pointer hit test read the list and leave it as it is.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

namespace lobwick::platform {

// Children can outlive the container through other holders, so their back pointers are cleared
// rather than left dangling.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : _children)
        if (c) c->_parent = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A new child is appended. One that is already here moves to the top, because addChildAt caps
    // the index at the last slot.
    return addChildAt(std::move(child), numChildren());
}

// Null, this container and its ancestors are refused: the argument is handed back and the tree
// stays unchanged.
DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    // An ancestor cannot become its own descendant.
    for (const DisplayObject* p = this; p; p = p->parent())
        if (p == child.get()) return child;
    // A child already here only moves, so parent and count stay put. The list does not grow: with
    // three children the highest index is 2.
    if (child->_parent == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    // The old parent lets go first, which takes the child out of its list and count and clears
    // _parent before it is set here.
    if (child->_parent) child->_parent->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    child->_parent = this;
    _children.insert(_children.begin() + index, child);
    addFrameWantsBelow(child->_frameWantsBelow);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
    return removeChildAt(getChildIndex(child));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // Held so that the object survives the erase and can be returned.
    DisplayObjectPtr c = _children[static_cast<std::size_t>(index)];
    _children.erase(_children.begin() + index);
    addFrameWantsBelow(-c->_frameWantsBelow);
    c->_parent = nullptr;
    return c;
}

void DisplayObjectContainer::removeChildren() {
    auto old = std::move(_children);
    _children.clear();
    for (auto& c : old) {
        addFrameWantsBelow(-c->_frameWantsBelow);
        c->_parent = nullptr;
    }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    auto it = std::find_if(_children.begin(), _children.end(), [child](auto& c) { return c.get() == child; });
    return it == _children.end() ? -1 : static_cast<int>(it - _children.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) return;
    // With A, B, C, D, moving A to 2 first leaves B, C, D and then gives B, C, A, D.
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayObjectPtr c = _children[static_cast<std::size_t>(from)];
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, std::move(c));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(_children[static_cast<std::size_t>(ia)], _children[static_cast<std::size_t>(ib)]);
}

// Walks up from `d`, so a container contains itself, and null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* d) const {
    for (const DisplayObject* p = d; p; p = p->parent())
        if (p == this) return true;
    return false;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

// Empty parts are skipped, so "/card//button" equals "card/button". An empty path gives null.
DisplayObjectPtr DisplayObjectContainer::getChildByPath(std::string_view path) const {
    const DisplayObjectContainer* at = this;
    DisplayObjectPtr found;
    while (!path.empty()) {
        if (!at) return nullptr;
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        found = at->getChildByName(part);
        if (!found) return nullptr;
        // Becomes null for a match that cannot hold children, which matters only if more of the
        // path follows.
        at = dynamic_cast<const DisplayObjectContainer*>(found.get());
    }
    return found;
}

DisplayObject* DisplayObjectContainer::findTarget(Point local) {
    if (!visible()) return nullptr;
    if (scrollRect() && !scrollRect()->contains(local)) return nullptr;
    if (!_mouseChildren) return mouseEnabled() && hitsAnything(local) ? this : nullptr;
    // Runs front to back, the reverse of drawing order, so the topmost hit wins.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject* c = it->get();
        if (!c->visible()) continue;
        // The inverse takes the point into the child's coordinates: for a child shifted by (10,
        // 0), the point (12, 5) becomes (2, 5).
        const Point cl = c->displayMatrix().inverted().transformPoint(local);
        if (c->isInteractive()) {
            if (DisplayObject* t = c->findTarget(cl)) return t;
        } else if (mouseEnabled() && c->hitsAnything(cl)) {
            return this;
        }
    }
    return mouseEnabled() && hitTestContent(local) ? this : nullptr;
}

// Entries must not be null. Objects in both the old and the new list keep their parent and count.
void DisplayObjectContainer::replaceChildren(std::vector<DisplayObjectPtr> next) {
    for (auto& c : _children)
        if (std::find(next.begin(), next.end(), c) == next.end()) {
            addFrameWantsBelow(-c->_frameWantsBelow);
            c->_parent = nullptr;
        }
    for (auto& c : next) {
        if (c->_parent == this) continue;
        if (c->_parent) c->_parent->removeChild(c.get());
        c->_parent = this;
        addFrameWantsBelow(c->_frameWantsBelow);
    }
    _children = std::move(next);
}

}  // namespace lobwick::platform
