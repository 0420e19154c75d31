#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/StateTransitionNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/math/Vector3D.h"
#include "platform/random/RandomSource.h"

namespace lobwick::engine {

// Turns the moment a stroke's racquet meets the ball into a shot: whether the racquet reaches it,
// how fast the shot may go, how accurate it is, where it lands and the flight that gets it there
// over the net without going faster than allowed. The four hooks are where the tutorial scripts
// its rally; the steps around them stay.
class HitSystem : public platform::ecs::System {
  public:
    // Every draw comes from `random`, which must outlive the system.
    HitSystem(MessageBus& messageBus, platform::RandomSource& random);

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The most draws an accuracy may average: a racquet whose window ratio is zero would otherwise
    // ask for an endless count.
    static constexpr int maxHitAccuracy = 1000;

  protected:
    // Whether the racquet reaches the ball. Sets maxSpeed, perfect and flaming; the base also
    // writes the timing offset, clears the drop shot of serves and smashes and sets the back spin.
    virtual bool calculateMaxPower(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting,
                                   Player& player);
    // Sets hitAccuracy.
    virtual void calculateAccuracy(const PlayerConfig& skills, const Racquet& racquet, Hitting& hitting);
    // Sets hitting.target, on the ground.
    virtual void calculateHitTarget(Player& player, Hitting& hitting);
    // The draw in [0, 1] that sets how high the shot passes the net.
    virtual double getWeightedRandom(int count);

    const int forehand = 1;
    const int backhand = 2;
    const int smash = 3;
    const int serve = 4;
    const int secondServe = 5;

    int stroke = 0;        // of the hit being made; kept between hits
    double maxSpeed = 0;   // ft/s, a ceiling for the shot, never a target
    bool perfect = false;  // the perfect target and the low net clearances
    bool flaming = false;
    int hitAccuracy = 1;  // draws averaged by the aim
    platform::RandomSource& random;

  private:
    void attempt(StateTransitionNode& node);
    void placeBall(const StateTransitionNode& node, const platform::Vector3D& ball, double timingY);
    void classifyStroke(const StateTransitionNode& node);
    // Writes the shot's velocity into `velocity`; false when no finite flight came out.
    bool solveFlight(const Player& player, Hitting& hitting, platform::Vector3D& velocity);
    void followThrough(StateTransitionNode& node);

    MessageBus& _bus;
    platform::ecs::NodeList<StateTransitionNode>* _nodes = nullptr;
    // Scratch, reused by every hit.
    platform::Vector3D _ballPosition;  // true position at contact
    platform::Vector3D _relative;      // in the player's frame: racquet side, forward, up
    platform::Vector3D _ballVelocity;  // at contact
    platform::Vector3D _velocity;      // the shot
    bool _reportedBadShot = false;
    bool _reportedNoBall = false;
};

}  // namespace lobwick::engine
