/*
 * Plays whole games, sets and matches through the score keeper and compares the scores, statistics
 * and bus events that result. Scoring adds the system to a scripted match, whose helpers award
 * points to the server, the receiver or a named side; p1 is the user and serves the first game.
 * The tests call take() to collect the events logged so far, so that the next look shows just what
 * the following point caused. Strings of 'u' and 'c' stand for games or points won by the user and
 * the computer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/systems/ScoreKeeperSystem.h"
#include "platform/core/Log.h"
#include "support/engine/ScoringTestMatch.h"

namespace lobwick::engine::testing {
namespace {

using ::testing::ElementsAre;

// A match with the score keeper already listening. The defaults are best of three sets, six games
// to a set, an ordinary venue and no crowd.
struct Scoring : ScoringTestMatch {
    explicit Scoring(int sets = 3, int games = 6, std::string venue = "park", bool crowd = false)
        : ScoringTestMatch(sets, games, std::move(venue), crowd) {
        addSystem<ScoreKeeperSystem>(bus, announcements, false);
    }
    // Games in the current set, the user's first. They return to 0-0 when a set ends, so a
    // finished set shows in setsNow.
    std::string gamesNow() {
        return std::to_string(p1().score()->games) + "-" + std::to_string(p2().score()->games);
    }
    std::string setsNow() {
        return std::to_string(p1().score()->sets) + "-" + std::to_string(p2().score()->sets);
    }
};

// Deuce is held as 3-3 points however often it comes back: a lost advantage takes 4-3 to 3-3 and
// not to 4-4. The returns are counted in numDeuces, which stands at 1 when a game begins, so the
// first return is announced as number 2.
TEST(ScoreKeeper, DeuceAdvantageAndTheNumberOfEachReturnToDeuce) {
    Scoring m;
    for (int i = 0; i < 3; ++i) {
        m.serverPoint();
        m.receiverPoint();
    }
    EXPECT_EQ(m.server().score()->points, 3);
    EXPECT_EQ(m.receiver().score()->points, 3);
    EXPECT_EQ(m.count("notifyDeuces 2"), 0);  // the first deuce is not notified
    m.take();
    m.serverPoint();
    // This is the usual course of a point that does not end the game: the new score is announced
    // and the next point prepared and started before the finished one is reported complete.
    EXPECT_THAT(m.take(), ElementsAre("notifyScore 4 3", "preparePoint", "startPoint", "pointComplete",
                                      "scoreChanged"));
    m.receiverPoint();
    EXPECT_THAT(m.take(), ElementsAre("notifyDeuces 2", "notifyScore 3 3", "preparePoint", "startPoint",
                                      "pointComplete", "scoreChanged"));
    m.receiverPoint();
    m.serverPoint();
    EXPECT_EQ(m.count("notifyDeuces 3"), 1);
    EXPECT_EQ(m.gameState->numDeuces, 3);
    // Three points on the way to deuce and one in each of the two rounds after it make 5. Unlike
    // points, this total is not cut back at deuce.
    EXPECT_EQ(m.server().score()->totalPoints, 5);
    EXPECT_EQ(m.receiver().score()->totalPoints, 5);
    m.serverPoint();
    m.serverPoint();
    // Two points in a row from deuce win the game, which clears the points and sets the deuce
    // count back to 1.
    EXPECT_EQ(m.gamesNow(), "1-0");
    EXPECT_EQ(m.gameState->numDeuces, 1);
    EXPECT_EQ(m.p1().score()->points, 0);
    EXPECT_EQ(m.p2().score()->points, 0);
}

// Games in order ('u' user, 'c' computer) and where the set stands afterwards.
struct SetCase {
    const char* name;
    int sets;
    int games;
    const char* venue;
    bool shortSets;
    // Played ahead of the games under test, to bring the match to the set that the case is about.
    const char* before;  // whole sets already played
    const char* play;
    const char* gamesAfter;
    const char* setsAfter;
    bool tieBreak;
};

// A set needs six games and a lead of two, with a tie-break at 6-6 unless it is the deciding set.
// The exceptions are the venue that plays one there too and a match of a single set, which gets
// its tie-break although that set decides. With short sets, more than half of the games is enough:
// 4 of 6 wins, even at 4-3, while 3-3 goes on.
TEST(ScoreKeeper, SetsEndByTheirRulesAndTieBreaksByTheVenue) {
    const SetCase cases[] = {
        {"6-4 wins", 3, 6, "park", false, "", "ucucucucuu", "0-0", "1-0", false},
        {"6-5 does not", 3, 6, "park", false, "", "ucucucucucu", "6-5", "0-0", false},
        {"7-5 wins", 3, 6, "park", false, "", "ucucucucucuu", "0-0", "1-0", false},
        {"6-6 first set: tie-break", 3, 6, "park", false, "", "ucucucucucuc", "6-6", "0-0", true},
        {"6-6 deciding set of 3: none", 3, 6, "park", false, "uuuuuucccccc", "ucucucucucuc", "6-6", "1-1",
         false},
        {"deciding set goes on to 8-6", 3, 6, "park", false, "uuuuuucccccc", "ucucucucucucucuu", "0-0", "2-1",
         false},
        {"deciding set at the tie-break venue", 3, 6, "flushingMeadows", false, "uuuuuucccccc",
         "ucucucucucuc", "6-6", "1-1", true},
        {"6-6 fourth set of 5: tie-break", 5, 6, "park", false, "uuuuuuccccccuuuuuu", "ucucucucucuc", "6-6",
         "2-1", true},
        {"6-6 deciding set of 5: none", 5, 6, "park", false, "uuuuuuccccccuuuuuucccccc", "ucucucucucuc",
         "6-6", "2-2", false},
        {"6-6 one-set match: tie-break", 1, 6, "wimbledon", false, "", "ucucucucucuc", "6-6", "0-0", true},
        {"one-game sets: 1-0", 3, 1, "park", false, "", "u", "0-0", "1-0", false},
        {"short sets 4-0", 3, 6, "park", true, "", "uuuu", "0-0", "1-0", false},
        {"short sets 4-3", 3, 6, "park", true, "", "ucucucu", "0-0", "1-0", false},
        {"short sets 3-3 goes on", 3, 6, "park", true, "", "ucucuc", "3-3", "0-0", false},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scoring m(c.sets, c.games, c.venue);
        // The setting is changed after the system was added, so the system must read it during
        // play and not once at the start.
        m.config->endSetWhenWinMoreThanHalfGames = c.shortSets;
        m.games(c.before);
        m.games(c.play);
        EXPECT_EQ(m.gamesNow(), c.gamesAfter);
        EXPECT_EQ(m.setsNow(), c.setsAfter);
        EXPECT_EQ(m.p1().score()->tieBreak(), c.tieBreak);
        EXPECT_EQ(m.p2().score()->tieBreak(), c.tieBreak);
    }
}

// The pattern is one serve for the first player, then two each in turn. A 7-0 tie-break uses seven
// serves and a 7-1 eight, and the expected string is cut to that length.
TEST(ScoreKeeper, TieBreakServiceOrderEndAndWhoServesTheNextSet) {
    // Servers of each tie-break point: the first serves one, then two each.
    for (const auto& [lead, seven] : {std::pair{"7-0", 7}, std::pair{"7-1", 8}}) {
        SCOPED_TRACE(lead);
        Scoring m;
        m.games("ucucucucucuc");
        ASSERT_TRUE(m.p1().score()->tieBreak());
        const bool firstServerIsUser = m.userServes();
        std::string servers;
        // For 7-1 the computer takes the first point; the user wins the rest in the loop below.
        if (seven == 8) {
            servers += m.userServes() ? 'u' : 'c';
            m.pointTo(false);
        }
        while (m.p1().score()->tieBreak()) {
            // The server is noted before the point is played, because the point itself may pass
            // the serve on.
            servers += m.userServes() ? 'u' : 'c';
            m.pointTo(true);
        }
        const std::string expected = firstServerIsUser ? "uccuuccu" : "cuuccuuc";
        EXPECT_EQ(servers, expected.substr(0, static_cast<std::size_t>(seven)));
        EXPECT_EQ(m.setsNow(), "1-0");
        // The set is recorded as 7-6: the tie-break counts as one game for its winner.
        EXPECT_EQ(m.p1().scoreConfig()->set1, 7);
        EXPECT_EQ(m.p2().scoreConfig()->set1, 6);
        // The first receiver of the tie-break serves the next set.
        EXPECT_EQ(m.userServes(), !firstServerIsUser);
    }
}

// Seven points win with a lead of two. 7-5 ends it, 7-6 and 8-7 do not, and 9-7 does.
TEST(ScoreKeeper, TieBreakIsWonByTwoClearPoints) {
    struct Case {
        const char* points;  // 'u' user, 'c' computer
        bool over;
    };
    const Case cases[] = {{"uuuuuuu", true},
                          {"uuuuuuccccc"
                           "u",
                           true},
                          {"uuuuuucccccc"
                           "u",
                           false},
                          {"uuuuuucccccc"
                           "ucu",
                           false},
                          {"uuuuuucccccc"
                           "ucuu",
                           true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Scoring m;
        m.games("ucucucucucuc");
        // Empties the log of the ordinary scores from the twelve games, since the check below
        // wants the tie-break mark on all the scores it finds.
        m.take();
        for (const char* p = c.points; *p; ++p)
            m.pointTo(*p == 'u');
        EXPECT_EQ(m.p1().score()->tieBreak(), !c.over);
        EXPECT_EQ(m.setsNow(), c.over ? "1-0" : "0-0");
        // Tie-break scores are called as such, the next server's points first.
        for (const auto& e : m.log)
            if (e.rfind("notifyScore", 0) == 0) {
                EXPECT_NE(e.find("tieBreak"), std::string::npos) << e;
            }
    }
}

// Ends change when the number of games in the set is odd. The end of a set brings a change as
// well, even after ten games at 6-4, and the count starts again with the new set.
TEST(ScoreKeeper, EndsChangeAfterOddGamesAndEverySetButNeverInsideATieBreak) {
    Scoring m;
    std::vector<std::string> after;
    for (char c : std::string("ucucucucuu"
                              "ucucucucucuc")) {
        // The log is emptied before each game, so the count tells whether this one game brought
        // the change.
        m.take();
        m.gameTo(c == 'u');
        after.push_back(m.gamesNow() + (m.count("changeEnds") ? " change" : ""));
    }
    EXPECT_THAT(after, ElementsAre("1-0 change", "1-1", "2-1 change", "2-2", "3-2 change", "3-3",
                                   "4-3 change", "4-4", "5-4 change", "0-0 change",  // 6-4 ends the set
                                   "1-0 change", "1-1", "2-1 change", "2-2", "3-2 change", "3-3",
                                   "4-3 change", "4-4", "5-4 change", "5-5", "6-5 change", "6-6"));
    m.take();
    // Six points bring the tie-break to 3-3. Under ordinary tennis rules the ends would change
    // here; this match asks for no change.
    for (int i = 0; i < 6; ++i)
        m.pointTo(i % 2 == 0);
    EXPECT_EQ(m.count("changeEnds"), 0);
}

TEST(ScoreKeeper, AGameAsksForTheScorecardAndAnnouncesTheGame) {
    // The crowd is switched on here, and its sound for the game appears below.
    Scoring m(3, 6, "park", true);
    m.serverPoint();
    m.serverPoint();
    m.serverPoint();
    m.take();
    m.serverPoint();
    // No preparePoint or startPoint is sent after the last point of a game, so the next point does
    // not begin along with the scorecard and the change of ends.
    EXPECT_THAT(m.take(), ElementsAre("overlayGame", "gameComplete 1", "showScorecard", "changeEnds",
                                      "pointComplete", "scoreChanged"));
    EXPECT_THAT(m.audio->toPlay, ElementsAre("Encourage"));
    // The serve passes to the computer as soon as the game is over.
    EXPECT_FALSE(m.userServes());
    EXPECT_EQ(m.p1().scoreConfig()->serviceGames, 1);
    EXPECT_EQ(m.p1().scoreConfig()->set1, 1);
    EXPECT_EQ(m.p2().scoreConfig()->set1, 0);
}

// The winner needs half the sets, rounded down, plus one: 1 of 1, 2 of 3, 3 of 5. The loop plays
// all but the last of these, and five more games and three points lead to match point.
TEST(ScoreKeeper, TheLastPointEndsTheMatchWithoutScorecardOrChangeOfEnds) {
    for (int sets : {1, 3, 5}) {
        SCOPED_TRACE(sets);
        Scoring m(sets, 6, "park", true);
        for (int s = 0; s < sets / 2; ++s)
            m.games("uuuuuu");
        m.games("uuuuu");
        for (int i = 0; i < 3; ++i)
            m.pointTo(true);
        // Match point has been reached but not won, so nothing may have ended yet.
        EXPECT_EQ(m.count("matchComplete"), 0);
        m.take();
        // Earlier games have left their crowd sounds here; without clearing them the last point's
        // sound could not be checked alone.
        m.audio->toPlay.clear();
        m.pointTo(true);
        EXPECT_THAT(m.take(),
                    ElementsAre("overlayGameSetMatch", "matchComplete", "pointComplete", "scoreChanged"));
        EXPECT_THAT(m.audio->toPlay, ElementsAre("MatchOver"));
        EXPECT_EQ(m.setsNow(), std::to_string(sets / 2 + 1) + "-0");
        EXPECT_TRUE(m.p1().score()->won);
        EXPECT_FALSE(m.p2().score()->won);
        EXPECT_TRUE(m.p1().events()->matchWon);
        EXPECT_TRUE(m.p2().events()->matchLost);
        EXPECT_EQ(m.p1().score()->totalGames, 6 * (sets / 2 + 1));
    }
    Scoring m(3);
    // The three pieces join into one string of 22 games: sets of 6-0, 0-6 and 6-4. The columns are
    // written by set number, whoever won the set.
    m.games(
        "uuuuuu"
        "cccccc"
        "ucucucucuu");
    EXPECT_EQ(m.setsNow(), "2-1");
    EXPECT_THAT(
        (std::vector{m.p1().scoreConfig()->set1, m.p1().scoreConfig()->set2, m.p1().scoreConfig()->set3}),
        ElementsAre(6, 0, 6));
    EXPECT_THAT(
        (std::vector{m.p2().scoreConfig()->set1, m.p2().scoreConfig()->set2, m.p2().scoreConfig()->set3}),
        ElementsAre(0, 6, 4));
}

TEST(ScoreKeeper, ServeStatisticsOfEachWayAPointEnds) {
    Scoring m;
    ScoreConfig& serve = *m.p1().scoreConfig();
    ScoreConfig& ret = *m.p2().scoreConfig();
    // While the server is still marked as serving, his winning shot counts as an ace. With the
    // mark off, the same call counts as a winner and leaves the aces alone.
    m.p1().state()->isServing = true;
    m.serverPoint(true);  // an ace
    m.p1().state()->isServing = false;
    m.serverPoint(true);  // a winner after the return
    m.fault();
    m.serverPoint();        // won on the second serve
    m.receiverPoint(true);  // the receiver's winner
    EXPECT_EQ(serve.aces, 1);
    EXPECT_EQ(serve.winners, 1);
    EXPECT_EQ(ret.winners, 1);
    // Four points were played, so there are four first serves, of which the fault makes one miss.
    // The server won two points on his first serve and one on his second; the fourth point was the
    // receiver's.
    EXPECT_EQ(serve.serve1Total, 4);
    EXPECT_EQ(serve.serve1In, 3);
    EXPECT_EQ(serve.serve1Won, 2);
    EXPECT_EQ(serve.serve2Won, 1);
    EXPECT_EQ(m.count("aceHit user computer"), 1);
    EXPECT_EQ(m.count("winnerHit user computer"), 1);
    EXPECT_EQ(m.count("winnerHit computer user"), 1);
    // A let and a toss not struck change nothing and serve again.
    const ScoreConfig before = serve;
    // The values were copied above, while serve is a reference and would show a change.
    m.take();
    m.outcome(&MatchEvents::serveNetCord);
    m.outcome(&MatchEvents::serveNoSwing);
    EXPECT_THAT(m.take(), ElementsAre("preparePoint", "startPoint", "preparePoint", "startPoint"));
    EXPECT_EQ(serve.serve1Total, before.serve1Total);
    // Three points won by the server, before the let and the missing swing and still after them.
    EXPECT_EQ(m.p1().score()->points, 3);
}

// Two faults are one point: the first serve is counted once and not as in, and the second fault
// gives the point away. From 0-40 the game is lost on it, and one break point counts as exposed,
// since the other two were not played.
TEST(ScoreKeeper, DoubleFaultOnBreakPointIsABreakPointLost) {
    Scoring m;
    m.receiverPoint();
    m.receiverPoint();
    m.receiverPoint();  // 0-40
    ScoreConfig& s = *m.p1().scoreConfig();
    const int total = s.serve1Total;
    const int in = s.serve1In;
    m.take();
    m.fault();
    EXPECT_TRUE(m.p1().state()->secondServe);
    // A single fault leaves the score alone and starts the second serve straight away.
    EXPECT_THAT(m.take(), ElementsAre("preparePoint", "startPoint"));
    m.fault();
    EXPECT_EQ(s.doubleFaults, 1);
    EXPECT_EQ(s.serve1Total, total + 1);
    EXPECT_EQ(s.serve1In, in);
    EXPECT_EQ(s.breakpointsExposed, 1);
    EXPECT_EQ(s.breakpointsSaved, 0);
    EXPECT_EQ(m.gamesNow(), "0-1");
    // The mark must be cleared after the double fault, or the next point would begin on a second
    // serve.
    EXPECT_FALSE(m.p1().state()->secondServe);
}

// Break points are counted as they are played. From 0-40 the server saves three in a row, and the
// two points from deuce to the game add none.
TEST(ScoreKeeper, BreakPointsSavedAndNoneInsideATieBreak) {
    Scoring m;
    m.receiverPoint();
    m.receiverPoint();
    m.receiverPoint();  // 0-40: three break points
    m.serverPoint();
    m.serverPoint();
    m.serverPoint();  // each saved, to deuce
    m.serverPoint();
    m.serverPoint();
    EXPECT_EQ(m.p1().scoreConfig()->breakpointsExposed, 3);
    EXPECT_EQ(m.p1().scoreConfig()->breakpointsSaved, 3);
    Scoring t;
    t.games("ucucucucucuc");
    // The serve moves between the players during a tie-break, so the counts of both are added
    // before they are compared.
    const int exposed = t.p1().scoreConfig()->breakpointsExposed + t.p2().scoreConfig()->breakpointsExposed;
    // Points won against the serve would look like break points in an ordinary game; here they
    // leave the sum unchanged.
    for (int i = 0; i < 4; ++i)
        t.receiverPoint();
    EXPECT_EQ(t.p1().scoreConfig()->breakpointsExposed + t.p2().scoreConfig()->breakpointsExposed, exposed);
}

TEST(ScoreKeeper, FastestServeCountsOnlyServesThatStartedAPoint) {
    Scoring m;
    Player& server = *m.p1().state();
    // This serve is the faster one but a fault. The score keeper sets its speed back to 0 without
    // recording it, so the 98.5 that opened the point stands as the fastest.
    server.serveSpeed = 131.2;
    m.fault();
    EXPECT_EQ(server.serveSpeed, 0);
    server.serveSpeed = 98.5;
    m.serverPoint();
    EXPECT_EQ(m.p1().score()->fastestServe, 98.5);
    EXPECT_EQ(server.serveSpeed, 0);
    // A slower serve on a later point must not replace the record.
    server.serveSpeed = 90;
    m.receiverPoint();
    EXPECT_EQ(m.p1().score()->fastestServe, 98.5);
}

// The side turns from one point to the next and stays for the second serve. The last two entries
// show that the turn is made for both players, so the receiver stands right for the serve.
TEST(ScoreKeeper, ServiceSideTurnsAfterEachPointButNotAfterAFault) {
    Scoring m;
    std::vector<int> sides;
    m.serverPoint();
    sides.push_back(m.p1().state()->serviceSide);
    m.fault();
    sides.push_back(m.p1().state()->serviceSide);
    m.receiverPoint();
    sides.push_back(m.p1().state()->serviceSide);
    sides.push_back(m.p2().state()->serviceSide);
    EXPECT_THAT(sides, ElementsAre(1, 1, -1, -1));
}

TEST(ScoreKeeper, NoSetBeyondTheFifthIsWritten) {
    // A match component that was never checked (a saved state, say) with seven sets.
    Scoring m(3);
    // Written straight into the match component after it was built. Four sets would be needed to
    // win, so 3-3 keeps the match open.
    m.match->numberOfSets = 7;
    // The capture must be in place before the games are played, or the message would be missed.
    platform::LogCapture capture;
    m.games(
        "uuuuuu"
        "cccccc"
        "uuuuuu"
        "cccccc"
        "uuuuuu"
        "cccccc");
    // Sets go on being counted after the fifth, and the next game is scored as usual. Just the
    // per-set columns stop: set5 still holds the 6 from the fifth set, and the log carries a
    // message instead.
    EXPECT_EQ(m.setsNow(), "3-3");
    m.gameTo(true);
    EXPECT_EQ(m.p1().score()->games, 1);
    EXPECT_EQ(m.p1().scoreConfig()->set5, 6);
    EXPECT_TRUE(capture.contains("beyond the fifth"));
}

}  // namespace
}  // namespace lobwick::engine::testing
