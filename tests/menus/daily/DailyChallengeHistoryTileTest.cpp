// What one tile of the history shows for a placed result, read from the tile's art as the screen
// bakes it: which tile, the place text, the trophy, the score table, the logo, the rank needle,
// the character and the date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "DailyChallengeHistoryFixture.h"
#include "data/db/Database.h"
#include "engine/display/convertDisplayObjectToBitmap.h"
#include "match/utils/configureMenuCharacter.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/files/SqliteFiles.h"
#include "platform/text/TextField.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using Renderer = DailyChallengeHistoryItemRenderer;

const char* const kCurrent = "DCTileYesterdayPlayed";

// The time zone of the process for one scope; the dates are local time.
class ScopedTimeZone {
  public:
    // The old value is copied before setenv, because the pointer from getenv may not stay valid
    // after it. tzset makes the C library take up the new zone for the local times that follow.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Puts the zone back even when an assertion leaves the test early. A variable that was not set
    // before is removed, not set to an empty text, which would be a different state.
    ~ScopedTimeZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> _old;
};

// A missing field, or a child that is no text field, gives a marker with its path, so a comparison
// fails with the path in its message and nothing null is dereferenced.
std::string text(DisplayObjectContainer& art, const std::string& path) {
    auto tf = std::dynamic_pointer_cast<platform::TextField>(art.getChildByPath(path));
    return tf ? tf->text() : "<no field " + path + ">";
}

// Compares the rendered pixels, so two separate clips count as the same when they look the same. A
// side that yields no bitmap makes the answer false.
bool samePicture(const DisplayObject& a, const DisplayObject& b) {
    auto pa = engine::convertDisplayObjectToBitmap(a).bitmapData;
    auto pb = engine::convertDisplayObjectToBitmap(b).bitmapData;
    return pa && pb && pa->compare(*pb) == platform::BitmapData::CompareResult::Equal;
}

// What stands at the depth of a placeholder of the tile art (a replacement keeps its depth).
DisplayObject* atPlaceOf(DisplayObjectContainer& art, const char* cls, const std::string& placeholder) {
    // The index comes from a fresh copy because a replacement in the finished tile need not carry
    // the placeholder's name. This holds only while the tile keeps the number and order of the
    // children below that depth. The result is valid only while art holds it, and is null when the
    // placeholder or the depth does not exist.
    auto fresh = ArtLibrary::createContainer(cls);
    auto stand = fresh->getChildByName(placeholder);
    if (!stand) return nullptr;
    const int index = fresh->getChildIndex(stand.get());
    return index < art.numChildren() ? art.getChildAt(index).get() : nullptr;
}

class DailyChallengeHistoryTileTest : public HistoryTest {
  protected:
    // The art of the shown result of that id, as its tile bakes it.
    std::shared_ptr<DisplayObjectContainer> tile(const DailyChallengeHistory& h, std::int32_t id) {
        // Finds the result by id among those the carousel was given, so a test need not know the
        // order, and gets its art through the renderer, not from the bitmap on the stage.
        for (const auto& r : shown(h))
            if (r && r->match && r->match->id == std::to_string(id)) return Renderer::tileArt(*r);
        // Records the failure without ending the test; the plain tile returned next lets the
        // caller go on dereferencing.
        ADD_FAILURE() << "no tile for " << id;
        return ArtLibrary::createContainer(kCurrent);
    }
    // Heights are negative above the graph's foot at 0, so 999 for a missing needle can match no
    // expected value.
    static double needleY(DisplayObjectContainer& art) {
        auto needle = art.getChildByPath("graph/needle");
        return needle ? needle->y() : 999;
    }
};

