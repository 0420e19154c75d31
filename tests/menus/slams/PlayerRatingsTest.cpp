// The ratings the slam menus show for a computer player, at their bounds, and for every shipped
// seed: inside 0..1 with a word for its style.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SlamsFixture.h"
#include "data/config/GameModes.h"
#include "engine/config/GameSize.h"
#include "engine/vo/PlayerConfig.h"
#include "widgets/utils/PlayerRatings.h"

namespace lobwick::menus::test {
namespace {

constexpr double c = engine::GameSize::speedConverter;

// Works backwards from the scaled values in the test table: dividing by c here cancels the
// converter in the ratings. A summed speed of 400 gives each of the four strokes 100 / c, so their
// sum times c is 400 again.
engine::PlayerConfig player(double run, int accuracy, double summedSpeed, double style) {
    engine::PlayerConfig p;
    p.runSpeed = run / c;
    p.accuracy = accuracy;
    p.serveSpeed = p.forehandSpeed = p.backhandSpeed = p.smashSpeed = summedSpeed / 4 / c;
    p.netApproachProbability = style;
    return p;
}

TEST(PlayerRatings, AtTheirBounds) {
    struct Case {
        double run;  // run speed times the converter
        int accuracy;
        double summed;  // the four stroke speeds' sum times the converter
        double style;
        double speed, acc, power, styleOut;
    };
    // The rows fit speed = (run - 14) / 6 and power = (summed - 300) / 200, both held to 0..1: a
    // run of 17 gives 0.5 and a sum of 400 gives 0.5. Accuracy is a twentieth of its input, and
    // like style it is capped at 1 but not at 0, so -4 gives -0.2 and a style of -0.1 stays.
    const Case cases[] = {
        {14, 10, 400, 0.5, 0, 0.5, 0.5, 0.5},  {17, 20, 300, 1.3, 0.5, 1, 0, 1},
        {20, 25, 500, 0.2, 1, 1, 1, 0.2},      {35, 0, 600, -0.1, 1, 0, 1, -0.1},
        {10, -4, 100, 0.99, 0, -0.2, 0, 0.99},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.run) + " " + std::to_string(k.accuracy));
        const auto r = widgets::PlayerRatings::of(player(k.run, k.accuracy, k.summed, k.style));
        EXPECT_NEAR(r.speed, k.speed, 1e-9);
        EXPECT_NEAR(r.accuracy, k.acc, 1e-9);
        EXPECT_NEAR(r.power, k.power, 1e-9);
        EXPECT_NEAR(r.style, k.styleOut, 1e-9);
    }
}

TEST(PlayerRatings, AProfileWithoutValuesRatesNothing) {
    const auto r = widgets::PlayerRatings::of(engine::PlayerConfig{});
    EXPECT_EQ(r.speed, 0);
    EXPECT_EQ(r.accuracy, 0);
    EXPECT_EQ(r.power, 0);
    EXPECT_EQ(r.style, 0);
}

// Each word covers a fifth of the range and includes its upper end: 0.2 still takes the first
// word, 0.21 the second.
TEST(PlayerRatings, StyleWordsTakeTheirUpperBound) {
    const std::pair<double, const char*> cases[] = {
        {0, "statsStyle1"},    {0.2, "statsStyle1"}, {0.21, "statsStyle2"}, {0.4, "statsStyle2"},
        {0.41, "statsStyle3"}, {0.6, "statsStyle3"}, {0.61, "statsStyle4"}, {0.8, "statsStyle4"},
        {0.81, "statsStyle5"}, {1, "statsStyle5"},
    };
    for (auto [style, id] : cases)
        EXPECT_EQ(widgets::PlayerRatings::styleTextId(style), id) << style;
}

using ShippedSeeds = SlamsTest;

// Accuracy and style have no lower limit of their own, so the check against 0 tests the shipped
// data as well as the formula.
TEST_F(ShippedSeeds, EverySeedRatesInsideTheBars) {
    int rated = 0;
    for (auto slam : data::GameModes::slams)
        for (const char* gender : {"female", "male"})
            for (const auto& s : seeds(std::string(slam), gender)) {
                ASSERT_TRUE(s->player) << s->playerId;
                const auto r = widgets::PlayerRatings::of(*s->player);
                for (double v : {r.speed, r.accuracy, r.power, r.style}) {
                    EXPECT_GE(v, 0) << s->playerId;
                    EXPECT_LE(v, 1) << s->playerId;
                }
                ++rated;
            }
    // 768 seeds in all. Without the count, empty seed lists would pass because the loops above
    // would check nothing.
    EXPECT_EQ(rated, 24 * 2 * 16);
}

}  // namespace
}  // namespace lobwick::menus::test
