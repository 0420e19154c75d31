#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/utils/ScreenSize.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/host/HeadlessHost.h"
#include "platform/math/Rectangle.h"

namespace lobwick::test {

// A headless stage of that size, with the screen scale of a 326 ppi phone.
inline std::unique_ptr<platform::HeadlessHost> makeScreenHost(int w, int h, double frameTime) {
    platform::HeadlessHost::Options o;
    o.screenWidth = w;
    o.screenHeight = h;
    o.frameTime = frameTime;
    auto made = std::make_unique<platform::HeadlessHost>(o);
    engine::ScreenSize::init(w, h, &made->stage(), 326);
    return made;
}

// The front-most shown object of that name on the stage.
inline platform::DisplayObject* findShown(platform::HeadlessHost& host, const std::string& name) {
    platform::DisplayObject* found = nullptr;
    std::function<void(platform::DisplayObject&)> walk = [&](platform::DisplayObject& o) {
        if (!o.visible()) return;
        if (o.name() == name) found = &o;
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(&o))
            for (int i = 0; i < c->numChildren(); ++i)
                walk(*c->getChildAt(i));
    };
    walk(host.stage());
    return found;
}

// Taps the middle of a shown object as a user would, then lets two frames pass; false when it is
// not shown or something else takes the tap there.
inline bool tapShown(platform::HeadlessHost& host, const std::string& name) {
    auto* target = findShown(host, name);
    if (!target) return false;
    const platform::Rectangle b = target->getBounds(nullptr);
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    for (const platform::DisplayObject* o = host.stage().hitTest(x, y); o; o = o->parent())
        if (o == target) {
            host.tap(x, y);
            host.step(2);
            return true;
        }
    return false;
}

}  // namespace lobwick::test
