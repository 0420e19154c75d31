/*
 * Runs the post-match score handlers for daily, friend and slam matches against real stores and
 * checks what one finished result leaves behind. Each fixture prepares its kind of match (a stored
 * day, a stored challenge, a draw of 16 seeds), passes a scripted result to the handler and then
 * reads the stores, the counters, the unlocked achievements and, for friends, the requests the
 * stub server saw. The finish object is shared with the handler, so tests read it after the result
 * is stored. Tests on repeated results save a match under a play id first and give the handler the
 * same id.
 */
#include "data/postMatch/PostDailyChallengeScoreHandler.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "data/postMatch/PostSlamScoreHandler.h"

#include "data/db/Database.h"
#include "data/postMatch/MatchResult.h"
#include "data/postMatch/PostMatchFixture.h"
#include "data/services/QuickServiceFixture.h"
#include "data/vo/QuickChallengePlayer.h"

#include <nlohmann/json.hpp>

namespace lobwick::data::test {
namespace {

constexpr double kDay = 86400;

// The saved match of play `playId`, which the first write of its result marks finished.
void savePlay(StoreManager& sm, const std::string& matchId, const std::string& playId) {
    CurrentMatchData d;
    d.matchId = matchId;
    d.matchGameMode = "daily";
    d.matchEngineState = "{}";
    d.matchPlayId = playId;
    // A fatal assertion returns only from this helper, so the calling test still runs its next
    // lines and reports their failures too.
    ASSERT_TRUE(sm.currentMatchStore->storeMatch(d));
}

// Packs the scores that play() passes one by one into the form completeFinished() takes, so a
// repeated completion carries exactly the result of the first one.
MatchResult asResult(const Result& r) {
    return MatchResult{1, r.you, r.them, r.youScore, r.themScore};
}

// Works on rows inserted straight into the daily table. A test uses one id for storeDay() and
// playDaily(), so that the result lands on the stored row.
class DailyHandlerTest : public PostMatchTest {
  protected:
    // A stored daily match starting `daysAgo` days before the clock's start.
    void storeDay(int id, double daysAgo, bool played) {
        auto st = sm.dailyStore->connection->prepare(
            "INSERT INTO matches (id, startTimeInt, played) VALUES (:id, :start, :played)");
        // The start is whole seconds before the fixed clock: daysAgo 2 gives kStartSeconds -
        // 172800. Zero gives the same second that today() uses.
        st.bind(":id", id).bind(":start", static_cast<std::int64_t>(kStartSeconds - daysAgo * kDay));
        st.bind(":played", played);
        st.run();
    }
    // The config starts at the clock's start, the same moment as a row from storeDay(id, 0, ...),
    // so the config and the row describe the same day.
    DailyMatchConfig today(int id) {
        DailyMatchConfig d;
        d.startTime = Date::fromSeconds(kStartSeconds);
        d.match = std::make_shared<engine::MatchConfig>(match(std::to_string(id), "daily"));
        return d;
    }
    // Plays one result through a handler of its own and returns a copy of the finish object it
    // filled. One pair makes a one-set match, more pairs a three-set match. The points are 30 to
    // 20 whoever wins, so a lost set such as 4-6 still has more points for the user.
    engine::FinishDailyChallenge playDaily(int id, std::vector<std::pair<int, int>> sets) {
        auto finish = std::make_shared<engine::FinishDailyChallenge>();
        PostDailyChallengeScoreHandler h(sm, finish, today(id));
        auto c = match(std::to_string(id), "daily", sets.size() == 1 ? 1 : 3);
        play(h, c, result(sets, 30, 20));
        return *finish;
    }
};

// makeStats() is called without a handler or a stored row, so this checks the conversion alone.
// The texts follow the sets in the result and not the match's set count: match() is left at one
// set here, yet 6-3, 6-2 gives "6,6" and "3,2".
TEST_F(DailyHandlerTest, ScoreTextsOneNumberPerSetPlayed) {
    struct Case {
        std::vector<std::pair<int, int>> sets;
        const char* you;
        const char* them;
    } cases[] = {
        {{{6, 4}}, "6", "4"},
        {{{6, 3}, {6, 2}}, "6,6", "3,2"},
        {{{6, 3}, {4, 6}, {6, 2}}, "6,4,6", "3,6,2"},
    };
    engine::FinishDailyChallenge finish;
    for (const auto& c : cases) {
        auto r = result(c.sets, 40, 30);
        auto s = PostDailyChallengeScoreHandler::makeStats(match("7", "daily"), r.you, r.them, r.youScore,
                                                           r.themScore, finish);
        EXPECT_EQ(s.playerScore, c.you);
        EXPECT_EQ(s.opponentScore, c.them);
        EXPECT_EQ(s.id, "7");
        EXPECT_EQ(s.playerPoints, 40);
        // A NaN is unequal even to itself, so an equality check could not find it.
        EXPECT_TRUE(std::isnan(s.latitude));
    }
}

// A 6-4 set must come back as score lists of one element, one set and the game totals 6 and 4. The
// win is counted in the settings, and the row waits as not submitted.
TEST_F(DailyHandlerTest, StoresTheResultAndCountsBySets) {
    storeDay(7, 0, false);
    auto f = playDaily(7, {{6, 4}});
    EXPECT_TRUE(f.won);
    auto stored = sm.dailyStore->retrieveMatch("7");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->played);
    EXPECT_EQ(stored->playerScore, (std::vector<int>{6}));
    EXPECT_EQ(stored->opponentScore, (std::vector<int>{4}));
    EXPECT_EQ(stored->playerSets, 1);
    EXPECT_EQ(stored->playerGames, 6);
    EXPECT_EQ(stored->opponentGames, 4);
    EXPECT_EQ(setting(Id::matchesWon), 1);
    ASSERT_EQ(sm.dailyStore->retrieveNotSubmitted().size(), 1u);
}

// The saved match is what stops a double count. The first handler's write puts the result on the
// saved match of that play; a second handler with the same play id finds it there and adds
// nothing, so matchesWon stays 1. A new play id on the same day starts without a result and counts
// again, giving 2.
TEST_F(DailyHandlerTest, AResultCompletedAgainUnderItsPlayIsRecordedOnce) {
    storeDay(7, 0, false);
    // The saved match must exist before the handler writes, since the mark for a finished play is
    // put on it.
    savePlay(sm, "7", "play-7");
    auto c = match("7", "daily");
    auto r = result({{6, 4}}, 30, 20);
    PostDailyChallengeScoreHandler first(sm, std::make_shared<engine::FinishDailyChallenge>(), today(7));
    first.setPlayId("play-7");
    play(first, c, r);
    ASSERT_TRUE(sm.currentMatchStore->retrieve()->matchResult) << "marked finished with the counters";
    // A start after a kill rebuilds the handler and completes the same play.
    PostDailyChallengeScoreHandler again(sm, std::make_shared<engine::FinishDailyChallenge>(), today(7));
    again.setPlayId("play-7");
    // Goes through completeFinished() and not storeScore(), with a handler that shares nothing
    // with the first except the stores and the play id.
    again.completeFinished(c, asResult(r));
    EXPECT_EQ(setting(Id::matchesWon), 1);
    EXPECT_EQ(sm.dailyStore->retrieveNotSubmitted().size(), 1u) << "stored once";
    // Another play of the same day is another result.
    savePlay(sm, "7", "play-7b");
    PostDailyChallengeScoreHandler other(sm, std::make_shared<engine::FinishDailyChallenge>(), today(7));
    other.setPlayId("play-7b");
    play(other, c, r);
    EXPECT_EQ(setting(Id::matchesWon), 2);
}

// Today is always lost 4-6, so the streak depends on days played, not on days won. The cases
// without a streak expect no achievement at all, which also shows that a 4-6 result unlocks
// nothing by itself.
TEST_F(DailyHandlerTest, ThreeDaysInARow) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, bool>> earlier;  // days ago, played
        bool reached;
    } cases[] = {
        {"today and the two days before, all played", {{1, true}, {2, true}}, true},
        {"only two days stored", {{1, true}}, false},
        {"the day before yesterday not played", {{1, true}, {2, false}}, false},
        {"three days ago does not count", {{1, true}, {3, true}}, false},
    };
    // Today's ids count up from 100 and the earlier days' from 1001, so no two rows of this test
    // share an id.
    int id = 100, other = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Days and unlocks of the previous case would otherwise count towards this one, for
        // example completing a streak that the case leaves open.
        sm.dailyStore->connection->exec("DELETE FROM matches");
        playGames.unlocked.clear();
        storeDay(id, 0, false);
        for (auto [ago, played] : c.earlier)
            storeDay(++other, ago, played);
        playDaily(id++, {{4, 6}});
        EXPECT_EQ(!reached().empty(), c.reached);
    }
}

