#pragma once

#include "platform/math/Point.h"
#include "platform/math/Vector3D.h"

namespace lobwick::engine {

// Physics, shot and serve target zones, stances, sweet spots and timings.
struct GameConfig {
    // Ball physics.
    static constexpr double gravity = 60;
    static constexpr double hardBallBounciness = 0.7;
    static constexpr double hardBallFriction = 0.8;
    static constexpr double clayBallBounciness = 0.75;
    static constexpr double clayBallFriction = 0.6;
    static constexpr double grassBallBounciness = 0.65;
    static constexpr double grassBallFriction = 1;
    static constexpr double wallBounciness = 0.2;
    static constexpr platform::Vector3D netBounce{0.1, -0.2, 0.2};
    static constexpr platform::Vector3D netOverBounce{0.8, 0.3, -0.7};
    static constexpr double ballTossSpeed = 22;

    // Rally shot and serve target zones: depths from the net, widths as described per zone.
    static constexpr double shotTargetDepthMin = 5;
    static constexpr double shotTargetDepthMax = 43;
    static constexpr double shotTargetWidthMax = 17;
    static constexpr double perfectShotTargetDepthMin = 5;
    static constexpr double perfectShotTargetDepthMax = 39;
    static constexpr double perfectShotTargetWidthMax = 13.5;
    static constexpr double serveTargetDepthMin = 19;
    static constexpr double serveTargetDepthMax = 21.7;
    static constexpr double serveTargetWidthMin = -1;
    static constexpr double serveTargetWidthMax = 14.5;
    static constexpr double secondServeTargetDepthMin = 15;
    static constexpr double secondServeTargetDepthMax = 21.5;
    static constexpr double secondServeTargetWidthMin = -0.5;
    static constexpr double secondServeTargetWidthMax = 14;
    static constexpr double perfectServeTargetDepthMin = 18;
    static constexpr double perfectServeTargetDepthMax = 21;
    static constexpr double perfectServeTargetWidthMin = 0;
    static constexpr double perfectServeTargetWidthMax = 13.5;

    // Heights over the net top.
    static constexpr double shotHeightOverNetMin = -0.8;
    static constexpr double shotHeightOverNetMax = 2;
    static constexpr double serveHeightOverNetMin = -0.5;
    static constexpr double serveHeightOverNetMax = 1;
    static constexpr double secondServeHeightOverNetMin = -0.2;
    static constexpr double secondServeHeightOverNetMax = 1.5;
    static constexpr double perfectShotHeightOverNetMin = 0.2;
    static constexpr double perfectServeHeightOverNetMin = 0.2;
    static constexpr double maxAllowedShotHeight = 15;
    static constexpr double dropShotSpeed = 100;

    // Stances (a, b): world position (a * side * serviceSide, b * side).
    static constexpr platform::Point serveStand{1, 39.5};
    static constexpr platform::Point receiveStand{10.5, 48};
    static constexpr platform::Point receiveSecondStand{9.25, 42};

    // Contact points (right, forward, up) relative to the player's feet.
    static constexpr platform::Vector3D forehandSweetSpot{3, 1, 3};
    static constexpr platform::Vector3D backhandSweetSpot{-3, 1, 3};
    static constexpr platform::Vector3D smashSweetSpot{0.5, 1, 9};
    static constexpr platform::Vector3D serveSweetSpot{0.5, 1, 9};

    // Timings and computer hitting.
    static constexpr double racquetSwingTime = 4.25 / 30;
    static constexpr double hitTimeOffset = 2.0 / 15;
    static constexpr double tossTimeOffset = 3.0 / 15;
    static constexpr double aiMinimumWindow = 2.5;
    static constexpr double aiServeMinimumHeight = 8.2;
    static constexpr double aiServeMaximumHeight = 9;
};

}  // namespace lobwick::engine
