#include "platform/art/PathData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using lobwick::platform::PathCommand;
namespace pathdata = lobwick::platform::pathdata;
using Op = PathCommand::Op;

namespace {

// Compact text form of absolute commands: "M0,0 L10,0 C.. Q.. Z".
std::string describe(const std::vector<PathCommand>& path) {
    std::string out;
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", std::abs(v) < 1e-9 ? 0.0 : v);
        return std::string(buf);
    };
    for (const auto& c : path) {
        if (!out.empty()) out += ' ';
        int n = 0;
        switch (c.op) {
            case Op::Move:
                out += 'M', n = 2;
                break;
            case Op::Line:
                out += 'L', n = 2;
                break;
            case Op::Quad:
                out += 'Q', n = 4;
                break;
            case Op::Cubic:
                out += 'C', n = 6;
                break;
            case Op::Close:
                out += 'Z';
                break;
        }
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + num(c.p[i]);
    }
    return out;
}

}  // namespace

TEST(PathData, ParsesEveryCommandToAbsoluteForm) {
    struct Case {
        const char* d;
        const char* expected;
    };
    const Case cases[] = {
        {"M10 20 L30 40", "M10,20 L30,40"},
        {"m10 20 l5 5", "M10,20 L15,25"},
        {"M0 0 10 0 10 10", "M0,0 L10,0 L10,10"},  // implicit line-tos after a move
        {"m1 1 2 2", "M1,1 L3,3"},                 // ...relative after a relative move
        {"M0 0 H10 V5 h-2 v-1", "M0,0 L10,0 L10,5 L8,5 L8,4"},
        {"M0,0C1,2,3,4,5,6", "M0,0 C1,2,3,4,5,6"},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10,10,10,10,0 C10,-10,20,-10,20,0"},
        {"M0 0 S5 5 10 0", "M0,0 C0,0,5,5,10,0"},  // S without a preceding cubic
        {"M0 0 Q5 10 10 0 T20 0", "M0,0 Q5,10,10,0 Q15,-10,20,0"},
        {"M0 0 T10 0", "M0,0 Q0,0,10,0"},
        {"M0 0 L10 0 Z l0 5", "M0,0 L10,0 Z L0,5"},  // after Z the pen is back at the start
        {"M1e1 .5 L-.5-.5", "M10,0.5 L-0.5,-0.5"},
        {"M1.5.5", "M1.5,0.5"},                  // "1.5.5" is two numbers
        {"M0 0 A0 5 0 0 1 10 0", "M0,0 L10,0"},  // zero radius is a line
        {"M0 0 A5 5 0 0 1 0 0", "M0,0"},         // arc to the same point draws nothing
    };
    for (const auto& c : cases) {
        std::vector<PathCommand> path;
        EXPECT_EQ(pathdata::parse(c.d, path), "") << c.d;
        EXPECT_EQ(describe(path), c.expected) << c.d;
    }
}

TEST(PathData, ReportsSyntaxErrorsAndKeepsWhatCameBefore) {
    struct Case {
        const char* d;
        const char* error;
        std::size_t kept;
    };
    const Case cases[] = {
        {"L10 10", "must start with a move", 0},    {"M0 0 L10", "bad numbers", 1},
        {"M0 0 X 5", "unknown path command", 1},    {"M0 0 L1 1 Z 4 4", "number without a path command", 3},
        {"M0 0 A5 5 0 2 1 10 0", "bad numbers", 1},  // a flag is 0 or 1
    };
    for (const auto& c : cases) {
        std::vector<PathCommand> path;
        std::string err = pathdata::parse(c.d, path);
        EXPECT_NE(err.find(c.error), std::string::npos) << c.d << " -> " << err;
        EXPECT_EQ(path.size(), c.kept) << c.d;
    }
}

TEST(PathData, ArcsBecomeCubicsOnTheRightSideAndEndExactly) {
    struct Case {
        const char* d;
        double minX, minY, maxX, maxY;
    };
    const Case cases[] = {
        // Half circle of radius 10 above the chord (sweep 1 turns clockwise on screen).
        {"M0 0 A10 10 0 0 1 20 0", 0, -10, 20, 0},
        {"M0 0 A10 10 0 0 0 20 0", 0, 0, 20, 10},
        // Radii too small for the chord grow until they fit: the same half circle.
        {"M0 0 A1 1 0 0 1 20 0", 0, -10, 20, 0},
        // Compact flags, relative end point; large arc of a circle of radius 10 through (0,0) and (10,10).
        {"M0 0 a10 10 0 0120 0", 0, -10, 20, 0},
        {"M0 0 A10 10 0 1 1 10 10", 0, -10, 20, 10},
        // An ellipse arc rotated by 90 degrees swaps its extents.
        {"M0 0 A20 10 90 0 1 0 40", 0, 0, 10, 40},
    };
    for (const auto& c : cases) {
        std::vector<PathCommand> path;
        ASSERT_EQ(pathdata::parse(c.d, path), "") << c.d;
        ASSERT_GE(path.size(), 2u);
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_EQ(path[i].op, Op::Cubic) << c.d;
        auto b = pathdata::bounds(path);
        EXPECT_NEAR(b.minX, c.minX, 0.02) << c.d;
        EXPECT_NEAR(b.minY, c.minY, 0.02) << c.d;
        EXPECT_NEAR(b.maxX, c.maxX, 0.02) << c.d;
        EXPECT_NEAR(b.maxY, c.maxY, 0.02) << c.d;
    }
    std::vector<PathCommand> path;
    pathdata::parse("M3 4 A7 3 30 1 0 -11 9.5", path);
    EXPECT_EQ(path.back().p[4], -11);
    EXPECT_EQ(path.back().p[5], 9.5);
}

TEST(PathData, BoundsFollowCurveExtremaNotControlPoints) {
    std::vector<PathCommand> path;
    pathdata::parse("M0 0 C0 -40 100 -40 100 0", path);  // peak at y = -30
    auto b = pathdata::bounds(path);
    EXPECT_NEAR(b.minY, -30, 1e-9);
    EXPECT_NEAR(b.maxX, 100, 1e-9);
    path.clear();
    pathdata::parse("M0 0 Q50 100 100 0", path);  // peak at y = 50
    EXPECT_NEAR(pathdata::bounds(path).maxY, 50, 1e-9);
    path.clear();
    EXPECT_TRUE(pathdata::bounds(path).empty);
}

TEST(PathData, RoundedRectsClampTheirRadii) {
    std::vector<PathCommand> path;
    pathdata::appendRect(path, 0, 0, 40, 10, 30, 30);  // radii clamp to 20 x 5
    EXPECT_EQ(describe(path).substr(0, 12), "M20,0 L20,0 ");
    auto b = pathdata::bounds(path);
    EXPECT_NEAR(b.width(), 40, 1e-9);
    EXPECT_NEAR(b.height(), 10, 1e-9);
    path.clear();
    pathdata::appendRect(path, 0, 0, 0, 10, 0, 0);  // no area, no path
    pathdata::appendEllipse(path, 0, 0, 5, 0);
    EXPECT_TRUE(path.empty());
}