// Uploads finish only while settle() runs, so a test can look at the store between play() and
// settle() to see what was written before the server answered.
class FriendHandlerTest : public PostMatchTest {
  protected:
    void settle() { ASSERT_TRUE(QuickWorld::settle(*sm.quickService)); }

    // Must stay above world, which takes this server's address when it is constructed; members are
    // built in the order they are declared.
    QuickServerStub server;
    QuickWorld world{server.url()};

    // Builds a score from the view of the one who played it: own sets, games and points first,
    // then those of the opponent on court. A friend's score therefore has the friend's numbers
    // first, not the user's.
    static std::shared_ptr<QuickChallengeScore> score(int youSets, int youGames, int youPoints, int themSets,
                                                      int themGames, int themPoints) {
        auto s = std::make_shared<QuickChallengeScore>();
        s->player = std::make_shared<QuickChallengeSingleScore>(
            QuickChallengeSingleScore{youSets, youGames, youPoints});
        s->opponent = std::make_shared<QuickChallengeSingleScore>(
            QuickChallengeSingleScore{themSets, themGames, themPoints});
        return s;
    }
    // Without a friend's score the user is the first to play; with it the friend has won 6-3 and
    // the user's result completes the challenge. The score is set before the challenge is stored,
    // so the row has it as well. Callers use the returned object's id to find the row again.
    std::shared_ptr<QuickChallenge> storedChallenge(bool friendPlayed) {
        auto c = std::make_shared<QuickChallenge>();
        c->venue = "park";
        c->numberOfSets = 1;
        c->you = std::make_shared<QuickChallengePlayer>();
        c->friend_ = std::make_shared<QuickChallengePlayer>();
        if (friendPlayed) {
            c->friend_->status = "played";
            c->friend_->score = score(1, 6, 30, 0, 3, 20);
        }
        sm.quickStore->storeNewChallenge(*c);
        return c;
    }
};

