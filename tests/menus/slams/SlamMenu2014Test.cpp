// The player menu of the 2014 to 2019 slams as a user meets it through the application: the first
// visit's slide, the tile states and the titles count, choosing a player, the tour of new unlocks,
// the shared positions of the later editions, Back, and broken records and seed rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SlamMenu2014Fixture.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "widgets/PageIndicator.h"
#include "widgets/utils/PlayerRatings.h"

namespace lobwick::menus::test {
namespace {

using State = Slam2014ItemRenderer::State;
using engine::StringsStore;

// An index into the menu's tiles is stored under this key. slamId has to be one that slamEntry
// knows, as its result is dereferenced at once.
std::string womenKey(const std::string& slamId) {
    return SlamMenu2014::slamEntry(slamId)->womenPositionKey;
}
std::string menKey(const std::string& slamId) {
    return SlamMenu2014::slamEntry(slamId)->menPositionKey;
}
// The message of a played tile. round counts from 1 and is one more than the record's roundsWon: 0
// rounds won reads as round 1, and 2 as round 3.
std::string roundText(int round) {
    return StringsStore::get("menuBestScore") + " " + StringsStore::get("slamRound" + std::to_string(round));
}

// Neither case stores a position first, and that absence is what makes a visit the first one and
// starts the slide.
TEST_F(SlamMenu2014Test, ANewUserSlidesFromSeedOneToSixteenWithOnlySeedSixteenOpen) {
    struct Case {
        const char* slamId;
        const char* gender;
        std::string key;
        const char* lockedText;
    };
    const Case cases[] = {
        {"au2019", "female", "slamAus2015WomenMenuPosition", "slam2014LockedFemale"},
        {"us2014", "male", "slamUsa2014MenMenuPosition", "slam2014LockedMale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slamId + std::string(" ") + c.gender);
        auto& m = open(c.slamId, c.gender);
        EXPECT_EQ(m.positionKey(), c.key);
        EXPECT_EQ(setting(c.key), 0) << "stored at once";
        ASSERT_EQ(m.tiles().size(), 16u);
        // Tiles run from seed 16 down to seed 1, so with a full draw a seed's index is 16 minus
        // the seed, and index 15 is seed 1.
        EXPECT_EQ(centred(), 15) << "seed 1 first";
        stepMs(500);
        // After 500 ms the slide has to be between its ends; 1060 ms after opening it has to be
        // over.
        EXPECT_GT(centred(), 0);
        EXPECT_LT(centred(), 15);
        stepMs(560);
        EXPECT_EQ(centred(), 0);
        EXPECT_EQ(m.pageIndicator()->pageCount(), 16);
        EXPECT_EQ(m.pageIndicator()->currentPage(), 0);
        EXPECT_EQ(m.titlesCount(), 0);

        ASSERT_TRUE(tile(0));
        EXPECT_EQ(tile(0)->info()->seed(), 16);
        EXPECT_EQ(tile(0)->state(), State::Unlocked);
        EXPECT_EQ(tile(0)->message(), "UNLOCKED");
        for (int i = 1; i < 16; ++i) {
            ASSERT_TRUE(tile(i));
            EXPECT_EQ(tile(i)->info()->seed(), 16 - i);
            EXPECT_EQ(tile(i)->state(), State::Locked) << i;
            EXPECT_EQ(tile(i)->message(), StringsStore::get(c.lockedText)) << i;
        }
        // Were the text missing, the tile and the store could both give an empty string and the
        // comparisons above would still pass.
        EXPECT_FALSE(StringsStore::get(c.lockedText).empty());
    }
}

TEST_F(SlamMenu2014Test, ChoosingSeedSixteenWritesItsRecordOpensTheDrawAndShowsItPlayed) {
    open("fr2015", "male");
    stepMs(1100);
    const std::string id = seedId("fr2015", "male", 16);
    ASSERT_TRUE(tap("seed16"));
    settle();
    EXPECT_EQ(current(), "SlamDraw");
    ASSERT_TRUE(lastShown() && lastShown()->seed);
    EXPECT_EQ(lastShown()->seed->seed, 16);
    EXPECT_EQ(lastShown()->seed->playerId, id);
    // No record was stored beforehand, as seed 16 is open without one, so this one comes from the
    // choice itself.
    auto r = record("fr2015", id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->roundsWon, 0);
    EXPECT_EQ(r->timesWon, 0);
    EXPECT_TRUE(r->unlocked);
    EXPECT_FALSE(r->newUnlock);

    // Back from the draw: played, reached the last 16; no second slide.
    open("fr2015", "male");
    EXPECT_EQ(centred(), 0);
    EXPECT_EQ(tile(0)->state(), State::Played);
    EXPECT_EQ(tile(0)->message(), roundText(1));
}

// A roundsWon of -1 stands for unlocked but not yet played. Choosing such a player raises it to 0;
// a value of 0 or more, and timesWon, stay as they are, so a champion at 4 and 2 keeps both.
TEST_F(SlamMenu2014Test, ChoosingAPlayerLiftsOnlyAnUnplayedRecord) {
    struct Case {
        const char* what;
        const char* slamId;
        int seed;
        int roundsWon, timesWon;
        State state;
        int after;
    };
    // Each case has a slam of its own, so no record or position from an earlier one is met.
    const Case cases[] = {
        {"champion", "au2014", 16, 4, 2, State::Champion, 4},
        {"played", "fr2014", 16, 2, 0, State::Played, 2},
        {"seed 16 unlocked", "en2014", 16, -1, 0, State::Unlocked, 0},
        {"seed 9 unlocked", "us2014", 9, -1, 0, State::Unlocked, 0},
        {"seed 9 played", "au2015", 9, 1, 0, State::Played, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = seedId(c.slamId, "female", c.seed);
        storeBest(c.slamId, id, c.roundsWon, c.timesWon);
        // A stored position rules out the first visit's slide, which would otherwise go on moving
        // the list after centre() has placed the tile.
        settings().store(womenKey(c.slamId), 0);
        open(c.slamId, "female");
        const int index = 16 - c.seed;
        centre(index);
        ASSERT_TRUE(tile(index));
        EXPECT_EQ(tile(index)->state(), c.state);
        ASSERT_TRUE(tap("seed" + std::to_string(c.seed)));
        settle();
        EXPECT_EQ(current(), "SlamDraw");
        ASSERT_TRUE(lastShown()->seed);
        EXPECT_EQ(lastShown()->seed->playerId, id);
        auto r = record(c.slamId, id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->roundsWon, c.after);
        EXPECT_EQ(r->timesWon, c.timesWon);
        EXPECT_TRUE(r->unlocked);
        EXPECT_EQ(setting(womenKey(c.slamId)), index) << "the chosen tile is the next start";
    }
}

TEST_F(SlamMenu2014Test, ATapOnALockedTileDoesNothing) {
    settings().store(womenKey("en2017"), 0);
    open("en2017", "female");
    centre(1);
    ASSERT_EQ(tile(1)->state(), State::Locked);
    // The tap does land, as its result shows, so the proof that nothing follows is the unchanged
    // count of screens and the absent record, checked once 600 ms have given a change of screen
    // time to happen.
    const auto before = shown.size();
    EXPECT_TRUE(tap("seed15"));
    stepMs(600);
    EXPECT_EQ(current(), "SlamMenu2014");
    EXPECT_EQ(shown.size(), before);
    EXPECT_FALSE(record("en2017", seedId("en2017", "female", 15)));
}

// A tile bakes its face and its pressed face on separate frames: the tiles in view have both on
// every frame of the first visit's slide, and the open one shows pressed when pressed.
TEST_F(SlamMenu2014Test, TheTilesInViewHaveBothFacesThroughTheSlide) {
    auto& m = open("au2019", "female");
    ASSERT_EQ(centred(), 15);
    for (int frame = 0; frame < 70; ++frame) {
        // tile() gives null beyond either end, as for 16 when the middle is 15, and the check lets
        // those through. It comes before the step, so the state in which the menu opened is
        // covered too.
        const int middle = m.menu()->middleItem();
        for (int i = middle - 1; i <= middle + 1; ++i)
            ASSERT_TRUE(!tile(i) || tile(i)->built()) << "frame " << frame << ", tile " << i;
        host->step();
    }
    ASSERT_EQ(centred(), 0);
    ASSERT_EQ(tile(0)->state(), State::Unlocked);
    auto* button = tile(0)->button().get();
    ASSERT_TRUE(button);
    EXPECT_TRUE(tile(0)->built());
    ASSERT_TRUE(button->downState());
    EXPECT_NE(button->downState(), button->upState());
}

TEST_F(SlamMenu2014Test, NewUnlocksAreTouredOnceASecondThenBackToTheStart) {
    // A run with seed 16 that beat seeds 1 and 9 and lost the semi-final.
    const std::string slam = "us2017";
    // Two rounds won make the third round the one reached, so tile 0 later reads roundText(3).
    storeBest(slam, seedId(slam, "male", 16), 2);
    // The last argument marks the unlock as new, which is what the tour looks for; seeds 9 and 1
    // become the stops at tiles 7 and 15.
    storeBest(slam, seedId(slam, "male", 9), -1, 0, true, true);
    storeBest(slam, seedId(slam, "male", 1), -1, 0, true, true);
    settings().store(menKey(slam), 3);

    open(slam, "male");
    EXPECT_TRUE(menu()->touring());
    // Sampled at 600, 1600 and 2600 ms, so that each stop is read one second after the last: tile
    // 7, then 15, then the stored 3.
    stepMs(600);
    EXPECT_EQ(centred(), 7) << "seed 9";
    stepMs(1000);
    EXPECT_EQ(centred(), 15) << "seed 1";
    stepMs(1000);
    EXPECT_EQ(centred(), 3) << "the start position";
    EXPECT_FALSE(menu()->touring());
    EXPECT_EQ(tile(7)->state(), State::Unlocked);
    EXPECT_EQ(tile(15)->state(), State::Unlocked);
    EXPECT_EQ(tile(0)->message(), roundText(3));
    for (int seed : {9, 1}) {
        auto r = record(slam, seedId(slam, "male", seed));
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->newUnlock) << "cleared as the menu was built";
        EXPECT_EQ(r->roundsWon, -1);
    }

    // The second visit proves that the cleared flags hold in the store: with nothing new the menu
    // is still on tile 3 after 1500 ms, by when a tour would have moved it.
    ASSERT_TRUE(tap("backBtn"));
    settle();
    open(slam, "male");
    EXPECT_FALSE(menu()->touring());
    stepMs(1500);
    EXPECT_EQ(centred(), 3);
}

// With no stored position the tour ends on tile 0 and starts on tile 15, where the slide would
// have begun. Seed 12 is tile 4 on the way.
TEST_F(SlamMenu2014Test, AFirstVisitWithNewUnlocksToursFromTheLastTileInsteadOfSliding) {
    const std::string slam = "fr2019";
    storeBest(slam, seedId(slam, "female", 12), -1, 0, true, true);
    open(slam, "female");
    EXPECT_EQ(centred(), 15);
    EXPECT_TRUE(menu()->touring());
    stepMs(600);
    EXPECT_EQ(centred(), 4) << "seed 12";
    stepMs(1000);
    EXPECT_EQ(centred(), 0);
    EXPECT_FALSE(menu()->touring());
    EXPECT_EQ(setting(womenKey(slam)), 0);
}

TEST_F(SlamMenu2014Test, TitlesAreCountedAndTheChampionTileShowsTheSlamsTrophy) {
    const std::string slam = "en2015";
    storeBest(slam, seedId(slam, "female", 16), 4, 1);
    auto& m = open(slam, "female");
    EXPECT_EQ(m.titlesCount(), 1);
    ASSERT_TRUE(tile(0));
    EXPECT_EQ(tile(0)->state(), State::Champion);
    EXPECT_EQ(tile(0)->message(), "CHAMPION");
    EXPECT_EQ(tile(0)->info()->trophy, "wimbledon_female");
    // The art is built again from the tile's own info, which lets the test read the frame labels
    // of its clips.
    auto art = Slam2014ItemRenderer::tileArt(*tile(0)->info(), nullptr);
    auto trophy = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("trophy"));
    ASSERT_TRUE(trophy);
    EXPECT_EQ(trophy->currentLabel(), "wimbledon_female");
    auto background = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("background"));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->currentLabel(), "wimbledon");

