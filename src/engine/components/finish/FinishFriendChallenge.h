#pragma once

namespace lobwick::engine {

// What the friend-challenge score handler found.
struct FinishFriendChallenge {
    bool won = false;  // by sets
};

}  // namespace lobwick::engine