// A win beats a defeat whatever the margin. Between two wins or two defeats the game difference
// decides: 6-4 (2) loses to 6-2 (4). On an equal difference fewer games win for winners, 6-3 (9
// games) over 7-4 (11), but more games win for losers, 5-7 (12) over 4-6 (10). With equal games
// the points decide, 31 against 30 here.
TEST_F(FriendHandlerTest, JudgingTable) {
    using H = PostFriendChallengeScoreHandler;
    struct Case {
        const char* what;
        std::shared_ptr<QuickChallengeScore> you, other;
        int result;
    } cases[] = {
        {"both won alike", score(1, 6, 30, 0, 3, 20), score(1, 6, 30, 0, 3, 20), H::resultDraw},
        {"equal difference, fewer games wins", score(1, 6, 30, 0, 3, 20), score(1, 7, 30, 0, 4, 20),
         H::resultWin},
        {"smaller difference loses", score(1, 6, 30, 0, 4, 20), score(1, 6, 30, 0, 2, 20), H::resultLose},
        {"both lost: the longer defeat wins", score(0, 5, 20, 1, 7, 30), score(0, 4, 20, 1, 6, 30),
         H::resultWin},
        {"both lost: a wider defeat loses", score(0, 2, 20, 1, 6, 30), score(0, 4, 20, 1, 6, 30),
         H::resultLose},
        {"won against lost", score(1, 7, 30, 0, 6, 29), score(0, 0, 0, 1, 6, 24), H::resultWin},
        {"lost against won", score(0, 0, 0, 1, 6, 24), score(1, 7, 30, 0, 6, 29), H::resultLose},
        {"points decide", score(1, 6, 31, 0, 3, 20), score(1, 6, 30, 0, 3, 20), H::resultWin},
        {"friend's score missing", score(1, 6, 30, 0, 3, 20), nullptr, H::resultWin},
    };
    // The last case passes a null pointer for the friend's score, which must count as a win and
    // not be read.
    for (const auto& c : cases)
        EXPECT_EQ(H::calculateChallengeResult(c.you.get(), c.other.get()), c.result) << c.what;
}

