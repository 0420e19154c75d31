/*
 * Plays finished matches through the club, worldDom and tutorial score handlers and checks what
 * each leaves behind: the flags on its finish component, the best kept in the progress store, the
 * win and loss counters and the achievements reached. Score text and star ratings are checked
 * directly, without a match. Within a test the store, counters and unlocked list carry over from
 * one play to the next, so the order of plays is part of what is tested.
 */
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/postMatch/PostTutorialScoreHandler.h"
#include "data/postMatch/PostWorldDomScoreHandler.h"

#include "data/postMatch/PostMatchFixture.h"

#include <fstream>

namespace lobwick::data::test {
namespace {

using engine::FinishClub;
using engine::FinishWorldDom;

// A set at 0-0 is skipped wherever it stands, not just at the end: 6-4, 0-0, 6-1 gives "6-4 6-1"
// with a single space. No sets at all give an empty text.
TEST(FormatScoreTest, SetsUserFirstWithoutUnplayedSets) {
    struct Case {
        std::vector<std::pair<int, int>> sets;
        const char* text;
    } cases[] = {
        {{{6, 4}, {3, 6}, {7, 5}}, "6-4 3-6 7-5"},
        {{{6, 0}}, "6-0"},
        {{{0, 6}, {0, 6}}, "0-6 0-6"},
        {{{6, 4}, {0, 0}, {6, 1}}, "6-4 6-1"},  // a set without a game is left out
        {{}, ""},
    };
    for (const auto& c : cases) {
        auto r = result(c.sets);
        EXPECT_EQ(PostMatchScoreHandlerBase::formatScore(r.you, r.them), c.text);
    }
}

class ClubHandlerTest : public PostMatchTest {
  protected:
    // Plays club1 with a fresh finish component and returns it.
    FinishClub playClub(std::vector<std::pair<int, int>> sets, const char* id = "club1") {
        // The handler writes its outcome into this shared component. A new one for each play means
        // the returned copy holds no flags from an earlier match, while the store behind sm does
        // remember earlier bests.
        auto finish = std::make_shared<FinishClub>();
        PostClubScoreHandler h(sm, finish);
        // A single set is played as a one-set match, anything else as a three-set one, so two sets
        // stand for a straight-sets result.
        auto c = match(id, "club", sets.size() == 1 ? 1 : 3);
        play(h, c, result(sets));
        return *finish;
    }
    std::optional<BestScoreClub> best(const char* id = "club1") { return sm.progressStore->retrieveClub(id); }
};

// The rows run in order against one store, each judged against the best left by those before it.
// After 6-3 (difference 3, 9 games), 7-4 has the same difference in 11 games and loses the tie,
// while 6-2 wins with difference 4.
TEST_F(ClubHandlerTest, BestByGameDifferenceThenFewerGames) {
    struct Step {
        std::vector<std::pair<int, int>> sets;
        bool isBest, won;
        int difference, count;  // the stored best afterwards
        const char* text;
    } steps[] = {
        {{{3, 6}}, true, false, -3, 9, "3-6"},   // the first result is the best, even a loss
        {{{4, 6}}, true, false, -2, 10, "4-6"},  // a smaller defeat replaces it
        {{{6, 3}}, true, true, 3, 9, "6-3"},
        {{{6, 3}}, false, true, 3, 9, "6-3"},  // equal difference and count: the stored one stays
        {{{7, 4}}, false, true, 3, 9, "6-3"},  // equal difference in more games
        {{{6, 2}}, true, true, 4, 8, "6-2"},
        {{{5, 7}}, false, false, 4, 8, "6-2"},
    };
    for (const auto& s : steps) {
        auto f = playClub(s.sets);
        SCOPED_TRACE(s.text);
        EXPECT_EQ(f.isBest, s.isBest);
        EXPECT_EQ(f.won, s.won);
        auto b = best();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->gameDifference, s.difference);
        EXPECT_EQ(b->gameCount, s.count);
        EXPECT_EQ(b->scoreText, s.text);
    }
    // The counters move for each match, new best or not: 6-3 twice, 7-4 and 6-2 are the four wins,
    // and 3-6, 4-6 and 5-7 the three losses.
    EXPECT_EQ(setting(Id::matchesWon), 4);
    EXPECT_EQ(setting(Id::matchesLost), 3);
}

TEST_F(ClubHandlerTest, WinByGamesButCountersBySets) {
    auto f = playClub({{6, 7}, {7, 0}, {0, 5}});  // 1-2 in sets, 13-12 in games
    EXPECT_TRUE(f.won);
    EXPECT_EQ(setting(Id::matchesLost), 1);
    EXPECT_EQ(setting(Id::matchesWon), 0);
}

TEST_F(ClubHandlerTest, AnUnreadableBestIsNotTakenForNone) {
    playClub({{6, 2}});
    // Damage progress.db: the read fails, so nothing may be written over it.
    auto file = dir / "progress.db";
    writeBytes(file, std::string(4096, 'x'));
    auto f = playClub({{6, 4}});
    // Were the failed read taken for an empty store, this would be true, since a first result is a
    // best.
    EXPECT_FALSE(f.isBest);
    EXPECT_TRUE(f.won);  // the card still shows this match's result
    EXPECT_EQ(readBytes(file), std::string(4096, 'x'));
    EXPECT_FALSE(reports().empty());
}

TEST_F(ClubHandlerTest, TennisClubOnceEveryClubMatchHasAWonBest) {
    playClub({{6, 4}}, "club1");
    EXPECT_TRUE(reached().empty());
    playClub({{2, 6}}, "club2");  // a lost best never counts
    EXPECT_TRUE(reached().empty());
    // Difference 1 beats the stored -4, so club2's best turns into a won one and completes the
    // list.
    playClub({{6, 5}}, "club2");
    EXPECT_EQ(reached(), std::vector<std::string>{"tennisClub"});
    playClub({{6, 5}}, "club2");  // not a new best: nothing
    EXPECT_EQ(reached().size(), 1u);
}

// A won best is stored here, yet a walk over no matches must not count as every match being won.
TEST_F(ClubHandlerTest, NoClubListAwardsNothing) {
    // Without a players database the walk has no list at all.
    std::filesystem::remove(package / "players.db");
    sm.playersStore = std::make_unique<PlayersStore>(sm.settingsStore.get(), dir / "nowhere");
    playClub({{6, 4}}, "club1");
    EXPECT_TRUE(reached().empty());
}

TEST_F(PostMatchTest, CommonAchievementsByExactGames) {
    struct Case {
        // The length the match is set up for, not the sets played: two 6-0 sets give dblBagel in a
        // three-set match but nothing in a five-set one.
        int sets;
        std::vector<std::pair<int, int>> games;
        bool allFirstServes;
        std::vector<std::string> expected;
    } cases[] = {
        {1, {{6, 0}}, true, {"bagel", "firstServe"}},
        {1, {{6, 1}}, false, {"breadstick"}},
        {1, {{7, 5}}, false, {}},
        {1, {{4, 0}}, false, {}},  // a short set
        {3, {{6, 0}, {6, 0}}, false, {"dblBagel"}},
        {3, {{6, 0}, {6, 1}}, false, {}},
        {5, {{6, 0}, {6, 0}, {6, 0}}, false, {"trpBagel"}},
        {5, {{6, 0}, {6, 0}}, false, {}},
    };
    for (const auto& c : cases) {
        // Unlocks pile up across plays, so each row starts from an empty list.
        playGames.unlocked.clear();
        PostClubScoreHandler h(sm, std::make_shared<FinishClub>());
        auto r = result(c.games);
        if (c.allFirstServes) r.you.serve1In = r.you.serve1Total;
        play(h, match("club9", "club", c.sets), r);
        EXPECT_EQ(reached(), c.expected) << c.sets << " sets";
    }
}

class WorldDomHandlerTest : public PostMatchTest {
  protected:
    FinishWorldDom playWd(std::vector<std::pair<int, int>> sets, const char* id = "wd1") {
        auto finish = std::make_shared<FinishWorldDom>();
        PostWorldDomScoreHandler h(sm, finish);
        auto c = match(id, "worldDom", sets.size() == 1 ? 1 : 3);
        play(h, c, result(sets));
        return *finish;
    }
};

// In these rows a win without losing a game earns three stars, one without losing a set two, one
// with a set dropped one, and a defeat none.
TEST_F(WorldDomHandlerTest, StarsOfAResult) {
    struct Case {
        std::vector<std::pair<int, int>> sets;
        int stars;
    } cases[] = {
        {{{6, 0}}, 3},
        {{{6, 4}}, 2},
        {{{7, 6}}, 2},
        {{{4, 6}}, 0},
        {{{6, 0}, {6, 0}}, 3},
        {{{6, 3}, {6, 4}}, 2},
        {{{4, 6}, {6, 3}, {6, 2}}, 1},
    };
    for (const auto& c : cases) {
        auto r = result(c.sets);
        EXPECT_EQ(PostWorldDomScoreHandler::stars(r.youScore, r.themScore), c.stars);
    }
}

TEST_F(WorldDomHandlerTest, BestBySetsThenGamesThenFewerGames) {
    auto first = playWd({{6, 3}, {6, 4}});
    EXPECT_TRUE(first.isBest);
    EXPECT_TRUE(first.isDominated);
    EXPECT_EQ(first.isStars, 2);
    EXPECT_FALSE(first.wasDominated);
    EXPECT_EQ(first.wasStars, 0);

    // The was fields describe the best stored before this match, the is fields this match alone,
    // so a defeat shows no stars beside the two already held.
    auto lost = playWd({{3, 6}, {4, 6}});
    EXPECT_TRUE(lost.wasDominated);
    EXPECT_EQ(lost.wasStars, 2);
    EXPECT_FALSE(lost.isBest);
    EXPECT_FALSE(lost.isDominated);
    EXPECT_EQ(lost.isStars, 0);

    auto same = playWd({{6, 3}, {6, 4}});
    EXPECT_FALSE(same.isBest);  // full equality keeps the stored one
    auto wider = playWd({{6, 2}, {6, 4}});
    EXPECT_TRUE(wider.isBest);
    // Games are 12-6 here, exactly as in the stored 6-2 6-4, so difference 6 and count 18 tie and
    // only the set difference decides.
    auto threeSets = playWd({{6, 0}, {0, 6}, {6, 0}});  // set difference 1 ranks below 2
    EXPECT_FALSE(threeSets.isBest);
    EXPECT_TRUE(threeSets.isDominated);
    EXPECT_EQ(threeSets.isStars, 1);
    auto b = sm.progressStore->retrieveWorldDom("wd1");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->scoreText, "6-2 6-4");
    EXPECT_EQ(b->setCount, 2);
    EXPECT_EQ(b->setDifference, 2);
    EXPECT_EQ(b->gameDifference, 6);
    EXPECT_EQ(b->gameCount, 18);
    EXPECT_TRUE(b->won);
    EXPECT_EQ(b->stars, 2);
}

