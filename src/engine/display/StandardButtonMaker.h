#pragma once

#include <string>

#include "engine/display/ButtonMaker.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::engine {

// The standard button art (StandardButtonUp, StandardButtonDown, StandardButtonGrey) with one label
// written into all six label fields, shrunk a point at a time until it fits the first one.
class StandardButtonMaker : public ButtonMaker {
  public:
    explicit StandardButtonMaker(std::string label);

    std::string label;

    platform::DisplayObjectPtr up() const override { return _up; }
    platform::DisplayObjectPtr down() const override { return _down; }
    platform::DisplayObjectPtr disabled() const override { return _disabled; }
    void setPosition(double x, double y) override;
    void setScale(double scale) override;

  protected:
    virtual void init();
    virtual void updateText();

    std::shared_ptr<platform::DisplayObjectContainer> _up;
    std::shared_ptr<platform::DisplayObjectContainer> _down;
    std::shared_ptr<platform::DisplayObjectContainer> _disabled;
};

}  // namespace lobwick::engine