TEST_F(DailyChallengeHistoryTileTest, TheRegionChoosesTheTileThePlaceTextAndWhetherATrophyShows) {
    struct Case {
        std::int32_t id;
        Placed placed;
        bool older;
        const char* result;
        double needle;  // the older graph is linear
        bool trophyShown;
    };
    // The older graph puts the needle at 158.6 * (position - 1) / (total - 1) - 158.6: place 3 of
    // 11 gives 31.72 - 158.6 = -126.88, and place 6 gives 79.3 - 158.6 = -79.3.
    const Case cases[] = {
        {1, {.position = 3, .total = 250}, false, "3rd in Europe", -141, true},
        // Provisional: shown like a confirmed place, but no trophy is won yet.
        {2,
         {.position = 1, .total = 250, .region = "Asia", .provisional = true},
         false,
         "1st in Asia",
         -163,
         false},
        {3, {.position = 3, .total = 11, .region = ""}, true, "3rd", -126.88, false},
        {4, {.position = 6, .total = 11, .region = "", .provisional = true}, true, "6th", -79.3, false},
    };
    for (const auto& c : cases)
        place(c.id, -c.id, c.placed);
    auto& h = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto art = tile(h, c.id);
        EXPECT_EQ(text(*art, "result"), c.result);
        EXPECT_NEAR(needleY(*art), c.needle, 1e-9);
        if (c.older) {
            // The older tile has no trophy at all.
            EXPECT_FALSE(art->getChildByName("trophy"));
        } else {
            auto* trophy = atPlaceOf(*art, kCurrent, "trophy");
            ASSERT_TRUE(trophy);
            EXPECT_EQ(trophy->visible(), c.trophyShown);
        }
    }
}

TEST_F(DailyChallengeHistoryTileTest, AResultPortedFromAnOlderFileShowsTheOlderTile) {
    // The file of an older version, without region, trophy or most profile columns, found at the
    // first start of this one.
    closeStores();
    // The stores are closed first, so that the current database can be removed and the next start
    // finds the older file in its stead.
    ASSERT_TRUE(platform::files::removeDatabase(dir / "daily.db"));
    {
        // The inner scope closes this database before openStores starts the stores again.
        data::Database old(dir / "130_daily.db", data::OpenMode::Create);
        old.exec(
            "CREATE TABLE matches (id INTEGER PRIMARY KEY, theme TEXT, title TEXT, description TEXT, "
            "playerId "
            "TEXT, opponentId TEXT, venueId TEXT, numberOfSets INTEGER, startTimeInt INTEGER, endTimeInt "
            "INTEGER, played BOOLEAN, latitude REAL, longitude REAL, playerScore TEXT, playerSets INTEGER, "
            "playerGames INTEGER, playerPoints INTEGER, opponentScore TEXT, opponentSets INTEGER, "
            "opponentGames "
            "INTEGER, opponentPoints INTEGER, position INTEGER DEFAULT 0, total INTEGER, provisional "
            "BOOLEAN, "
            "forfeited BOOLEAN);"
            "INSERT INTO matches VALUES (5000, 'friday', 'Old', 'd', '5000player', '5000opponent', 'queens', "
            "3, "
            "1566777600, 1566864000, 1, NULL, NULL, '6,3,6', 2, 15, 70, '4,6,2', 1, 12, 40, 7, 901, 0, 0);"
            "CREATE TABLE players (id TEXT PRIMARY KEY, shortName TEXT, fullName TEXT, female BOOLEAN);"
            "INSERT INTO players VALUES ('5000player', 'Cy', 'Cy Old', 1), ('5000opponent', 'Di', 'Di Old', "
            "0);");
    }
    openStores();
    place(1, -1, {.position = 7, .total = 901});

    auto& h = open();
    // Both are 7th, so the newer day comes first.
    EXPECT_EQ(shownIds(h), (std::vector<std::string>{"1", "5000"}));
    // The stored start, 1566777600, is midnight UTC on 26 August 2019, so a zone to the west would
    // show the 25th. The zone is set before the tile is built because the date is written then.
    ScopedTimeZone zone("UTC0");
    auto art = tile(h, 5000);
    EXPECT_EQ(text(*art, "result"), "7th");
    EXPECT_FALSE(art->getChildByName("trophy"));
    EXPECT_NEAR(needleY(*art), 158.6 * 6 / 900 - 158.6, 1e-9);
    EXPECT_EQ(text(*art, "label/day"), "26 Aug 19");
    EXPECT_EQ(text(*art, "score/player1"), "Cy");
    EXPECT_EQ(text(*art, "score/p1_s3"), "6");
    EXPECT_EQ(text(*art, "score/p2_s3"), "2");
    auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
    ASSERT_TRUE(court);
    EXPECT_EQ(court->currentFrameLabel(), "queens");
    // The same place newly ranked with a region has the current tile and its trophy.
    auto current = tile(h, 1);
    EXPECT_EQ(text(*current, "result"), "7th in Europe");
    // Seventh is five of the seven steps from 2nd to 9th, on a band of 11.5 units that starts at
    // -152.5: about -144.29.
    EXPECT_NEAR(needleY(*current), 11.5 * 5 / 7 - 152.5, 1e-9);  // silver: 2nd to 9th
}