TEST_F(WorldDomHandlerTest, DominateAndTriStarAfterEveryImprovingWinOfACompleteTour) {
    playWd({{6, 4}}, "wd1");
    EXPECT_TRUE(reached().empty());
    playWd({{6, 0}}, "wd2");  // the tour is complete, with wd1 at two stars
    EXPECT_EQ(reached(), (std::vector<std::string>{"bagel", "dominate"}));
    playGames.unlocked.clear();
    playWd({{6, 4}}, "wd1");  // not a new best: nothing
    EXPECT_TRUE(reached().empty());
    // This lifts wd1 to three stars, matching wd2, which adds triStar; dominate is sent again
    // because an improving win repeats the check of the whole tour.
    playWd({{6, 0}}, "wd1");
    EXPECT_EQ(reached(), (std::vector<std::string>{"bagel", "dominate", "triStar"}));
}

TEST_F(WorldDomHandlerTest, AnUnreadableBestWritesNothingAndShowsThisResult) {
    playWd({{6, 4}});
    writeBytes(dir / "progress.db", std::string(4096, 'x'));
    // 6-0 would beat the stored 6-4, so isBest stays false only because the old best can't be
    // read.
    auto f = playWd({{6, 0}});
    EXPECT_FALSE(f.isBest);
    EXPECT_TRUE(f.isDominated);
    EXPECT_EQ(f.isStars, 3);
    EXPECT_EQ(readBytes(dir / "progress.db"), std::string(4096, 'x'));
}

TEST_F(PostMatchTest, TutorialCountsNothing) {
    auto finish = std::make_shared<engine::FinishTutorial>();
    PostTutorialScoreHandler h(sm, finish);
    auto r = result({{6, 0}});
    // With every first serve in, this 6-0 would earn bagel and firstServe in a club match.
    r.you.serve1In = r.you.serve1Total;
    play(h, match("tutorial", "tutorial"), r);
    EXPECT_TRUE(finish->won);
    EXPECT_EQ(setting(Id::matchesWon), 0);
    EXPECT_EQ(setting(Id::matchesLost), 0);
    EXPECT_TRUE(reached().empty());
    // The same finish component is used again, so the handler has to overwrite the earlier true.
    play(h, match("tutorial", "tutorial", 3), result({{6, 7}, {6, 0}, {0, 6}}));  // 12-13 in games
    EXPECT_FALSE(finish->won);
}

}  // namespace
}  // namespace lobwick::data::test
