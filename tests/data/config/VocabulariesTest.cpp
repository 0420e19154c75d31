/*
 * Pins the names and lookups that the rest of the program shares: game modes, venues, menu names,
 * setting keys and their defaults. Expected values are written out as literals instead of being
 * built from the constants, so a changed constant shows up as a failure. The slam editions are
 * checked against one table in their own order, and the defaults are then checked against the list
 * keys those editions give.
 */
#include "data/config/Defaults.h"
#include "data/config/GameModes.h"
#include "data/config/Gender.h"
#include "data/config/Id.h"
#include "data/config/MenuNames.h"
#include "data/config/Venues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace lobwick::data;

namespace {

// Each row gives a mode and the answers of the five tests on it. "later" is true for 2014, 2015,
// 2017 and 2019, so en2013 is a slam but not a later one. "au2016" and "xx2014" are shaped like
// slam names, yet name no edition: a test that looked at the year alone would accept xx2014.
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
    // Each true counts as 1, so the sum is the number of later editions: four tournaments in each
    // of four years make 16.
    int later = 0;
    for (auto s : GameModes::slams)
        later += GameModes::is2014or15or17or19Slam(s);
    EXPECT_EQ(later, 16);
}

// The set count depends on three things. With the last argument true, us2019 gives 5 sets for men
// and 3 for women; with it false, 1. The 2013 edition and the club give 1 even with it true.
TEST(GameModes, SetsForSlams) {
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::male, true), 5);
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::female, true), 3);
    EXPECT_EQ(GameModes::getSetsForSlams("us2019", Gender::male, false), 1);
    EXPECT_EQ(GameModes::getSetsForSlams("us2013", Gender::male, true), 1);
    EXPECT_EQ(GameModes::getSetsForSlams("club", Gender::male, true), 1);
}

TEST(Venues, LookupByIdAndSlamVenues) {
    // Fatal on failure, because the next line reads through the pointer.
    ASSERT_TRUE(Venues::byId("rolandGarros"));
    EXPECT_TRUE(Venues::byId("rolandGarros")->french);
    EXPECT_EQ(Venues::byId("training")->ambientSounds,
              (std::vector<std::string>{"TrainingAmbient1", "TrainingAmbient2"}));
    // An unknown id and an empty one both give null, not a default venue.
    EXPECT_EQ(Venues::byId("mars"), nullptr);
    EXPECT_EQ(Venues::byId(""), nullptr);
    // Guards the link between two tables: a slam whose venue id is misspelt would find no venue.
    for (auto slam : GameModes::slams)
        EXPECT_TRUE(Venues::byId(GameModes::slamVenueId(slam))) << slam;
    EXPECT_EQ(GameModes::slamVenueId("en2015"), "wimbledon");
    // The order of this list is part of what is checked, not just its contents.
    EXPECT_EQ(Venues::quickChallengeVenues()[3], Venues::flushingMeadows);
    EXPECT_EQ(MenuNames::slamUsa2019, "menuSlamUsa2019");
}

