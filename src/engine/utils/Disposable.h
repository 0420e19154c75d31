#pragma once

namespace lobwick::engine {

// Releases an object's bitmaps, display objects and listeners.
class Disposable {
  public:
    virtual ~Disposable() = default;
    virtual void dispose() = 0;
};

}  // namespace lobwick::engine