// Follows one upload in two stages. Right after play() the challenge is stored and marked for
// sending; after settle() the server's id has reached both the handler's object and the row, and
// the mark is gone.
TEST_F(FriendHandlerTest, FirstPlayerStoresAndUploadsThenTakesTheServerId) {
    auto challenge = storedChallenge(false);
    server.answer("POST", {{200, R"({"challengeId": 4242})", std::nullopt}});
    auto finish = std::make_shared<engine::FinishFriendChallenge>();
    PostFriendChallengeScoreHandler h(sm, finish, challenge);
    auto c = match(std::to_string(challenge->id), "quick");
    // The name comes from the match's player, not from the challenge, and is expected on the
    // stored character below.
    c.player->fullName = "Your Self";
    auto r = result({{6, 4}}, 30, 25);
    play(h, c, r);
    EXPECT_TRUE(finish->won);
    EXPECT_EQ(challenge->status, "inprogress");
    EXPECT_EQ(challenge->you->status, "played");
    auto stored = sm.quickStore->retrieveChallenge(challenge->id);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(marked(*sm.dailyStore->connection, challenge->id));  // stored before it is sent
    settle();
    EXPECT_EQ(server.calls(), std::vector<std::string>{"POST /api/tennis/quick/challenge"});
    EXPECT_EQ(challenge->serverId, 4242);
    stored = sm.quickStore->retrieveChallenge(challenge->id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->you->character->fullName, "Your Self");
    // Both pointers are checked before the next lines read through them, so a missing score fails
    // the test and does not crash it.
    ASSERT_TRUE(stored->you->score && stored->you->score->player);
    EXPECT_EQ(stored->you->score->player->games, 6);
    EXPECT_EQ(stored->you->score->opponent->points, 25);
    EXPECT_FALSE(marked(*sm.dailyStore->connection, challenge->id));  // uploaded
    EXPECT_EQ(setting(Id::matchesWon), 1);
    EXPECT_TRUE(reached().empty());  // no achievement, not even a common one
}

