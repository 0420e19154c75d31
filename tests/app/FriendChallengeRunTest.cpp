// A friend challenge played end to end by two instances of the built program, one after the other,
// against one local game server: A (signed in as "100") challenges its friend B
// ("200") from the hub through the friend, opponent and character pickers and plays the match on
// automatic play; B fetches it, plays the same challenge and sees the result; A fetches the
// finished challenge and sees the result and the history; B sees its history. Both win their set
// 6-0 (B with another character, dragged to), so the points decide: both stores agree on the
// winner, the one who dropped fewer points, and both result screens log a win on points.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ServerRun.h"
#include "support/RunTool.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using lobwick::test::readOne;
using lobwick::test::runTool;
using lobwick::test::shellQuoted;
using lobwick::test::shownScreens;
using Screens = std::vector<std::string>;

const fs::path kSource = LOBWICK_SOURCE_DIR;

struct Instance {
    fs::path storage;
    fs::path scenario;
    int seed;
};

// Past onboarding, no rating asked for, the hub on the friend challenges' tile (the fourth: no daily
// challenge yet), the friend challenges' instructions seen.
Instance ready(const fs::path& dir, const char* scenario, int seed) {
    lobwick::test::preparedStorage(
        dir, {"('tutorialCompleted', 1)", "('tutorial2017Completed', 1)", "('ratingComplete', 1)",
              "('mainMenuPosition', 4)", "('quickTutorialShown', 1)"});
    return {dir, kSource / "tests/fixtures/device" / scenario, seed};
}

lobwick::test::ToolRun play(const Instance& who, const std::string& url, const fs::path& script,
                            const std::string& steps) {
    return runTool(LOBWICK_PROGRAM,
                   "--headless --mute --autoplay --friend-challenges --trace screens,analytics --seed " +
                       std::to_string(who.seed) + " --storage-dir " + shellQuoted(who.storage.string()) +
                       " --device-scenario " + shellQuoted(who.scenario.string()) + " --game-server " + url +
                       " --script " + shellQuoted(lobwick::test::writeFile(script, steps)));
}

// One value of the instance's only challenge in its store.
std::string challenge(const Instance& who, const std::string& column) {
    return readOne(who.storage / "daily.db", "SELECT " + column + " FROM quick");
}

std::string outcome(const std::string& output) {
    const std::string key = "\"Quick challenge outcome\" ";
    const auto at = output.find(key);
    if (at == std::string::npos) return {};
    return output.substr(at + key.size(), output.find('\n', at) - at - key.size());
}

class FriendChallengeRun : public ::testing::Test {
  protected:
    std::string shot(const std::string& name) const { return (shots / (name + ".png")).string(); }
    // The steps from the hub's tile to the hub; `then` runs on it.
    static std::string toTheHub(const std::string& then) {
        return "wait-screen MainMenu\n"
               "tap menuFriendsChallenge\n"
               "wait-screen FriendChallengeMenu\n" +
               then;
    }
    // From the challenge's Play on the hub through the character picker (`pick`: the steps that
    // choose there) and the match on automatic play, until `end` is shown.
    std::string playTheChallenge(const std::string& who, const std::string& pick,
                                 const std::string& end) const {
        return "tap playBtn\n"
               "wait-screen QuickChallengeSelectPlayer\n"
               "frames 90\n" +
               pick + "screenshot " + shot(who + "-character-picker") +
               "\n"
               "tap nextBtn\n"
               "wait-screen GameView\n"
               "wait-shown playBtn 300\n"
               "frames 60\n"
               "screenshot " +
               shot(who + "-pre-match") +
               "\n"
               "tap playBtn\n"
               "frames 300\n"
               "screenshot " +
               shot(who + "-match") +
               "\n"
               "wait-screen " +
               end +
               " 400000\n"
               "frames 60\n";
    }

    const lobwick::test::TempDir dir{"friend-challenge-run"};
    const fs::path shots = lobwick::test::shotsDir("friend-challenge-run");
};