TEST_F(DailyChallengeHistoryTileTest, EachTrophyShowsItsArtAndNoneHidesIt) {
    struct Case {
        std::int32_t id;
        int position;
        const char* art;  // null: the drawn bronze; "" hidden
    };
    const Case cases[] = {
        {1, 1, "DailyChallengeTrophyGold"},
        {2, 3, "DailyChallengeTrophySilver"},
        {3, 25, nullptr},
        {4, 26, ""},
    };
    for (const auto& c : cases)
        place(c.id, -c.id, {.position = c.position, .total = 250});
    auto& h = open();
    auto drawn = ArtLibrary::createContainer(kCurrent);
    auto bronze = drawn->getChildByName("trophy");
    ASSERT_TRUE(bronze);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto art = tile(h, c.id);
        auto* trophy = atPlaceOf(*art, kCurrent, "trophy");
        ASSERT_TRUE(trophy);
        // Null has to be ruled out before the next branch reads the first character.
        if (!c.art) {
            EXPECT_TRUE(trophy->visible());
            EXPECT_TRUE(samePicture(*trophy, *bronze));
        } else if (!*c.art) {
            EXPECT_FALSE(trophy->visible());
        } else {
            EXPECT_TRUE(trophy->visible());
            EXPECT_TRUE(samePicture(*trophy, *ArtLibrary::create(c.art)));
            // In the drawn trophy's place.
            EXPECT_NEAR(trophy->x(), bronze->x(), 1e-9);
            EXPECT_NEAR(trophy->y(), bronze->y(), 1e-9);
        }
    }
}

TEST_F(DailyChallengeHistoryTileTest, TheScoreTableFillsTheSetsPlayedAndLeavesTheRestEmpty) {
    place(1, -1, {.sets = {{6, 3}}});
    place(2, -2, {.position = 2, .sets = {{6, 4}, {3, 6}, {7, 5}}});
    // A stored score whose opponent's list lacks the last set: that cell stays empty.
    daily().storeMatch(challenge(3, -3));
    // The player's list is lengthened to three sets while the opponent's keeps two, so the third
    // cell fills for one side only.
    data::DailyMatchStats odd = result(3, {{6, 4}, {4, 6}});
    odd.playerScore = "6,4,6";
    daily().storeResult(odd);
    daily().storePosition(position(3, 5, 250));

    struct Case {
        std::int32_t id;
        std::vector<std::string> player, opponent;  // sets 1 to 5
    };
    const Case cases[] = {
        {1, {"6", "", "", "", ""}, {"3", "", "", "", ""}},
        {2, {"6", "3", "7", "", ""}, {"4", "6", "5", "", ""}},
        {3, {"6", "4", "6", "", ""}, {"4", "6", "", "", ""}},
    };
    auto& h = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto art = tile(h, c.id);
        // Any cell the tile did not write would still show the art's own text, so the unplayed
        // sets are checked as well.
        for (int k = 0; k < 5; ++k) {
            const std::string set = std::to_string(k + 1);
            EXPECT_EQ(text(*art, "score/p1_s" + set), c.player[static_cast<std::size_t>(k)]) << set;
            EXPECT_EQ(text(*art, "score/p2_s" + set), c.opponent[static_cast<std::size_t>(k)]) << set;
        }
        // The user's and the opponent's short names.
        const auto you = stores->playersStore->retrievePlayer("club5");
        const auto them = stores->playersStore->retrievePlayer("club6");
        ASSERT_TRUE(you && them);
        EXPECT_EQ(text(*art, "score/player1"), you->shortName);
        EXPECT_EQ(text(*art, "score/player2"), them->shortName);
    }
}

