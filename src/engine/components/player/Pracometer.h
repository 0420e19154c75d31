#pragma once

#include <memory>

namespace lobwick::engine {

class BitmapSprite;

// The needle of the timing meter.
struct Pracometer {
    std::shared_ptr<BitmapSprite> needle;
    bool update = false;

    void hitOrMiss(bool /*flaming*/ = false) { update = true; }
};

}  // namespace lobwick::engine
