#pragma once

#include "platform/display/DisplayObject.h"

namespace lobwick::engine {

// The art of a button in its three looks, placed and scaled alike.
class ButtonMaker {
  public:
    virtual ~ButtonMaker() = default;
    virtual platform::DisplayObjectPtr up() const = 0;
    virtual platform::DisplayObjectPtr down() const = 0;
    virtual platform::DisplayObjectPtr disabled() const = 0;
    virtual void setPosition(double x, double y) = 0;
    virtual void setScale(double scale) = 0;
};

}  // namespace lobwick::engine