TEST_F(DailyChallengeHistoryTileTest, TheLogoAndCourtFollowTheChallengeAndWhatTheArtLacksIsStillDrawn) {
    place(1, -1, {.theme = "monday"});
    place(2, -2, {.theme = "moonlight"});
    place(3, -3, {.region = "", .theme = "moonlight"});
    // A venue this version does not know.
    auto c = challenge(4, -4, "friday");
    c.venueId = "moonbase";
    daily().storeMatch(c);
    daily().storeResult(result(4, {{7, 6}}));
    daily().storePosition(position(4, 9, 250));
    struct Case {
        std::int32_t id;
        const char *logo, *court;
    };
    // A theme without a logo frame falls back to "special" on both kinds of tile, and a venue
    // without a court frame to "unknown".
    const Case cases[] = {
        {1, "monday", "wimbledon"},
        {2, "special", "wimbledon"},
        {3, "special", "wimbledon"},
        {4, "friday", "unknown"},
    };
    auto& h = open();
    EXPECT_EQ(tilesDrawn(), 4);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        auto art = tile(h, k.id);
        auto logo = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("logo"));
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->currentFrameLabel(), k.logo);
        // A logo frame may lack the arrows altogether; where they exist they must be hidden.
        auto arrows = logo->getChildByName("arrows");
        EXPECT_TRUE(!arrows || !arrows->visible());
        auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
        ASSERT_TRUE(court);
        EXPECT_EQ(court->currentFrameLabel(), k.court);
    }
    // The tile art is let go at the end of this statement; the pointer kept here holds the graph
    // alive.
    auto graph = std::dynamic_pointer_cast<platform::MovieClip>(tile(h, 1)->getChildByName("graph"));
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->currentFrameLabel(), "monday");
}

TEST_F(DailyChallengeHistoryTileTest, TheNeedleMarksThePlaceOnItsGraphAndStaysOnIt) {
    struct Case {
        int position, total;
        std::string region;
        double y;
    };
    // In the current graph each trophy group has its own band, and places spread within it: 2 and
    // 3 mark the ends of silver, 4 and 25 those of bronze, 26 and 250 those of the rest. In the
    // older one, 1 of 1 would make the linear rule divide by total - 1 = 0 and must still be at
    // the top, while 14 of 11 would give 47.58, below the foot, and must stay at 0.
    const Case cases[] = {
        // The current graph, 250 players: gold, silver 2-3, bronze 4-25, the rest.
        {1, 250, "Europe", -163},
        {2, 250, "Europe", -152.5},
        {3, 250, "Europe", -141},
        {4, 250, "Europe", -133.25},
        {25, 250, "Europe", -112},
        {26, 250, "Europe", -104},
        {250, 250, "Europe", 0},
        // A place below the last the server counted stays at the foot of the graph.
        {260, 250, "Europe", 0},
        // The older, linear graph.
        {1, 1, "", -158.6},
        {6, 11, "", -79.3},
        {11, 11, "", 0},
        {14, 11, "", 0},
    };
    // The id doubles as the day, so no two results share a day; several share a place, so tiles
    // are found again by id and not by order.
    std::int32_t id = 1;
    for (const auto& c : cases) {
        place(id, -id, {.position = c.position, .total = c.total, .region = c.region});
        ++id;
    }
    auto& h = open();
    id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total) + " " + c.region);
        auto art = tile(h, id++);
        EXPECT_NEAR(needleY(*art), c.y, 1e-9);
        // The arrow reaches from its foot up to the needle.
        auto arrow = art->getChildByPath("graph/arrow");
        ASSERT_TRUE(arrow);
        EXPECT_NEAR(arrow->height(), arrow->y() - needleY(*art), 1e-6);
    }
}

