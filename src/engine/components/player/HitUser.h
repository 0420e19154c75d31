#pragma once

namespace lobwick::engine {

// Marks a player driven by the user's input.
struct HitUser {
    int nextAction = 0;  // 0 nothing, 1 toss, 2 swing at the serve toss, 3 swing at a ball in play
};

}  // namespace lobwick::engine