    // A second title with another player; a record of another slam counts nothing here.
    storeBest(slam, seedId(slam, "female", 3), 4, 1);
    storeBest("en2014", seedId("en2014", "female", 5), 4, 1);
    EXPECT_EQ(open(slam, "female").titlesCount(), 2);
}

TEST_F(SlamMenu2014Test, TheLaterEditionsOfATournamentShareAPositionPerGender) {
    open("en2019", "female");
    // Waits out the first visit's slide, which could otherwise move the list off tile 5 before
    // Back stores the position.
    stepMs(1100);
    centre(5);
    back();
    settle();
    EXPECT_EQ(current(), "SlamIntro2014");
    EXPECT_EQ(setting("slamEng2015WomenMenuPosition"), 5);

    // Both read the key that en2019 wrote, so they open on 5 and count as visited; the wait is as
    // long as a slide would need, to show that none runs.
    for (const char* slam : {"en2015", "en2017"}) {
        SCOPED_TRACE(slam);
        auto& m = open(slam, "female");
        EXPECT_EQ(m.positionKey(), "slamEng2015WomenMenuPosition");
        EXPECT_EQ(centred(), 5);
        stepMs(1100);
        EXPECT_EQ(centred(), 5) << "no slide";
    }
    // The men's menus and the 2014 edition keep their own.
    struct Own {
        const char* slam;
        const char* gender;
        const char* key;
    };
    for (const Own& o : {Own{"en2019", "male", "slamEng2015MenMenuPosition"},
                         Own{"en2014", "female", "slamEng2014WomenMenuPosition"}}) {
        SCOPED_TRACE(o.slam + std::string(" ") + o.gender);
        auto& m = open(o.slam, o.gender);
        EXPECT_EQ(m.positionKey(), o.key);
        EXPECT_EQ(centred(), 15) << "a first visit";
        EXPECT_EQ(setting(o.key), 0);
    }
}

