#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/signals/Signal.h"

namespace lobwick::platform {
class TextField;
}

namespace lobwick {

// The debug counter: frames per second against the stage's rate, private memory and its peak in
// megabytes, refreshed once a second at the bottom right, kept above its parent's other children.
class Stats : public platform::Sprite {
  public:
    static constexpr double insetX = 160;
    static constexpr double insetY = 70;
    static constexpr double stageFrameRate = 60;

    // Counts the frames of `tick` (seconds since the previous frame) while on the display.
    explicit Stats(platform::Signal<double>& tick);

    // One frame of `seconds`; the text changes once a second has gathered.
    void frame(double seconds);
    const platform::TextField& text() const { return *_text; }

  private:
    void refresh();

    platform::Signal<double>& _tick;
    platform::ScopedConnection _frames;
    std::shared_ptr<platform::TextField> _text;
    double _elapsed = 0;
    int _count = 0;
};

}  // namespace lobwick
