/*
 * Builds by hand a small world for testing rallies: a message bus, an engine, a ball and, on
 * request, one player. The constructor gives the ball its components, puts it into the engine and
 * hooks the log to the bus, so that events about the ball are recorded together with the place
 * where they happened. The world adds no systems of its own. Because it holds shared pointers to
 * the components, a test can change or read the same objects that the engine's entities carry.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/core/MessageBus.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/ecs/Engine.h"
#include "platform/math/Vector3D.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine::testing {

// Every draw answers the same number.
class FixedRandom final : public platform::RandomSource {
  public:
    explicit FixedRandom(double value) : value(value) {}
    double next() override { return value; }
    double value;
};

// What the ball's events on the bus were, in order, with the ball's place at each.
struct BusLog {
    // A bounce fills count and inPlay; the other recorded events leave them at 0 and false.
    struct Event {
        std::string name;
        platform::Vector3D at;
        int count = 0;
        bool inPlay = false;
    };
    std::vector<Event> events;
    std::vector<bool> hits;  // the flaming flag of each hitBall
    int misses = 0;

    // The callbacks keep this log's address and a reference to the ball's point, so neither may be
    // moved or destroyed while the bus can still send events. To move the ball, write into the
    // existing point; a new Position object would leave the log reading the old one.
    void listen(MessageBus& bus, const platform::Vector3D& ball) {
        // A bounce brings its own place with it, while the net and out handlers below read the
        // ball's point as it stands when the event arrives.
        bus.bounce.add([this](const platform::Vector3D& at, int count, bool inPlay) {
            events.push_back({"bounce", at, count, inPlay});
        });
        bus.hitNet.add([this, &ball] { events.push_back({"hitNet", ball}); });
        bus.hitNetAndOver.add([this, &ball] { events.push_back({"hitNetAndOver", ball}); });
        bus.outOfBounds.add([this, &ball] { events.push_back({"outOfBounds", ball}); });
        bus.hitBall.add([this](bool flaming) { hits.push_back(flaming); });
        bus.missBall.add([this] { ++misses; });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const Event& e : events)
            n.push_back(e.name);
        return n;
    }
    // Returns the earliest event of that name, or nullptr if there was none. The pointer leads
    // into the vector, so an event logged later can invalidate it.
    const Event* first(const std::string& name) const {
        for (const Event& e : events)
            if (e.name == name) return &e;
        return nullptr;
    }
};

// A ball and, when asked, one player built by hand with the components the rally systems read.
struct RallyTestWorld {
    MessageBus bus;
    platform::ecs::Engine engine;

    std::shared_ptr<platform::ecs::Entity> ballEntity = std::make_shared<platform::ecs::Entity>("ball");
    std::shared_ptr<Position> ballPosition = std::make_shared<Position>(0, -20, 5);
    std::shared_ptr<Ball> ball = std::make_shared<Ball>();
    std::shared_ptr<Audio> ballAudio = std::make_shared<Audio>();
    std::shared_ptr<Pause> ballPause = std::make_shared<Pause>();
    std::shared_ptr<PositionInFive> positionInFive = std::make_shared<PositionInFive>();

    // The player's parts exist from the start, but his entity stays out of the engine until
    // addPlayer is called.
    std::shared_ptr<platform::ecs::Entity> playerEntity = std::make_shared<platform::ecs::Entity>("player");
    std::shared_ptr<PlayerEvents> events = std::make_shared<PlayerEvents>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<PlayerConfig> skills = std::make_shared<PlayerConfig>();
    std::shared_ptr<Racquet> racquet = std::make_shared<Racquet>("test");
    std::shared_ptr<Position> playerPosition = std::make_shared<Position>(0, -39, 0);
    std::shared_ptr<PlayerAnimation> animation = std::make_shared<PlayerAnimation>();
    std::shared_ptr<Hitting> hitting = std::make_shared<Hitting>();
    std::shared_ptr<Audio> playerAudio = std::make_shared<Audio>();
    std::shared_ptr<Pause> playerPause = std::make_shared<Pause>();

    BusLog log;

    // Hard court factors, the ball in flight and in play.
    RallyTestWorld() {
        ball->bounciness = 0.7;
        ball->friction = 0.8;
        ball->active = true;
        ball->inPlay = true;
        ballEntity->add(ballPosition).add(ball).add(ballAudio).add(ballPause).add(positionInFive);
        engine.addEntity(ballEntity);
        log.listen(bus, ballPosition->point);
    }

    // The near-end, right-handed player on serve-ready skills.
    void addPlayer(int courtSide = -1) {
        player->courtSide = courtSide;
        // The wrapper is handed a plain pointer; the ballEntity member is what keeps the entity
        // alive.
        player->ball = std::make_shared<BallEntityWrapper>(ballEntity.get());
        // The four speeds differ, so a ball's speed can show which stroke was used.
        skills->serveSpeed = 150;
        skills->smashSpeed = 120;
        skills->forehandSpeed = 100;
        skills->backhandSpeed = 90;
        skills->accuracy = 5;
        skills->followThroughTime = 0.4;
        // The sign of courtSide picks the half: -1 puts him at y = -39, 1 at y = 39.
        playerPosition->point = {0, 39.0 * courtSide, 0};
        // He gets his components before he joins the engine, so he is complete when he is added.
        playerEntity->add(events).add(player).add(skills).add(racquet).add(playerPosition);
        playerEntity->add(animation).add(hitting).add(playerAudio).add(playerPause);
        engine.addEntity(playerEntity);
    }

    // This is a reference: writing to it moves the ball, and the log sees the new place.
    platform::Vector3D& ballAt() { return ballPosition->point; }
};

}  // namespace lobwick::engine::testing