TEST_F(DailyChallengeHistoryTileTest, TheCharacterFollowsTheUsersSexAndHand) {
    struct Case {
        bool female, leftHanded;
        const char* clip;
    };
    // The hand and the clip's side do not pair up alike for both sexes: a left-handed woman gets
    // the Right clip, a left-handed man the Left one.
    const Case cases[] = {
        {true, true, "CharacterFemaleRight"},
        {true, false, "CharacterFemaleLeft"},
        {false, true, "CharacterMaleLeft"},
        {false, false, "CharacterMaleRight"},
    };
    std::int32_t id = 1;
    for (const auto& c : cases) {
        auto ch = challenge(id, -id);
        ch.player->female = c.female;
        ch.player->leftHanded = c.leftHanded;
        daily().storeMatch(ch);
        daily().storeResult(result(id, {{6, 2}}));
        // The place equals the id, so the carousel's order is the order of the cases and index id
        // - 1 below finds the right result.
        daily().storePosition(position(id, id, 250));
        ++id;
    }
    auto& h = open();
    id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        auto r = shown(h)[static_cast<std::size_t>(id - 1)];
        ASSERT_TRUE(r && r->match && r->match->player);
        auto art = tile(h, id++);
        // The clip in the placeholder's place is that class, dressed for the player.
        auto expected = ArtLibrary::createContainer(c.clip);
        match::configureMenuCharacter(*expected, *r->match->player);
        auto* drawn = atPlaceOf(*art, kCurrent, "character1");
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(samePicture(*drawn, *expected));
        // getCharacterClip gives the clip before it is dressed, so it is compared with the bare
        // art.
        EXPECT_TRUE(samePicture(*Renderer::getCharacterClip(*r->match->player), *ArtLibrary::create(c.clip)));
    }
}

TEST_F(DailyChallengeHistoryTileTest, TheDateIsTheLocalDayShortMonthAndYearOfTheCentury) {
    struct Case {
        const char* tz;
        double start;  // Unix seconds
        const char* label;
    };
    // In a TZ text the sign runs opposite to the usual offset: XYZ-13 is thirteen hours ahead of
    // UTC. So 1546257600, noon on 31 December, reads 01:00 on 1 January there, and 1546318800
    // reads 18:00 on 31 December in XYZ11. The year is taken modulo 100 without padding, so 2009
    // gives 9.
    const Case cases[] = {
        {"UTC0", 1566561600, "23 Aug 19"},   // 2019-08-23 12:00 UTC
        {"UTC0", 1546257600, "31 Dec 18"},   // 2018-12-31 12:00 UTC
        {"XYZ-13", 1546257600, "1 Jan 19"},  // the same moment thirteen hours east
        {"XYZ11", 1546318800, "31 Dec 18"},  // 2019-01-01 05:00 UTC, eleven hours west
        {"UTC0", 1236254400, "5 Mar 9"},     // no leading zero
    };
    std::int32_t id = 1;
    for (const auto& c : cases) {
        // The last argument is how many seconds ago the challenge began; now minus the wanted
        // start puts it at that fixed moment whenever the test runs.
        daily().storeMatch(
            challenge(id, 0, "monday", true, nowSeconds() - static_cast<std::int64_t>(c.start)));
        daily().storeResult(result(id, {{6, 1}}));
        daily().storePosition(position(id, 30 + id, 250));
        ++id;
    }
    auto& h = open();
    id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set for each case before its tile is built, and put back at the end of the pass. The
        // tiles already baked on the stage used the process's own zone, so the date is read from
        // art built anew.
        ScopedTimeZone zone(c.tz);
        auto art = tile(h, id++);
        EXPECT_EQ(text(*art, "label/day"), c.label);
    }
}

}  // namespace
}  // namespace lobwick::menus::test
