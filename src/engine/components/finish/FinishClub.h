#pragma once

namespace lobwick::engine {

// What the club's score handler found; read by the club's finish sequence.
struct FinishClub {
    bool won = false;  // more total games than the opponent
    bool isBest = false;
};

}  // namespace lobwick::engine