// The edition table's names are stored in settings and databases and sent to servers: they must
// come out letter for letter as the ones already written.
TEST(SlamEditions, NamesAreTheStoredOnes) {
    // One edition as literal text. Women and men have separate columns because most editions keep
    // a list position for each.
    struct Row {
        const char* mode;
        const char* menu;
        const char* women;
        const char* men;
        const char* venue;
    };
    // The order counts, as row i is compared with entry i of both SlamEditions::all and
    // GameModes::slams. Two patterns look like slips but are expected: the 2012 editions have one
    // key for both lists, and 2017 and 2019 use the 2015 keys, so us2019 gives
    // slamUsa2015WomenMenuPosition.
    const Row rows[] = {
        {"au2012", "menuSlamAus2012", "slamAus2012MenuPosition", "slamAus2012MenuPosition", "melbournePark"},
        {"fr2012", "menuSlamFra2012", "slamFra2012MenuPosition", "slamFra2012MenuPosition", "rolandGarros"},
        {"en2012", "menuSlamEng2012", "slamEng2012MenuPosition", "slamEng2012MenuPosition", "wimbledon"},
        {"us2012", "menuSlamUsa2012", "slamUsa2012MenuPosition", "slamUsa2012MenuPosition",
         "flushingMeadows"},
        {"au2013", "menuSlamAus2013", "slamAus2013WomenMenuPosition", "slamAus2013MenMenuPosition",
         "melbournePark"},
        {"fr2013", "menuSlamFra2013", "slamFra2013WomenMenuPosition", "slamFra2013MenMenuPosition",
         "rolandGarros"},
        {"en2013", "menuSlamEng2013", "slamEng2013WomenMenuPosition", "slamEng2013MenMenuPosition",
         "wimbledon"},
        {"us2013", "menuSlamUsa2013", "slamUsa2013WomenMenuPosition", "slamUsa2013MenMenuPosition",
         "flushingMeadows"},
        {"au2014", "menuSlamAus2014", "slamAus2014WomenMenuPosition", "slamAus2014MenMenuPosition",
         "melbournePark"},
        {"fr2014", "menuSlamFra2014", "slamFra2014WomenMenuPosition", "slamFra2014MenMenuPosition",
         "rolandGarros"},
        {"en2014", "menuSlamEng2014", "slamEng2014WomenMenuPosition", "slamEng2014MenMenuPosition",
         "wimbledon"},
        {"us2014", "menuSlamUsa2014", "slamUsa2014WomenMenuPosition", "slamUsa2014MenMenuPosition",
         "flushingMeadows"},
        {"au2015", "menuSlamAus2015", "slamAus2015WomenMenuPosition", "slamAus2015MenMenuPosition",
         "melbournePark"},
        {"fr2015", "menuSlamFra2015", "slamFra2015WomenMenuPosition", "slamFra2015MenMenuPosition",
         "rolandGarros"},
        {"en2015", "menuSlamEng2015", "slamEng2015WomenMenuPosition", "slamEng2015MenMenuPosition",
         "wimbledon"},
        {"us2015", "menuSlamUsa2015", "slamUsa2015WomenMenuPosition", "slamUsa2015MenMenuPosition",
         "flushingMeadows"},
        {"au2017", "menuSlamAus2017", "slamAus2015WomenMenuPosition", "slamAus2015MenMenuPosition",
         "melbournePark"},
        {"fr2017", "menuSlamFra2017", "slamFra2015WomenMenuPosition", "slamFra2015MenMenuPosition",
         "rolandGarros"},
        {"en2017", "menuSlamEng2017", "slamEng2015WomenMenuPosition", "slamEng2015MenMenuPosition",
         "wimbledon"},
        {"us2017", "menuSlamUsa2017", "slamUsa2015WomenMenuPosition", "slamUsa2015MenMenuPosition",
         "flushingMeadows"},
        {"au2019", "menuSlamAus2019", "slamAus2015WomenMenuPosition", "slamAus2015MenMenuPosition",
         "melbournePark"},
        {"fr2019", "menuSlamFra2019", "slamFra2015WomenMenuPosition", "slamFra2015MenMenuPosition",
         "rolandGarros"},
        {"en2019", "menuSlamEng2019", "slamEng2015WomenMenuPosition", "slamEng2015MenMenuPosition",
         "wimbledon"},
        {"us2019", "menuSlamUsa2019", "slamUsa2015WomenMenuPosition", "slamUsa2015MenMenuPosition",
         "flushingMeadows"},
    };
    // Stops here on a different count, since the loop indexes both tables with the same i.
    ASSERT_EQ(std::size(rows), SlamEditions::all.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const SlamEdition& e = *SlamEditions::all[i];
        const Row& r = rows[i];
        EXPECT_EQ(e.mode(), r.mode);
        EXPECT_EQ(GameModes::slams[i], r.mode);
        EXPECT_EQ(e.menuName(), r.menu) << r.mode;
        EXPECT_EQ(e.womenListPosition(), r.women) << r.mode;
        EXPECT_EQ(e.menListPosition(), r.men) << r.mode;
        EXPECT_EQ(e.venue(), r.venue) << r.mode;
        EXPECT_EQ(GameModes::slamVenueId(r.mode), r.venue);
        // Compares addresses: find must return the very entry of the table, not an equal one
        // elsewhere.
        EXPECT_EQ(SlamEditions::find(r.mode), &e);
        // The string_view makes this a comparison of characters; two plain char pointers would
        // compare as addresses. au2019 alone has a welcome key and the others give an empty one.
        EXPECT_EQ(e.welcomeSeen(), std::string_view(r.mode) == "au2019" ? "hasSeenAusSlam2019Msg" : "")
            << r.mode;
    }
    EXPECT_EQ(SlamEditions::find("au2016"), nullptr);
    EXPECT_EQ(GameModes::us2017, "us2017");
    EXPECT_EQ(MenuNames::slamFra2013, "menuSlamFra2013");
    EXPECT_EQ(Id::slamEng2014WomenMenuPosition, "slamEng2014WomenMenuPosition");
    EXPECT_EQ(Id::slamUsa2012MenuPosition, "slamUsa2012MenuPosition");
    EXPECT_EQ(Id::hasSeenAusSlam2019Msg, "hasSeenAusSlam2019Msg");
}

// Each player list gets its default once: 0 for the four 2012 lists, -1 for the 24 lists of 2013 to
// 2015, and no key of its own for 2017 and 2019.
TEST(SlamEditions, ListPositionDefaults) {
    std::set<std::string> slamKeys;
    for (const auto& [key, value] : Defaults::settings()) {
        // rfind with position 0 tests for a prefix. slamsMenuPosition shares the prefix but is no
        // edition's list position, so it is left out of the count.
        if (key.rfind("slam", 0) != 0 || key == Id::slamsMenuPosition) continue;
        slamKeys.insert(key);
        // slamAus2012MenuPosition must be 0 and slamAus2013MenMenuPosition -1.
        EXPECT_EQ(value, key.find("2012") != std::string::npos ? 0 : -1) << key;
        EXPECT_EQ(key.find("2017"), std::string::npos) << key;
        EXPECT_EQ(key.find("2019"), std::string::npos) << key;
    }
    // One key for each of the four 2012 editions, plus four tournaments times three years times
    // two lists: 4 + 24 = 28.
    EXPECT_EQ(slamKeys.size(), 28u);
    // The opposite direction: each key an edition gives must have a default. For au2019 that is
    // found under the 2015 key.
    for (const SlamEdition* e : SlamEditions::all) {
        EXPECT_EQ(slamKeys.count(std::string(e->womenListPosition())), 1u) << e->mode();
        EXPECT_EQ(slamKeys.count(std::string(e->menListPosition())), 1u) << e->mode();
    }
    // This key has no default entry, unlike the list positions.
    EXPECT_EQ(Defaults::settings().count(std::string(Id::hasSeenAusSlam2019Msg)), 0u);
}

}  // namespace