TEST_F(FriendHandlerTest, AResultCompletedAgainUnderItsPlayIsSentOnce) {
    auto challenge = storedChallenge(false);
    savePlay(sm, std::to_string(challenge->id), "play-q");
    auto c = match(std::to_string(challenge->id), "quick");
    auto r = result({{6, 4}}, 30, 25);
    PostFriendChallengeScoreHandler first(sm, std::make_shared<engine::FinishFriendChallenge>(), challenge);
    first.setPlayId("play-q");
    play(first, c, r);
    settle();
    // Takes the challenge as read back from the store, as after a restart, so only stored data and
    // the play id can tell that this result is already recorded.
    PostFriendChallengeScoreHandler again(sm, std::make_shared<engine::FinishFriendChallenge>(),
                                          sm.quickStore->retrieveChallenge(challenge->id));
    again.setPlayId("play-q");
    again.completeFinished(c, asResult(r));
    settle();
    // Still one request after the second settle(): the repeated completion neither sends nor
    // counts again.
    EXPECT_EQ(server.calls(), std::vector<std::string>{"POST /api/tennis/quick/challenge"});
    EXPECT_EQ(setting(Id::matchesWon), 1);
}

// Covers a result that arrives while the service is busy. The handler only stores and marks the
// row, and the synchronisation already running picks it up, so the server sees the GET first and
// the POST second.
TEST_F(FriendHandlerTest, FirstPlayerWhileARequestRunsLeavesTheUploadToTheLoop) {
    auto challenge = storedChallenge(false);
    // A fetch holds the slot.
    sm.quickService->getChallenges("100", "facebook");
    ASSERT_TRUE(sm.quickService->challengeRequestInProgress());
    PostFriendChallengeScoreHandler h(sm, std::make_shared<engine::FinishFriendChallenge>(), challenge);
    play(h, match(std::to_string(challenge->id), "quick"), result({{2, 6}}));
    EXPECT_TRUE(sm.quickService->syncing());
    EXPECT_TRUE(marked(*sm.dailyStore->connection, challenge->id));
    settle();
    // The loop sent the row after the fetch; the handler did not listen, so its record keeps
    // server id 0 while the store holds the new one.
    EXPECT_EQ(server.calls(), (std::vector<std::string>{"GET /api/tennis/quick/challenges",
                                                        "POST /api/tennis/quick/challenge"}));
    EXPECT_EQ(challenge->serverId, 0);
    EXPECT_EQ(sm.quickStore->retrieveChallenge(challenge->id)->serverId, 41);
}

// The friend's 6-3 is a difference of 3 and the user's 6-4 one of 2, so the user wins on court and
// still loses the challenge. The verdict is stored although the server answers 500, and the mark
// stays so that the upload can be repeated.
TEST_F(FriendHandlerTest, SecondPlayerIsJudgedAndTheFailedUploadStaysMarked) {
    server.answer("PUT", {{500, "", std::nullopt}});
    auto challenge = storedChallenge(true);  // the friend won 6-3
    // With a server id the challenge already exists there, so the upload is a PUT to that id and
    // not a POST.
    challenge->serverId = 77;
    PostFriendChallengeScoreHandler h(sm, std::make_shared<engine::FinishFriendChallenge>(), challenge);
    play(h, match(std::to_string(challenge->id), "quick"), result({{6, 4}}, 30, 20));  // a narrower win
    EXPECT_EQ(challenge->status, "complete");
    EXPECT_EQ(challenge->you->status, "loser");
    EXPECT_EQ(challenge->friend_->status, "winner");
    settle();
    ASSERT_EQ(server.calls(), std::vector<std::string>{"PUT /api/tennis/quick/challenge/77"});
    // Reading the first request relies on the assertion above, which stops the test unless exactly
    // one was sent.
    const auto body = server.seen()[0].json();
    EXPECT_EQ(body["status"], "complete");
    EXPECT_EQ(body["players"][0]["status"], "loser");
    auto stored = sm.quickStore->retrieveChallenge(challenge->id);
    EXPECT_EQ(stored->status, "complete");
    EXPECT_EQ(stored->friend_->status, "winner");
    EXPECT_TRUE(
        marked(*sm.dailyStore->connection, challenge->id));  // refused: the next synchronisation sends it
}