TEST_F(SlamMenu2014Test, EachTileShowsItsPlayersRatings) {
    open("au2017", "male");
    for (int i : {0, 8, 15}) {
        SCOPED_TRACE(i);
        auto* t = tile(i);
        ASSERT_TRUE(t);
        const auto& info = *t->info();
        auto art = Slam2014ItemRenderer::tileArt(info, nullptr);
        auto stats =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art->getChildByName("stats"));
        ASSERT_TRUE(stats);
        // A missing field gives a marker text, so the comparison fails with a readable message and
        // no null is dereferenced.
        auto text = [&](const char* name) {
            auto tf = std::dynamic_pointer_cast<platform::TextField>(stats->getChildByName(name));
            return tf ? tf->text() : std::string("<none>");
        };
        EXPECT_EQ(text("seed"), std::to_string(16 - i));
        EXPECT_EQ(text("seedLabel"), StringsStore::get("statsSeed"));
        EXPECT_EQ(text("powerLabel"), StringsStore::get("statsPower"));
        EXPECT_EQ(text("style"), StringsStore::get(widgets::PlayerRatings::styleTextId(info.style())));
        for (auto [name, rating] : {std::pair{"speed", info.speed()}, std::pair{"accuracy", info.accuracy()},
                                    std::pair{"power", info.power()}}) {
            auto holder =
                std::dynamic_pointer_cast<platform::DisplayObjectContainer>(stats->getChildByName(name));
            ASSERT_TRUE(holder) << name;
            auto bar = holder->getChildByName("bar");
            ASSERT_TRUE(bar) << name;
            // No rating, no bar: a bar scaled to nothing would stop the tile's drawing.
            EXPECT_EQ(bar->visible(), rating > 0) << name;
            if (rating > 0) {
                // A rating of 0.75 gives 105 of the 140 units, measured in the holder's space
                // because the bar inside it is what gets scaled.
                EXPECT_NEAR(bar->getBounds(holder.get()).width, 140 * rating, 0.5) << name;
            }
        }
        auto name = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("fullName"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), info.player->player->fullName);
    }
}

