#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/nodes/StateTransitionNode.h"
#include "platform/ecs/NodeList.h"
#include "platform/ecs/System.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// The interception planner: once per ball coming at a player (his reaction time after the
// opponent's stroke has run out, or the ball has clipped the tape) it picks where he runs to meet
// it and the ready pose he waits in there, forehand, backhand or smash. Everything is a closed
// formula on a model of the ball's flight with two bounces and no net or walls.
class SetRunTargetHittingSystem : public platform::ecs::System {
  public:
    static constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    // The line the planner keeps the contact behind, at y = +3 for both ends.
    static constexpr double netLineY = 3;

    // One stroke's plan, made afresh at each planning.
    struct ShotPlan {
        platform::Vector3D sweetSpot;
        platform::Vector3D sweetSpotOffset;  // the sweet spot on the ground
        double absMinHeight = 0;
        double absMaxHeight = 0;
        std::string waitLabel;
        platform::Vector3D playerStart;
        double ballTime = undefined;  // undefined: the stroke cannot be planned
        platform::Vector3D ballTarget;
        double playerTime = undefined;
        double timeDifference = undefined;  // spare time; negative when the player is late
        double ballHeight = undefined;
        double heightFromSweetSpot = undefined;
        bool heightInMaxRange = false;

        ShotPlan() = default;
        ShotPlan(const platform::Vector3D& spot, double maximumReach, std::string label);
        bool isSmash() const;
        bool planned() const { return ballTime == ballTime; }
        // Where the sweet spot is on the ground while the player stands at `feet`.
        void playerStartPoint(const platform::Vector3D& feet, int courtSide, int hand);
    };

    // A window of contact times; both ends undefined when there is none.
    struct Range {
        double min = undefined;
        double max = undefined;
        bool defined() const { return min == min && max == max; }
    };

    // The ball model, kept between the steps of one planning.
    struct BallModel {
        platform::Vector3D start;     // the ball now
        platform::Vector3D velocity;  // now
        platform::Vector3D after;     // just after the first bounce
        platform::Vector3D ground1;   // ground track before the first bounce, at time 0
        platform::Vector3D track1;    // its velocity
        platform::Vector3D ground2;   // ground track after it, extended back to time 0
        platform::Vector3D track2;
        double t1 = undefined;  // first bounce
        double t2 = undefined;  // second bounce
        double tn = undefined;  // the ball's track reaches the net line
    };

    void addToEngine(platform::ecs::Engine& engine) override;
    void removeFromEngine(platform::ecs::Engine& engine) override;
    void update(double time) override;

    // The steps of one planning, in the order they run.
    // False when the ball cannot be modelled (below the ground, or moving straight across).
    bool getBallBounces(const platform::Vector3D& position, const platform::Vector3D& velocity,
                        double bounciness, double friction, double backSpin);
    void planShot(ShotPlan& plan, const platform::Vector3D& feet, int courtSide, int hand, double runSpeed,
                  bool opponentServing) const;
    Range getMinAndMaxInterceptTime(const ShotPlan& plan, double runSpeed) const;
    static Range getMinAndMax(const platform::Vector3D& offset, const platform::Vector3D& track,
                              double runSpeed);
    double getLazyInterceptTime(const ShotPlan& plan) const;
    static double getLazy(const platform::Vector3D& offset, const platform::Vector3D& track);
    double getBestTimeBetween(double from, double to, double sweetHeight) const;
    double getBestTimeBetweenWithNoBounce(double from, double to, double sweetHeight) const;
    double getSimpleMaxHeightTimeBetween(double from, double to) const;
    double getHeightAtTime(double t) const;
    double getVerticalSpeedAtTime(double t) const;
    platform::Vector3D getGroundPointAtTime(double t) const;
    // Smash, forehand, backhand in; the chosen one out.
    static const ShotPlan& selectShot(const std::array<ShotPlan, 3>& plans);
    // False, and nothing changed, when the plan has no time or gives no usable target.
    static bool setRunTarget(StateTransitionNode& node, const ShotPlan& plan);

    const BallModel& ballModel() const { return _ball; }

  private:
    void plan(StateTransitionNode& node);

    BallModel _ball;
    platform::ecs::NodeList<StateTransitionNode>* _nodes = nullptr;
};

}  // namespace lobwick::engine
