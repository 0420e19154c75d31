#pragma once

#include <memory>

#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/player/PlayerEntityWrapper.h"

namespace lobwick::engine {

// Who is who in the match. server, receiver, lastHitBy and toHit always hold player1 or player2
// themselves (or none): systems compare them by identity.
struct Participants {
    std::shared_ptr<PlayerEntityWrapper> player1;  // the user, near end
    std::shared_ptr<PlayerEntityWrapper> player2;  // the computer, far end
    std::shared_ptr<BallEntityWrapper> ball;
    std::shared_ptr<PlayerEntityWrapper> server;
    std::shared_ptr<PlayerEntityWrapper> receiver;
    std::shared_ptr<PlayerEntityWrapper> lastHitBy;
    std::shared_ptr<PlayerEntityWrapper> toHit;
};

}  // namespace lobwick::engine
