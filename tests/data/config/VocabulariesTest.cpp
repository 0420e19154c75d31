#include "data/config/GameModes.h"
#include "data/config/Gender.h"
#include "data/config/MenuNames.h"
#include "data/config/Venues.h"

#include <gtest/gtest.h>

using namespace lobwick::data;

namespace {

TEST(GameModes, SlamTests) {
    struct Case {
        const char* mode;
        bool slam, y2014, y2015, y2017, later;
    } cases[] = {
        {"club", false, false, false, false, false},   {"au2019", true, false, false, false, true},
        {"en2013", true, false, false, false, false},  {"fr2014", true, true, false, false, true},
        {"us2015", true, false, true, false, true},    {"en2017", true, false, false, true, true},
        {"au2012", true, false, false, false, false},  {"au2016", false, false, false, false, false},
        {"xx2014", false, false, false, false, false}, {"", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameModes::isSlam(c.mode), c.slam) << c.mode;
        EXPECT_EQ(GameModes::is2014Slam(c.mode), c.y2014) << c.mode;
        EXPECT_EQ(GameModes::is2015Slam(c.mode), c.y2015) << c.mode;
        EXPECT_EQ(GameModes::is2017Slam(c.mode), c.y2017) << c.mode;
        EXPECT_EQ(GameModes::is2014or15or17or19Slam(c.mode), c.later) << c.mode;
    }
    int later = 0;
    for (auto s : GameModes::slams)
        later += GameModes::is2014or15or17or19Slam(s);
    EXPECT_EQ(later, 16);
}

TEST(GameModes, SetsForSlams) {
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::male, true), 5);
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::female, true), 3);
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::male, false), 1);
    EXPECT_EQ(GameModes::getSetsForSlams("us2013", Gender::male, true), 1);
    EXPECT_EQ(GameModes::getSetsForSlams("club", Gender::male, true), 1);
}

TEST(Venues, LookupByIdAndSlamVenues) {
    ASSERT_TRUE(Venues::byId("rolandGarros"));
    EXPECT_TRUE(Venues::byId("rolandGarros")->french);
    EXPECT_EQ(Venues::byId("training")->ambientSounds,
              (std::vector<std::string>{"TrainingAmbient1", "TrainingAmbient2"}));
    EXPECT_EQ(Venues::byId("mars"), nullptr);
    EXPECT_EQ(Venues::byId(""), nullptr);
    for (auto slam : GameModes::slams)
        EXPECT_TRUE(Venues::byId(GameModes::slamVenueId(slam))) << slam;
    EXPECT_EQ(GameModes::slamVenueId("en2015"), "wimbledon");
    EXPECT_EQ(Venues::quickChallengeVenues()[3], Venues::flushingMeadows);
    EXPECT_EQ(MenuNames::slamUsa2019, "menuSlamUsa2019");
}

}  // namespace
