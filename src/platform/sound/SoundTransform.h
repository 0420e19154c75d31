#pragma once

namespace lobwick::platform {

// The settings of a playing channel. Volume runs from 0 (silent) to 1 (as recorded).
struct SoundTransform {
    double volume = 1.0;

    bool operator==(const SoundTransform&) const = default;
};

}  // namespace lobwick::platform
