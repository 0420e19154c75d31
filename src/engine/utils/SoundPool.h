#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/vo/SoundWrapper.h"

namespace lobwick::engine {

// Idle sounds by class and idle wrappers, shared by every world of the program, so a match
// makes each sound object once and reuses it. Emptied when a world is disposed.
class SoundPool {
  public:
    // An idle wrapper (or a new one) holding an idle sound of the class (or a new one).
    static std::shared_ptr<SoundWrapper> get(const std::string& soundClass);
    // Puts the wrapper and its sound back; does nothing for no wrapper.
    static void dispose(const std::shared_ptr<SoundWrapper>& wrapper);
    // Forgets every idle sound and wrapper.
    static void empty();

    static std::size_t idleWrappers();
    static std::size_t idleSounds(const std::string& soundClass);
};

}  // namespace lobwick::engine
