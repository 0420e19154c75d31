#pragma once

#include "engine/core/MessageBus.h"
#include "engine/nodes/MatchNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"

namespace lobwick::engine {

struct Ball;
class PlayerEntityWrapper;

// The line judge: turns the ball's bounces, net contacts and flights to the wall into faults,
// lets, repeated tosses, outs and winners, stops the point, and one second later hands the
// outcome to the scorer as a one-tick match event. The first verdict of a tick stands: a later
// step of the same tick only clears its flags, so an out and a wall contact in one tick stay out.
class UpdatePlaySystem : public platform::ecs::System {
  public:
    // Completion states.
    static constexpr int processServeLost = 1;
    static constexpr int processServeNetCord = 2;
    static constexpr int processServeNoSwing = 3;
    static constexpr int pointWonServer = 4;
    static constexpr int pointWonReceiver = 5;
    // Seconds from a verdict to its outcome; the players react with this much left.
    static constexpr double completionDelay = 1;
    static constexpr double reactionLeft = 0.5;

    static constexpr const char* ohhh = "Ohhh";
    static constexpr const char* pointOver = "PointOver";

    // Why the last point or serve was stopped, for the developer tools.
    enum class Call {
        none,
        fault,           // a serve in the net, wide, long, off its own half or at the wall; a missed toss
        tossRepeated,    // the toss landed without a swing
        let,             // off the tape into the box
        secondBounce,    // an outright winner
        ownHalf,         // a rally ball bounced on the striker's own half
        out,             // a rally ball landed outside the lines
        net,             // a rally ball stopped by the net
        wall,            // a rally ball reached the wall without bouncing
        wallAfterBounce  // an outright winner that reached the wall
    };

    explicit UpdatePlaySystem(MessageBus& bus) : _bus(bus) {}

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The call of the last verdict; none before the first.
    Call lastCall() const { return _lastCall; }

  private:
    using Wrapper = std::shared_ptr<PlayerEntityWrapper>;

    void judge(MatchNode& node, Ball& ball);
    void judgeBounce(MatchNode& node, const Wrapper& toHit, const Wrapper& last);
    void complete(MatchNode& node, double time);
    // Each verdict stops the point and sets its pending outcome, unless one was given this tick.
    void pointLost(MatchNode& node, const Wrapper& loser, Call call);
    void pointWon(MatchNode& node, const Wrapper& winner, Call call);
    void fault(MatchNode& node, const char* message);
    void verdict(MatchNode& node, int state, Call call);
    void crowd(MatchNode& node, const char* sound);

    MessageBus& _bus;
    platform::ecs::NodeList<MatchNode>* _nodes = nullptr;
    bool _decided = false;  // a verdict was given in this tick
    Call _lastCall = Call::none;
};

}  // namespace lobwick::engine
