#pragma once

namespace lobwick::engine {

// Run order of a world's systems, ascending; equal priorities run in the order added.
struct SystemPriorities {
    static constexpr int updateMatch = 1;
    static constexpr int updatePlayer = 2;
    static constexpr int physics = 4;
    static constexpr int postPhysics = 5;
    static constexpr int animate = 6;
    static constexpr int preRender = 7;
    static constexpr int render = 7;
    static constexpr int postRender = 8;
};

}  // namespace lobwick::engine
