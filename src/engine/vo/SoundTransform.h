#pragma once

namespace lobwick::engine {

// The volume applied to every channel of one entity.
struct SoundTransform {
    double volume = 1;
};

}  // namespace lobwick::engine
