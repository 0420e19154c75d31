/*
 * Pins the plain records that describe a match: their defaults, the order of their constructor
 * arguments and the values they derive. The configuration, profile, racquet and venue tests read
 * fields straight back. The score tests go further, covering the serve arithmetic, the text shown
 * for a points value and what a reset clears or keeps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "engine/vo/VenueConfig.h"

namespace lobwick::engine {
namespace {

TEST(MatchConfig, NewRecordHasTheDocumentedDefaults) {
    MatchConfig c;
    EXPECT_EQ(c.numberOfGames(), 6);
    EXPECT_EQ(c.numberOfSets(), 0);
    EXPECT_EQ(c.gameLevel, 0);
    EXPECT_EQ(c.celebrationLevel, 1);
    EXPECT_EQ(c.initialVolume, 1);
    EXPECT_EQ(c.userControlMethod, 1);
    EXPECT_FALSE(c.pracometer);
    EXPECT_FALSE(c.isChampionship);
    EXPECT_FALSE(c.endSetWhenWinMoreThanHalfGames);
    EXPECT_FALSE(c.isReplay);
    // The links to other objects start null, so code that receives a new record must fill them in
    // before following them.
    EXPECT_FALSE(c.venue || c.player || c.opponent || c.playerRacquet() || c.opponentRacquet);
    EXPECT_FALSE(c.postMatchScoreHandler || c.finishSystem || c.finishComponent || c.forfeitScorecard);
}

TEST(MatchConfig, SizePropertiesKeepWhatIsSet) {
    MatchConfig c;
    c.setNumberOfSets(3);
    c.setNumberOfGames(4);
    auto r = std::make_shared<Racquet>();
    c.setPlayerRacquet(r);
    EXPECT_EQ(c.numberOfSets(), 3);
    EXPECT_EQ(c.numberOfGames(), 4);
    // Compares pointers, so the record must hand back the same racquet and not an equal copy.
    EXPECT_EQ(c.playerRacquet(), r);
}

TEST(PlayerConfig, NewProfileIsEmptyWithUnsetNumbers) {
    PlayerConfig p;
    EXPECT_FALSE(p.userControlled || p.female || p.leftHanded || p.twoHandedBackhand);
    EXPECT_TRUE(p.id.empty() && p.grunt.empty() && p.hairStyle.empty());
    // The two accuracies and the kit colour start at zero, unlike the speeds, times and
    // probabilities below, which start as NaN.
    EXPECT_EQ(p.accuracy, 0);
    EXPECT_EQ(p.timingAccuracy, 0);
    EXPECT_EQ(p.kitColour, 0u);
    // NaN marks a number nobody has set, which zero could not do. It compares unequal even to
    // itself, so the check needs isnan and not EXPECT_EQ.
    for (double v : {p.runSpeed, p.serveSpeed, p.smashSpeed, p.forehandSpeed, p.backhandSpeed,
                     p.followThroughTime, p.reactionTime, p.netApproachProbability, p.shotPlacement})
        EXPECT_TRUE(std::isnan(v));
}

TEST(Racquet, DefaultsAndConstructorArgumentsInOrder) {
    Racquet d;
    EXPECT_EQ(d.highlightColour, 0xFF0000u);
    EXPECT_EQ(d.lowlightColour, 0x9A1A1Au);
    EXPECT_DOUBLE_EQ(d.serveOptimalReach, 0.05);
    EXPECT_EQ(d.optimalReach, 1);
    EXPECT_EQ(d.maximumReach, 3);
    EXPECT_EQ(d.optimalWindow, 4);
    EXPECT_EQ(d.maximumWindow, 16);
    EXPECT_EQ(d.powerFactor, 1);
    EXPECT_EQ(d.accuracyFactor, 1);
    EXPECT_EQ(d.level, 0);

    // The numbers all differ, so two swapped arguments of the constructor would fail a check
    // below.
    Racquet r("pro", "nameKey", "descKey", 1, 2, 0.1, 1.5, 3.5, 5, 17, 1.2, 0.9, 7, 7.5, 3);
    EXPECT_EQ(r.id, "pro");
    EXPECT_EQ(r.name, "nameKey");
    EXPECT_EQ(r.description, "descKey");
    EXPECT_EQ(r.highlightColour, 1u);
    EXPECT_EQ(r.lowlightColour, 2u);
    EXPECT_DOUBLE_EQ(r.serveOptimalReach, 0.1);
    EXPECT_DOUBLE_EQ(r.optimalReach, 1.5);
    EXPECT_DOUBLE_EQ(r.maximumReach, 3.5);
    EXPECT_DOUBLE_EQ(r.optimalWindow, 5);
    EXPECT_DOUBLE_EQ(r.maximumWindow, 17);
    EXPECT_DOUBLE_EQ(r.powerFactor, 1.2);
    EXPECT_DOUBLE_EQ(r.accuracyFactor, 0.9);
    EXPECT_DOUBLE_EQ(r.displayPower, 7);
    EXPECT_DOUBLE_EQ(r.displayAccuracy, 7.5);
    EXPECT_EQ(r.level, 3);
    // The constructor takes text keys only; the localised texts stay empty until something else
    // fills them.
    EXPECT_TRUE(r.nameLocalised.empty() && r.descriptionLocalised.empty());
}

TEST(VenueConfig, ConstructorArgumentsInOrder) {
    VenueConfig v("park", "Hard", "Park1", "Park2", true, true, false, {"Birds"});
    EXPECT_EQ(v.id, "park");
    EXPECT_EQ(v.surface, "Hard");
    EXPECT_EQ(v.display1, "Park1");
    EXPECT_EQ(v.display2, "Park2");
    EXPECT_TRUE(v.crowd);
    EXPECT_TRUE(v.umpire);
    EXPECT_FALSE(v.french);
    EXPECT_EQ(v.ambientSounds, std::vector<std::string>{"Birds"});
    VenueConfig d;
    EXPECT_FALSE(d.crowd || d.umpire || d.french);
    EXPECT_TRUE(d.ambientSounds.empty());
}

// With 40 serves and 30 first serves in, 10 points go to a second serve. First serves lose 30 - 20
// = 10 and second serves 10 - 5 = 5, so 25 won and 15 lost add up to the 40 again. Break points
// lost are 7 - 4 = 3.
TEST(ScoreConfig, DerivedValues) {
    ScoreConfig s;
    s.serve1Total = 40;
    s.serve1In = 30;
    s.serve1Won = 20;
    s.serve2Won = 5;
    s.breakpointsExposed = 7;
    s.breakpointsSaved = 4;
    EXPECT_EQ(s.serve1Lost(), 10);
    EXPECT_EQ(s.serve2Lost(), 5);
    EXPECT_EQ(s.serveWon(), 25);
    EXPECT_EQ(s.serveLost(), 15);
    EXPECT_EQ(s.breakpointsLost(), 3);
}

// The same count reads differently by mode: 4 points show as Ad in a game but as 4 in a tie-break,
// where the plain number is used.
TEST(Score, PointsNameInAGameAndInATieBreak) {
    struct Case {
        int points;
        bool tieBreak;
        const char* shown;
    };
    const Case cases[] = {
        {0, false, "0"}, {1, false, "15"}, {2, false, "30"}, {3, false, "40"}, {4, false, "Ad"},
        {0, true, "0"},  {4, true, "4"},   {7, true, "7"},   {12, true, "12"},
    };
    for (const Case& c : cases) {
        Score s;
        s.points = c.points;
        s.setTieBreak(c.tieBreak);
        EXPECT_EQ(s.pointsName(), c.shown) << c.points << (c.tieBreak ? " tie-break" : "");
    }
}

// The names of an ordinary game cover 0 to 4, so 5 and -1 are the nearest values outside on either
// side.
TEST(Score, OutOfRangePointsShowTheNumberInsteadOfReadingPastTheTable) {
    Score s;
    s.points = 5;
    EXPECT_EQ(s.pointsName(), "5");
    s.points = -1;
    EXPECT_EQ(s.pointsName(), "-1");
}

// A reset clears points, games, sets, the tie-break flag and the fastest serve. The running totals
// and the won flag survive it, so code that needs a wholly new score must construct one.
TEST(Score, ResetKeepsMatchTotalsAndTheResult) {
    Score s;
    s.incrementPoints();
    s.incrementPoints();
    s.incrementGames();
    s.sets = 1;
    s.setTieBreak(true);
    s.fastestServe = 120;
    s.won = true;
    // One increment raises both the current count and the match total, which is how the totals can
    // outlive the reset.
    EXPECT_EQ(s.points, 2);
    EXPECT_EQ(s.totalPoints, 2);
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.totalGames, 1);

    s.reset();
    EXPECT_EQ(s.points, 0);
    EXPECT_EQ(s.games, 0);
    EXPECT_EQ(s.sets, 0);
    EXPECT_FALSE(s.tieBreak());
    EXPECT_EQ(s.fastestServe, 0);
    EXPECT_TRUE(s.won);
    EXPECT_EQ(s.totalPoints, 2);
    EXPECT_EQ(s.totalGames, 1);
}

// Both minimums are pinned with isTenPointGame false. In an ordinary game, 3 is the points value
// that pointsName shows as 40.
TEST(Score, ScoringThresholds) {
    EXPECT_FALSE(Score::isTenPointGame);
    EXPECT_EQ(Score::minPointsToWin(), 3);
    EXPECT_EQ(Score::minPointsToNeedClear(), 6);
}

}  // namespace
}  // namespace lobwick::engine