// Plays a whole slam round by round. The draw in status carries over from one playRound() to the
// next, so a test must play the rounds in order, with level one higher than the rounds completed.
class SlamHandlerTest : public PostMatchTest {
  protected:
    void SetUp() override {
        PostMatchTest::SetUp();
        for (int s = 1; s <= 16; ++s) {
            auto seed = std::make_shared<SeedConfig>();
            seed->slamId = "au2014";
            // Seed 1 is the user and seed 16 is "a", who is also in the players database; the
            // seeds between get ids made from their number.
            seed->playerId = s == 1 ? "you" : s == 16 ? "a" : "p" + std::to_string(s);
            seed->seed = s;
            seed->gender = "male";
            seeds.push_back(seed);
        }
        you = *seeds[0];
        status = std::make_shared<SlamStatus>(1, seeds, you);
    }
    // Plays the user's match of the current round against whoever the draw gives; every other
    // pair of the round is decided for its upper slot.
    engine::FinishSlam playRound(int level, bool win) {
        // The completed count is also the index of the round to play: 0 for the first round, 3 for
        // the final. The handler raises it after a win, which is what moves the next call on.
        auto& round = status->rounds[static_cast<std::size_t>(status->roundsComplete)];
        std::string opponent;
        for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
            bool mine = round[i].player->isYou || round[i + 1].player->isYou;
            if (mine) {
                // Only the id is taken here. The user's own pair is left undecided, because
                // recording it is the handler's work.
                opponent = (round[i].player->isYou ? round[i + 1] : round[i]).player->playerId;
                continue;
            }
            // Both players have played, but only the upper one has won.
            round[i].played = round[i + 1].played = round[i].won = true;
            // The final has no next round. Elsewhere pair i goes to slot i / 2, so the winner of
            // slots 6 and 7 moves to slot 3.
            if (status->roundsComplete < 3)
                status->rounds[status->roundsComplete + 1][i / 2].player = round[i].player;
        }
        lastOpponent = opponent;
        auto c = match("au2014", "au2014", 1, level);
        // match() always names "a" as the opponent, so the one from the draw has to replace it
        // before the handler sees the match.
        c.opponent->id = opponent;
        auto finish = std::make_shared<engine::FinishSlam>();
        PostSlamScoreHandler h(sm, status, finish, you);
        play(h, c, win ? result({{6, 2}}) : result({{2, 6}}));
        return *finish;
    }
    // Empty when the store has no record for this player, which differs from a record with zero
    // rounds won.
    std::optional<BestResultSlam> record(const char* player) {
        return sm.progressStore->retrieveSlam("au2014", player);
    }
    // False both when no match is saved and when the saved one holds no draw.
    bool slamSaved() {
        auto d = sm.currentMatchStore->retrieve();
        return d && d->slamStatus;
    }

    std::vector<std::shared_ptr<SeedConfig>> seeds;
    SeedConfig you;
    std::shared_ptr<SlamStatus> status;
    // Whom the user met last; a 2014 draw shuffles seeds 5 to 16, so it is read from the draw.
    std::string lastOpponent;
};

// One win touches three places: the user's record, the record of the beaten opponent and the saved
// draw. The opponent's record is new with -1 rounds won, while a first-round defeat of the user
// gives 0, so unlocking is distinct from having played.
TEST_F(SlamHandlerTest, FirstRoundWinRecordsUnlocksAndSavesTheDraw) {
    auto f = playRound(1, true);
    EXPECT_TRUE(f.won);
    EXPECT_TRUE(f.unlocked);
    auto mine = record("you");
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->roundsWon, 1);
    EXPECT_EQ(mine->timesWon, 0);
    EXPECT_FALSE(mine->newUnlock);
    auto beaten = record(lastOpponent.c_str());
    ASSERT_TRUE(beaten) << lastOpponent;
    EXPECT_EQ(beaten->roundsWon, -1);
    EXPECT_TRUE(beaten->unlocked);
    EXPECT_TRUE(beaten->newUnlock);
    EXPECT_EQ(status->roundsComplete, 1);
    // Asserted because the next line reads through the optional draw.
    ASSERT_TRUE(slamSaved());
    auto saved = nlohmann::json::parse(*sm.currentMatchStore->retrieve()->slamStatus);
    EXPECT_EQ(saved["roundsComplete"], 1);
    EXPECT_EQ(saved["rounds"][1][0]["player"], "you");
    EXPECT_EQ(reached(), std::vector<std::string>{"firstRound"});
}

