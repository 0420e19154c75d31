#include "platform/math/Matrix3D.h"

#include <gtest/gtest.h>

#include <cmath>

using lobwick::platform::Matrix3D;
using lobwick::platform::Vector3D;

namespace {
// The match camera: a pinhole projection with rows 3 and 4 equal.
const Matrix3D camera({4900, 0, 0, 0,                                                  //
                       0, -1364.5968017578125, -4706.15283203125, -2865.673095703125,  //
                       0, 0.9604393839836121, -0.2784891426563263, 289.2812805175781,  //
                       0, 0.9604393839836121, -0.2784891426563263, 289.2812805175781});
}  // namespace

TEST(Matrix3D, IsGivenRowByRow) {
    Matrix3D m({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(m.at(0, 1), 2);
    EXPECT_EQ(m.at(1, 0), 5);
    EXPECT_EQ(m.at(3, 2), 15);
    auto v = m.transform({1, 0, 0});  // first column plus the fourth
    EXPECT_EQ(v[0], 1 + 4);
    EXPECT_EQ(v[1], 5 + 8);
    EXPECT_EQ(v[2], 9 + 12);
    EXPECT_EQ(v[3], 13 + 16);
}

TEST(Matrix3D, IdentityTranslationAndComposition) {
    Matrix3D id;
    EXPECT_EQ(id.transformPoint({1.5, -2, 3}), Vector3D(1.5, -2, 3));
    Matrix3D translate({1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1});
    Matrix3D scale({2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    EXPECT_EQ(translate.transformPoint({1, 2, 3}), Vector3D(11, 22, 33));
    // translate after scale
    EXPECT_EQ((translate * scale).transformPoint({1, 2, 3}), Vector3D(12, 24, 36));
    EXPECT_EQ((scale * translate).transformPoint({1, 2, 3}), Vector3D(22, 44, 66));
    EXPECT_EQ(id * translate, translate);
}

TEST(Matrix3D, TransformPointDividesByW) {
    // w = z / 2 + 1; the court landmarks through the match camera are tested with CameraSetup.
    const Matrix3D perspective({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.5, 1});
    EXPECT_EQ(perspective.transformPoint({2, 4, 2}), Vector3D(1, 2, 1));
    EXPECT_EQ(perspective.transformPoint({3, -6, 0}), Vector3D(3, -6, 0));
    // Rows 3 and 4 equal, as in the camera: z comes out as 1.
    for (const Vector3D& p : {Vector3D(0, 0, 0), Vector3D(13.5, -39, 0), Vector3D(-13.5, 39, 3)})
        EXPECT_DOUBLE_EQ(camera.transformPoint(p).z, 1.0);
}

TEST(Matrix3D, PointOnTheCameraPlaneGivesNoFiniteResult) {
    // W = 0 where 0.9604393839836121 y = -289.2812805175781 (z = 0).
    double y = -289.2812805175781 / 0.9604393839836121;
    Vector3D s = camera.transformPoint({1, y, 0});
    EXPECT_FALSE(std::isfinite(s.x));
}
