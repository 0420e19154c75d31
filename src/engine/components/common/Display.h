#pragma once

#include <memory>

namespace lobwick::platform {
class DisplayObject;
}

namespace lobwick::engine {

struct Display {
    std::shared_ptr<platform::DisplayObject> displayObject;
    std::shared_ptr<platform::DisplayObject> shadow;
    bool noUpdate = false;  // stays where its creator placed it on the screen
    bool visible = true;
};

}  // namespace lobwick::engine