TEST_F(FriendChallengeRun, AChallengesBBothPlayAndBothSidesShowTheSameWinner) {
    const lobwick::test::OwnGameServer server(dir / "server");
    const std::string& url = server.url();
    ASSERT_FALSE(url.empty()) << "the local game server did not start";
    const Instance a = ready(dir / "a", "friends-a.json", 5);
    const Instance b = ready(dir / "b", "friends-b.json", 5);

    // A: a new challenge to B against the first opponent on offer, played; the service uploads it.
    const auto challenged = play(
        a, url, dir / "a1.txt",
        toTheHub("frames 60\n"
                 "screenshot " +
                 shot("a1-hub") +
                 "\n"
                 "tap newBtn\n"
                 "wait-screen FriendChallengeSelectFriendMenu\n"
                 "wait-shown friendRow0 600\n"
                 "frames 60\n"
                 "screenshot " +
                 shot("a2-friend-picker") +
                 "\n"
                 "tap selectBtn\n"
                 "wait-screen QuickChallengeSelectChallenge\n"
                 "frames 60\n"
                 "screenshot " +
                 shot("a3-opponent-picker") +
                 "\n"
                 "tap opponent0\n"
                 "wait-screen FriendChallengeMenu\n"
                 "frames 60\n"
                 "screenshot " +
                 shot("a4-hub-new-challenge") + "\n" + playTheChallenge("a5", "", "FriendChallengeMenu") +
                 // The upload.
                 "wait-network-idle\n"
                 "screenshot " +
                 shot("a6-hub-played") + "\n"));
    ASSERT_EQ(challenged.status, 0) << challenged.output;
    EXPECT_EQ(shownScreens(challenged.output),
              (Screens{"Splash", "MainMenu", "FriendChallengeMenu", "FriendChallengeSelectFriendMenu",
                       "QuickChallengeSelectChallenge", "FriendChallengeMenu", "QuickChallengeSelectPlayer",
                       "GameView", "FriendChallengeMenu"}))
        << challenged.output;
    EXPECT_EQ(challenge(a, "status"), "inprogress");
    EXPECT_EQ(challenge(a, "youStatus"), "played");
    EXPECT_EQ(challenge(a, "friendId"), "200");
    EXPECT_NE(challenge(a, "serverId"), "") << "the challenge never reached the server";

    // B: the challenge fetched at the hub, played; the result screen follows the match.
    const auto answered = play(b, url, dir / "b1.txt",
                               toTheHub("wait-shown playBtn 60000\n"
                                        "frames 60\n"
                                        "screenshot " +
                                        shot("b1-hub-challenged") + "\n" +
                                        playTheChallenge("b2",
                                                         // Two rows on: another character.
                                                         "drag 400 520 400 394 60\n"
                                                         "frames 120\n",
                                                         "FriendChallengeResultMenu") +
                                        "screenshot " + shot("b3-result") +
                                        "\n"
                                        "wait-network-idle\n"));
    ASSERT_EQ(answered.status, 0) << answered.output;
    EXPECT_EQ(shownScreens(answered.output),
              (Screens{"Splash", "MainMenu", "FriendChallengeMenu", "QuickChallengeSelectPlayer", "GameView",
                       "FriendChallengeResultMenu"}))
        << answered.output;

    // A: the finished challenge fetched, its result, then the history.
    const auto finished = play(a, url, dir / "a2.txt",
                               toTheHub("wait-shown resultBtn 60000\n"
                                        "frames 60\n"
                                        "screenshot " +
                                        shot("a7-hub-result") +
                                        "\n"
                                        "tap resultBtn\n"
                                        "wait-screen FriendChallengeResultMenu\n"
                                        "frames 60\n"
                                        "screenshot " +
                                        shot("a8-result") +
                                        "\n"
                                        "tap continueBtn\n"
                                        "wait-screen FriendChallengeMenu\n"
                                        // The hub's fetch on opening rebuilds its carousel when it
                                        // answers: in before the swipe to the history's tile, left
                                        // of the new challenge's.
                                        "frames 30\n"
                                        "wait-network-idle\n"
                                        "drag 330 400 1000 400 90\n"
                                        "frames 60\n"
                                        "tap historyBtn\n"
                                        "wait-screen FriendChallengeHistoryPanelsMenu\n"
                                        "frames 120\n"
                                        "screenshot " +
                                        shot("a9-history") + "\n"));
    ASSERT_EQ(finished.status, 0) << finished.output;
    EXPECT_EQ(shownScreens(finished.output),
              (Screens{"Splash", "MainMenu", "FriendChallengeMenu", "FriendChallengeResultMenu",
                       "FriendChallengeMenu", "FriendChallengeHistoryPanelsMenu"}))
        << finished.output;

    // B: the history.
    const auto history = play(b, url, dir / "b2.txt",
                              toTheHub("frames 30\n"
                                       "wait-network-idle\n"
                                       "drag 330 400 1000 400 90\n"
                                       "frames 60\n"
                                       "tap historyBtn\n"
                                       "wait-screen FriendChallengeHistoryPanelsMenu\n"
                                       "frames 120\n"
                                       "screenshot " +
                                       shot("b4-history") + "\n"));
    ASSERT_EQ(history.status, 0) << history.output;

    for (const auto* run : {&challenged, &answered, &finished, &history})
        EXPECT_EQ(lobwick::test::errorLines(run->output), std::vector<std::string>{}) << run->output;

    // Each store holds the other's figures as its friend's and the statuses mirror each other; the
    // games are level, so the winner is the one whose points lead is the larger.
    for (const auto* who : {&a, &b}) {
        EXPECT_EQ(readOne(who->storage / "daily.db", "SELECT count(*) FROM quick"), "1");
        EXPECT_EQ(challenge(*who, "status"), "complete");
    }
    EXPECT_EQ(challenge(b, "youId"), "200");
    EXPECT_EQ(challenge(b, "friendId"), "100");
    for (const char* figure :
         {"Sets", "Games", "Points", "OpponentSets", "OpponentGames", "OpponentPoints"}) {
        EXPECT_EQ(challenge(a, std::string("you") + figure), challenge(b, std::string("friend") + figure))
            << figure;
        EXPECT_EQ(challenge(b, std::string("you") + figure), challenge(a, std::string("friend") + figure))
            << figure;
    }
    auto lead = [](const Instance& who, const char* what) {
        return std::stoi(challenge(who, std::string("you") + what)) -
               std::stoi(challenge(who, std::string("youOpponent") + what));
    };
    ASSERT_EQ(lead(a, "Games"), lead(b, "Games")) << "the seeds no longer give level games";
    ASSERT_NE(lead(a, "Points"), lead(b, "Points")) << "the seeds no longer give a winner on points";
    const bool aWon = lead(a, "Points") > lead(b, "Points");
    EXPECT_EQ(challenge(a, "youStatus"), aWon ? "winner" : "loser");
    EXPECT_EQ(challenge(a, "friendStatus"), aWon ? "loser" : "winner");
    EXPECT_EQ(challenge(b, "youStatus"), challenge(a, "friendStatus"));
    EXPECT_EQ(challenge(b, "friendStatus"), challenge(a, "youStatus"));
    EXPECT_EQ(challenge(a, "serverId"), challenge(b, "serverId"));
    EXPECT_EQ(outcome(answered.output), "{\"result\":\"winPoints\"}") << answered.output;
    EXPECT_EQ(outcome(finished.output), "{\"result\":\"winPoints\"}") << finished.output;
    for (const char* name :
         {"a1-hub", "a2-friend-picker", "a3-opponent-picker", "a4-hub-new-challenge", "a5-character-picker",
          "a5-pre-match", "a5-match", "a6-hub-played", "b1-hub-challenged", "b2-character-picker",
          "b2-pre-match", "b2-match", "b3-result", "a7-hub-result", "a8-result", "a9-history", "b4-history"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;
}

}  // namespace