TEST_F(SlamMenu2014Test, BackStoresTheCentredTileAndShowsTheSlamsIntro) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "Back key" : "back button");
        // Set back to 0 on each pass: otherwise the 4 stored by the first would let the second
        // pass without Back storing anything.
        settings().store(menKey("au2014"), 0);
        open("au2014", "male");
        centre(4);
        if (key)
            back();
        else
            ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "SlamIntro2014");
        EXPECT_EQ(lastShown()->slamId, "au2014");
        EXPECT_EQ(setting(menKey("au2014")), 4);
    }
}

// SQLite's abs() raises an overflow error for the lowest 64-bit integer, so reading a row through
// the view fails. That integer is written as a subtraction because its digits without the sign
// don't fit 64 bits. The trigger passes inserts on to the real table, so a wrong write would get
// through and show at the end as 0 rounds won instead of 3.
TEST_F(SlamMenu2014Test, AnUnreadableRecordIsNeitherShownNorReplaced) {
    const std::string slam = "us2015";
    const std::string id = seedId(slam, "female", 16);
    storeBest(slam, id, 3, 0);
    // The rows stay writable behind a view whose every read fails.
    onLive(
        "progress.db",
        "ALTER TABLE slam RENAME TO slamRows;"
        "CREATE VIEW slam AS SELECT * FROM slamRows WHERE abs(-9223372036854775807 - 1) > 0;"
        "CREATE TRIGGER slamWrite INSTEAD OF INSERT ON slam BEGIN REPLACE INTO slamRows VALUES (NEW.slamId,"
        " NEW.playerId, NEW.roundsWon, NEW.timesWon, NEW.unlocked, NEW.newUnlock); END;");
    settings().store(womenKey(slam), 0);
    open(slam, "female");
    ASSERT_TRUE(tile(0));
    EXPECT_EQ(tile(0)->state(), State::Unlocked) << "shown as without a record";
    ASSERT_TRUE(tap("seed16"));
    settle();
    EXPECT_EQ(current(), "SlamDraw") << "the draw still opens";
    ASSERT_TRUE(lastShown()->seed);
    EXPECT_EQ(lastShown()->seed->seed, 16);

    // The view has to go first, as the table takes its name back; after that the record can be
    // read again.
    onLive("progress.db", "DROP VIEW slam; ALTER TABLE slamRows RENAME TO slam;");
    auto r = record(slam, id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->roundsWon, 3) << "the stored record is kept";
}

