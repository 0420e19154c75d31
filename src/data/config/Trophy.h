#pragma once

namespace lobwick::data {

// Daily-challenge trophies as stored integers; a lower non-zero number is the better trophy.
struct Trophy {
    static constexpr int none = 0;
    static constexpr int gold = 1;
    static constexpr int silver = 2;
    static constexpr int bronze = 3;
};

}  // namespace lobwick::data
