/*
 * Checks the match engine's fixed numbers against literals: camera projection, net height, ball
 * lines, timings and draw depths. Each test reads static members, so none depends on another.
 * Court x runs across and y lengthways, with the net at y = 0 and negative y at the near end.
 */
#include <gtest/gtest.h>

#include "engine/config/CameraSetup.h"
#include "engine/config/GameConfig.h"
#include "engine/config/GameDisplayDepths.h"
#include "engine/config/GameSize.h"

namespace lobwick::engine {
namespace {

TEST(CameraSetup, ProjectsCourtLandmarks) {
    struct Case {
        platform::Vector3D court;
        double x, y;
    };
    // Screen x is 4900 * court x / w, where w = 0.96044 * y - 0.27849 * z + 289.28128. At (13.5,
    // -39, 0) w is about 251.824, so x = 66150 / 251.824 = 262.683; at y = 39 w rises to 326.738
    // and x shrinks to 202.456.
    const Case cases[] = {
        {{0, 0, 0}, 0, -9.906},
        {{0, 0, 3}, 0, -58.882},
        {{0, -39, 0}, 0, 199.955},
        {{13.5, -39, 0}, 262.683, 199.955},
        {{-13.5, -39, 0}, -262.683, 199.955},
        {{0, 39, 0}, 0, -171.651},
        {{13.5, 39, 0}, 202.456, -171.651},
        {{-13.5, 39, 0}, -202.456, -171.651},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.court.x << "," << c.court.y << "," << c.court.z);
        const platform::Point p = CameraSetup::project(c.court);
        EXPECT_NEAR(p.x, c.x, 0.0005);
        EXPECT_NEAR(p.y, c.y, 0.0005);
        // The same point through the 3D transform, divided by w.
        const platform::Vector3D s = CameraSetup::transform.transformPoint(c.court);
        EXPECT_DOUBLE_EQ(s.x, p.x);
        EXPECT_DOUBLE_EQ(s.y, p.y);
        EXPECT_DOUBLE_EQ(s.z, 1.0);  // equal rows 3 and 4
    }
}

TEST(CameraSetup, MatrixRowsAsGiven) {
    const auto& m = CameraSetup::transform;
    EXPECT_EQ(m.at(0, 0), 4900);
    EXPECT_EQ(m.at(1, 1), -1364.5968017578125);
    EXPECT_EQ(m.at(1, 2), -4706.15283203125);
    EXPECT_EQ(m.at(1, 3), -2865.673095703125);
    // Indices count from 0, so 2 and 3 are the equal rows behind z / w = 1 in the projection test.
    for (int row : {2, 3}) {
        EXPECT_EQ(m.at(row, 0), 0);
        EXPECT_EQ(m.at(row, 1), 0.9604393839836121);
        EXPECT_EQ(m.at(row, 2), -0.2784891426563263);
        EXPECT_EQ(m.at(row, 3), 289.2812805175781);
    }
}

TEST(GameSize, NetHeightGrowsWithDistanceFromTheCentreUncapped) {
    struct Case {
        double x, height;
    };
    // The heights fit 3 + 0.5 * |x| / 13.5: 6.75 gives 3.25, and 27 gives 4 instead of stopping at
    // the 3.5 of x = 13.5.
    for (const Case c :
         {Case{0, 3}, Case{13.5, 3.5}, Case{-13.5, 3.5}, Case{6.75, 3.25}, Case{27, 4}, Case{-27, 4}})
        EXPECT_DOUBLE_EQ(GameSize::netHeight(c.x), c.height) << c.x;
}

TEST(GameSize, BallLinesFollowTheBaseValues) {
    // The margin is a whole ball diameter: 13.72 - 13.5 = 0.22, hence a radius of 0.11.
    EXPECT_DOUBLE_EQ(GameSize::ballCourtWidthHalf, GameSize::courtWidthHalf + 2 * GameSize::ballRadius);
    EXPECT_NEAR(GameSize::ballCourtWidthHalf, 13.72, 1e-12);
    EXPECT_NEAR(GameSize::ballCourtLengthHalf, 39.22, 1e-12);
    EXPECT_NEAR(GameSize::ballServiceBoxLength, 21.22, 1e-12);
    EXPECT_DOUBLE_EQ(GameSize::speedConverter, 0.5634861006761833);
    EXPECT_EQ(GameSize::nearBounds.top(), -65);
    EXPECT_EQ(GameSize::nearBounds.bottom(), -2);
    EXPECT_EQ(GameSize::farBounds.top(), 2);
    EXPECT_EQ(GameSize::farBounds.bottom(), 65);
    EXPECT_EQ(GameSize::farBounds.left(), -25);
    EXPECT_EQ(GameSize::farBounds.right(), 25);
}

TEST(GameConfig, TimingsAreTheFractionsOfAFrameRate) {
    EXPECT_DOUBLE_EQ(GameConfig::racquetSwingTime, 4.25 / 30);
    EXPECT_DOUBLE_EQ(GameConfig::hitTimeOffset, 2.0 / 15);
    EXPECT_DOUBLE_EQ(GameConfig::tossTimeOffset, 0.2);
}

TEST(GameDisplayDepths, FrontToBackOrder) {
    // Smaller depths lie nearer the front. The bare -72 and 72 keep a range clear: textOverlay
    // must stay below it and court above it. Equal neighbours fail too, since the comparison is
    // strict.
    const double frontToBack[] = {GameDisplayDepths::scoreCard,
                                  GameDisplayDepths::pauseButtonHeartbeat,
                                  GameDisplayDepths::pauseButton,
                                  GameDisplayDepths::scoreBoard,
                                  GameDisplayDepths::courtBlur,
                                  GameDisplayDepths::pracometer,
                                  GameDisplayDepths::textOverlay,
                                  -72,
                                  72,
                                  GameDisplayDepths::court};
    for (std::size_t i = 1; i < std::size(frontToBack); ++i)
        EXPECT_LT(frontToBack[i - 1], frontToBack[i]);
}

}  // namespace
}  // namespace lobwick::engine
