#pragma once

namespace lobwick::engine {

struct Surfaces {
    static constexpr const char* hard = "Hard";
    static constexpr const char* clay = "Clay";
    static constexpr const char* grass = "Grass";
};

}  // namespace lobwick::engine
