/*
 * Mirrors the node list into the container's child list and keeps both in the same depth order.
 * Joining and leaving nodes arrive through the two signals; update then writes visibility and
 * screen position and exchanges neighbours that are out of order. List order runs front to back
 * while child indexes run back to front, so every exchange has to be made in both.
 */
#include "engine/systems/RenderSystem.h"

#include "engine/config/CameraSetup.h"
#include "engine/utils/ScreenSize.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

// Whether `node` belongs in front of `before`: nearer the camera, or as near and higher.
bool inFrontOf(const RenderNode& node, const RenderNode& before) {
    // `a` is the member already ahead and `b` the candidate; a larger y is farther away. Equal
    // points give false, so ties are not exchanged back and forth on each pass.
    const platform::Vector3D& a = before.position->point;
    const platform::Vector3D& b = node.position->point;
    return a.y > b.y || (a.y == b.y && a.z < b.z);
}

}  // namespace

RenderSystem::RenderSystem(platform::DisplayObjectContainer& container) : _container(container) {}

void RenderSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<RenderNode>();
    // Nodes already in the list raise no signal for this system, so they are added by hand before
    // it connects.
    for (RenderNode& n : *_nodes)
        addToDisplay(n);
    _added = _nodes->nodeAdded.add([this](RenderNode& n) { addToDisplay(n); });
    _removed = _nodes->nodeRemoved.add([this](RenderNode& n) { removeFromDisplay(n); });
}

void RenderSystem::removeFromEngine(platform::ecs::Engine&) {
    _added.disconnect();
    _removed.disconnect();
    _nodes = nullptr;
}

void RenderSystem::addToDisplay(RenderNode& node) {
    // A joining member is the family's tail, so it goes to the back, its shadow below it.
    if (node.display->displayObject) _container.addChildAt(node.display->displayObject, 0);
    if (node.display->shadow) _container.addChildAt(node.display->shadow, 0);
}

void RenderSystem::removeFromDisplay(RenderNode& node) {
    // A picture that is missing or now sits in another parent is left alone.
    for (const auto& d : {node.display->displayObject, node.display->shadow})
        if (d && d->parent() == &_container) _container.removeChild(d.get());
}

void RenderSystem::update(double) {
    if (!_nodes) return;
    const double scale = ScreenSize::scale;
    RenderNode* before = nullptr;
    for (RenderNode& node : *_nodes) {
        Display& display = *node.display;
        platform::DisplayObject* object = display.displayObject.get();
        platform::DisplayObject* shadow = display.shadow.get();

        if (object && object->visible() != display.visible) {
            object->setVisible(display.visible);
            if (shadow) shadow->setVisible(display.visible);
        }

        // A `noUpdate` picture keeps the place it has, but still takes part in the depth sort
        // below.
        if (object && display.visible && !display.noUpdate) {
            const platform::Vector3D& p = node.position->point;
            const platform::Point at = CameraSetup::project(p);
            object->setX(at.x * scale);
            object->setY(at.y * scale);
            if (shadow) {
                // Same x and y with the height dropped to 0, so the shadow stays on the ground
                // while the object rises.
                const platform::Point ground = CameraSetup::project({p.x, p.y, 0});
                shadow->setX(ground.x * scale);
                shadow->setY(ground.y * scale);
            }
        }

        // With y values 30, 10, 20 from the front, 30 is exchanged with 10 and then 20, giving 10,
        // 20, 30 in one pass. A near member at the back moves up only one place per pass.
        if (before && inFrontOf(node, *before)) {
            platform::DisplayObject* ahead = before->display->displayObject.get();
            const int index = ahead ? _container.getChildIndex(ahead) : -1;
            if (index >= 0) {
                // Shadow first, then the object at the same index, which leaves the object drawn
                // over its own shadow.
                if (shadow && shadow->parent() == &_container) _container.setChildIndex(shadow, index);
                if (object && object->parent() == &_container) _container.setChildIndex(object, index);
            }
            // `before` now follows this member, so it meets the next one too.
            _nodes->swap(*before, node);
        } else {
            before = &node;
        }
    }
}

}  // namespace lobwick::engine
