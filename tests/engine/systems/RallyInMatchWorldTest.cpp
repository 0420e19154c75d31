#include <gtest/gtest.h>

#include "engine/components/ball/Ball.h"
#include "engine/components/ball/BounceDisplay.h"
#include "engine/components/ball/PositionInFive.h"
#include "engine/components/common/Audio.h"
#include "engine/components/common/Display.h"
#include "engine/components/common/Position.h"
#include "engine/components/match/PointState.h"
#include "engine/components/player/PlayerAnimation.h"
#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

class RallyInMatchWorldTest : public testing::WorldTest {};

TEST_F(RallyInMatchWorldTest, TheBallFliesInTheMatchWorldAndItsBounceReachesThePointAndTheMark) {
    build();
    auto& ball = component<Ball>("ball");
    auto& at = component<Position>("ball").point;
    world->start();
    // The first point is prepared (the ball put away) before the ball is sent off by hand.
    for (int i = 0; i < 3; ++i)
        frame(1.0 / 60);
    ball.active = true;
    ball.inPlay = true;
    at = {0, -30, 5};
    ball.velocity = {0, 60, 20};
    for (int i = 0; i < 60 && !component<PointState>("match").bounce; ++i)
        engine().update(1.0 / 60);

    const PointState& point = component<PointState>("match");
    ASSERT_TRUE(point.bounce);
    EXPECT_EQ(point.bounceCount, 1);
    EXPECT_GT(point.bounceLocation.y, 0);
    EXPECT_EQ(point.bounceLocation.z, 0);
    // The mark is placed and the sound started later in the same tick.
    EXPECT_TRUE(component<Display>("bounce").visible);
    EXPECT_EQ(component<Position>("bounce").point, point.bounceLocation);
    EXPECT_TRUE(component<Audio>("ball").isPlaying("Bounce"));
    // The look-ahead follows the ball one swing ahead.
    EXPECT_GT(component<PositionInFive>("ball").point.y, at.y);
}

TEST_F(RallyInMatchWorldTest, BothPlayersShowTheirWaitingPictureFromTheFirstUpdate) {
    build();
    for (const char* name : {"player", "opponent"}) {
        SCOPED_TRACE(name);
        const auto& animation = component<PlayerAnimation>(name);
        EXPECT_EQ(animation.currentLabel, "wait");
        ASSERT_TRUE(animation.animation);
        EXPECT_TRUE(animation.container->shows(animation.animation->frames.at(0)));
    }
}

}  // namespace
}  // namespace lobwick::engine