TEST_F(SlamHandlerTest, WinningTheFinalCountsATitleAndClearsTheSavedSlam) {
    playRound(1, true);
    playRound(2, true);
    playRound(3, true);
    EXPECT_EQ(record("you")->roundsWon, 3);
    // Drops the unlocks of the first three rounds, so the last check sees only what the final
    // adds.
    playGames.unlocked.clear();
    auto f = playRound(4, true);
    EXPECT_TRUE(f.won);
    EXPECT_EQ(record("you")->roundsWon, 4);
    EXPECT_EQ(record("you")->timesWon, 1);
    EXPECT_FALSE(slamSaved());
    EXPECT_EQ(reached(), std::vector<std::string>{"topDog"});  // seed 1; not firstRound at level 4
}

TEST_F(SlamHandlerTest, LosingKeepsTheRecordAndSavesOrClears) {
    auto f = playRound(1, false);
    EXPECT_FALSE(f.won);
    EXPECT_FALSE(f.unlocked);
    EXPECT_EQ(record("you")->roundsWon, 0);  // a new record
    // The winner may have no record at all, so presence is tested before the flag.
    const auto winner = record(lastOpponent.c_str());
    EXPECT_FALSE(winner && winner->newUnlock) << "the winner is not unlocked by the user's loss";
    EXPECT_TRUE(slamSaved());  // the match view clears it after a lost slam match
    EXPECT_TRUE(reached().empty());
}

// The finalist keeps the 3 rounds from the earlier wins and gets no title. Unlike a defeat in
// round one, a lost final removes the saved draw at once.
TEST_F(SlamHandlerTest, LosingTheFinalClearsTheSlamAndChangesNoRecord) {
    playRound(1, true);
    playRound(2, true);
    playRound(3, true);
    auto f = playRound(4, false);
    EXPECT_FALSE(f.won);
    EXPECT_FALSE(f.unlocked);
    EXPECT_EQ(record("you")->roundsWon, 3);
    EXPECT_EQ(record("you")->timesWon, 0);
    EXPECT_FALSE(slamSaved());
}

// Titles for "a" (women's list) and "b" (men's list) are stored beforehand, so a first-round win
// is enough to reach the achievement: the check reads the stored titles, not the match just
// played. The expected names are in the order of unlocking.
TEST_F(SlamHandlerTest, SeedSlamWhenEverySeedOfBothGendersHasATitle) {
    BestResultSlam r;
    r.slamId = "au2014";
    r.playerId = "a";
    r.timesWon = 1;
    r.unlocked = true;
    sm.progressStore->storeSlam(r);
    r.playerId = "b";
    sm.progressStore->storeSlam(r);
    // The players database lists a and b for this slam; the user's title with either makes it.
    playRound(1, true);
    EXPECT_EQ(reached(), (std::vector<std::string>{"firstRound", "seedSlam"}));
}

// The file is overwritten with bytes that are not a database. The win is still reported, but
// nothing is unlocked, and the unchanged bytes prove that the handler did not create a fresh file
// over the record.
TEST_F(SlamHandlerTest, AnUnreadableRecordIsNotReplaced) {
    writeBytes(dir / "progress.db", std::string(4096, 'x'));
    auto f = playRound(1, true);
    EXPECT_TRUE(f.won);
    EXPECT_FALSE(f.unlocked);
    EXPECT_EQ(readBytes(dir / "progress.db"), std::string(4096, 'x'));
}

}  // namespace
}  // namespace lobwick::data::test
