/*
 * Builds a small tennis world for tests of the engine's systems: a ball, two players and a match
 * entity around one message bus. The constructor fills the components and connects bus messages to
 * them, so a test can dispatch a message and read its effect from the point, the match or the
 * players' events. No system is registered here: a test adds those it needs to the engine, calls
 * add() to enter the entities, then step() to run ticks. The shared pointers beside the entities
 * are the very components added to them, so state can be set and read directly.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BallEntityWrapper.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Pause.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PointState.h"
#include "engine/components/player/HitAi.h"
#include "engine/components/player/HitUser.h"
#include "engine/components/player/Hitting.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/components/player/Reaction.h"
#include "engine/components/player/Running.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameSize.h"
#include "engine/core/MessageBus.h"
#include "engine/utils/exampleMatchConfig.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "platform/ecs/Engine.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine::testing {

// Answers the listed numbers in turn, then the last one for ever.
class SequenceRandom final : public platform::RandomSource {
  public:
    explicit SequenceRandom(std::vector<double> values) : values(std::move(values)) {}
    double next() override {
        // Counted before the empty check, so draws from an empty list are counted too.
        ++draws;
        // Without this return an empty list would make size() - 1 wrap round to a huge index.
        if (values.empty()) return 0.5;
        // With {0.2, 0.9} the answers are 0.2, 0.9, 0.9 and so on: _next keeps growing and the
        // minimum holds the index at 1.
        return values[std::min(_next++, values.size() - 1)];
    }
    std::vector<double> values;
    int draws = 0;

  private:
    std::size_t _next = 0;
};

// The components of one player, built by hand as the entity creator does, without pictures.
struct TestPlayer {
    // Null until PlayerTestWorld::build makes it, so running() and reaction() must not be called
    // before that.
    std::shared_ptr<platform::ecs::Entity> entity;
    std::shared_ptr<PlayerEvents> events = std::make_shared<PlayerEvents>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<PlayerConfig> skills;
    std::shared_ptr<Racquet> racquet = std::make_shared<Racquet>("test");
    std::shared_ptr<Position> position = std::make_shared<Position>();
    std::shared_ptr<PlayerAnimation> animation = std::make_shared<PlayerAnimation>();
    std::shared_ptr<Hitting> hitting = std::make_shared<Hitting>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
    std::shared_ptr<Pause> pause = std::make_shared<Pause>();
    std::shared_ptr<Score> score = std::make_shared<Score>();
    // build() sets one of hitAi and hitUser and leaves the other null; a test that reaches into
    // hitUser needs a player built with userHits true.
    std::shared_ptr<HitAi> hitAi;
    std::shared_ptr<HitUser> hitUser;
    std::shared_ptr<PlayerEntityWrapper> wrapper;

    // Hands out a reference, so an assignment to at() moves the player's own Position component.
    platform::Vector3D& at() { return position->point; }
    // Looked up at the time of the call, because a test can add the component and a system can
    // remove it; the tests read a null result as absent.
    Running* running() { return entity->get<Running>(); }
    Reaction* reaction() { return entity->get<Reaction>(); }
};

// A ball, the user's player at the near end, the computer at the far end and, when asked, the
// match entity with the bus wiring of a real match. Nothing is added to the engine until add().
struct PlayerTestWorld {
    MessageBus bus;
    platform::ecs::Engine engine;
    std::shared_ptr<MatchConfig> config =
        exampleMatchConfig(std::make_shared<VenueConfig>("arena", "Hard", "", "", true, true));

    std::shared_ptr<platform::ecs::Entity> ballEntity = std::make_shared<platform::ecs::Entity>("ball");
    std::shared_ptr<Position> ballPosition = std::make_shared<Position>(0, 0, 3);
    std::shared_ptr<Ball> ball = std::make_shared<Ball>();
    std::shared_ptr<PositionInFive> ahead = std::make_shared<PositionInFive>();
    std::shared_ptr<Display> ballDisplay = std::make_shared<Display>();
    std::shared_ptr<Pause> ballPause = std::make_shared<Pause>();

    TestPlayer user;      // near end, court side -1
    TestPlayer computer;  // far end, court side +1

    std::shared_ptr<platform::ecs::Entity> matchEntity = std::make_shared<platform::ecs::Entity>("match");
    std::shared_ptr<Match> match = std::make_shared<Match>();
    std::shared_ptr<PointState> point = std::make_shared<PointState>();
    std::shared_ptr<Participants> participants = std::make_shared<Participants>();
    std::shared_ptr<MatchEvents> events = std::make_shared<MatchEvents>();
    std::shared_ptr<Audio> matchAudio = std::make_shared<Audio>();
    std::shared_ptr<Pause> matchPause = std::make_shared<Pause>();

    // The handlers below capture this, so a world has to stay at the address where it was built.
    // userHits decides about the near player alone; the far one gets a HitAi in either case.
    explicit PlayerTestWorld(bool userHits = true) {
        ball->bounciness = GameConfig::hardBallBounciness;
        ball->friction = GameConfig::hardBallFriction;
        ballDisplay->visible = false;
        ballEntity->add(ballPosition).add(ball).add(ahead).add(ballDisplay).add(ballPause);
        ballEntity->add(std::make_shared<Audio>());
        build(user, "player", -1, config->player, userHits);
        build(computer, "opponent", 1, config->opponent, false);
        // Possible only after both build() calls, since those create the wrappers linked here.
        user.player->opponent = computer.wrapper;
        computer.player->opponent = user.wrapper;
        user.at() = {GameConfig::serveStand.x, -GameConfig::serveStand.y, 0};
        computer.at() = {-GameConfig::receiveStand.x, GameConfig::receiveStand.y, 0};

        // New wrapper objects, distinct from user.wrapper and computer.wrapper although they refer
        // to the same entities. Code that compares participants by pointer has to use player1 and
        // player2.
        participants->player1 = std::make_shared<PlayerEntityWrapper>(user.entity.get());
        participants->player2 = std::make_shared<PlayerEntityWrapper>(computer.entity.get());
        participants->server = participants->player1;
        participants->receiver = participants->player2;
        participants->ball = std::make_shared<BallEntityWrapper>(ballEntity.get());
        matchEntity->add(config).add(match).add(point).add(participants).add(events).add(matchAudio);
        matchEntity->add(matchPause).add(std::make_shared<GameState>());
        bus.bounce.add([this](const platform::Vector3D& at, int count, bool inPlay) {
            point->bounceMessage(at, count, inPlay);
        });
        bus.hitNet.add([this] { point->hitNetMessage(); });
        bus.hitNetAndOver.add([this] { point->hitNetAndOverMessage(); });
        // One message reaches three listeners: the point, which is judged from it, and the events
        // of both players.
        bus.outOfBounds.add([this] {
            point->outOfBoundsMessage();
            user.events->ballOutOfBounds();
            computer.events->ballOutOfBounds();
        });
        bus.preparePoint.add([this] {
            match->setPreparePoint();
            ball->reset();
        });
        bus.startPoint.add([this] { match->setStartPoint(); });
        bus.gameComplete.add([this](bool won) { match->gameComplete(won); });
        bus.hitBall.add([this](bool flaming) { point->swingAtBall(flaming); });
        // A miss is noted on the point as a swing as well, without the flaming argument that a hit
        // passes on.
        bus.missBall.add([this] { point->swingAtBall(); });
        bus.startMatch.add([this] { match->startTheMatch(); });
        bus.restartMatch.add([this] { match->restartTheMatch(); });
    }

    // The ball and both players; the match entity too when asked.
    void add(bool withMatch = false) {
        engine.addEntity(user.entity);
        engine.addEntity(ballEntity);
        engine.addEntity(computer.entity);
        if (withMatch) engine.addEntity(matchEntity);
    }

    platform::Vector3D& ballAt() { return ballPosition->point; }
    // Each tick gets the full dt: step(0.05, 20) is twenty updates that add up to one second, not
    // one update of a second.
    void step(double dt, int times = 1) {
        for (int i = 0; i < times; ++i)
            engine.update(dt);
    }

  private:
    void build(TestPlayer& p, const char* name, int side, const std::shared_ptr<PlayerConfig>& profile,
               bool userHits) {
        p.entity = std::make_shared<platform::ecs::Entity>(name);
        // A copy of the profile, so a test can change this player's skills without altering the
        // match config.
        p.skills = std::make_shared<PlayerConfig>(*profile);
        p.player->courtSide = side;
        p.player->leftHanded = p.skills->leftHanded;
        p.player->bounds = side == 1 ? GameSize::farBounds : GameSize::nearBounds;
        // Each player has a ball wrapper of his own, but both look at the one ballEntity, which
        // the world keeps alive through its shared pointer.
        p.player->ball = std::make_shared<BallEntityWrapper>(ballEntity.get());
        p.wrapper = std::make_shared<PlayerEntityWrapper>(p.entity.get());
        p.entity->add(p.skills).add(p.racquet).add(p.animation).add(p.audio).add(p.player).add(p.events);
        p.entity->add(p.hitting).add(p.score).add(p.position).add(p.pause);
        if (userHits) {
            p.hitUser = std::make_shared<HitUser>();
            p.entity->add(p.hitUser);
        } else {
            p.hitAi = std::make_shared<HitAi>();
            p.entity->add(p.hitAi);
        }
    }
};

}  // namespace lobwick::engine::testing