TEST_F(SlamMenu2014Test, MissingSeedsAreLeftOutAndTheMenuStillWorks) {
    struct Case {
        const char* what;
        const char* slamId;
        std::string sql;
        std::vector<int> seeds;  // the tiles' seeds, in order
    };
    // Counts down from `from` to `to`, both included, leaving out the seeds in skip: range(15, 1,
    // {3}) gives 14 seeds, 15 to 4 and then 2 and 1.
    auto range = [](int from, int to, std::vector<int> skip) {
        std::vector<int> out;
        for (int s = from; s >= to; --s)
            if (std::find(skip.begin(), skip.end(), s) == skip.end()) out.push_back(s);
        return out;
    };
    const Case cases[] = {
        {"seeds 3 and 16 gone", "au2014",
         "DELETE FROM slams WHERE slamId = 'au2014' AND gender = 'female' AND seed IN (3, 16)",
         range(15, 1, {3})},
        {"seed 5 without a player row", "fr2014",
         "UPDATE slams SET playerId = 'nobodyAtAll' WHERE slamId = 'fr2014' AND gender = 'female' AND seed = "
         "5",
         range(16, 1, {5})},
        {"no seeds at all", "en2014", "DELETE FROM slams WHERE slamId = 'en2014' AND gender = 'female'", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        onLive("players.db", c.sql);
        auto& m = open(c.slamId, "female");
        std::vector<int> shownSeeds;
        for (const auto& t : m.tiles())
            shownSeeds.push_back(t->seed());
        // Gaps close up, so an index is no longer 16 minus the seed: without seed 5, seed 4 is
        // tile 11 instead of 12.
        EXPECT_EQ(shownSeeds, c.seeds);
        EXPECT_EQ(m.pageIndicator()->pageCount(), static_cast<int>(c.seeds.size()));
        EXPECT_EQ(m.pageIndicator()->visible(), !c.seeds.empty());
        stepMs(1200);
        // Holds for the empty menu too, where there is no tile to be centred, and Back still has
        // to lead to the intro.
        EXPECT_EQ(centred(), 0);
        ASSERT_TRUE(tap("backBtn"));
        settle();
        EXPECT_EQ(current(), "SlamIntro2014");
    }
}

}  // namespace
}  // namespace lobwick::menus::test
