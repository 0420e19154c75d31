// Draws the challenge history with both panels filled, with both empty, and with the limit message,
// at a phone's and a wide phone's sizes, and writes the frames to the build tree
// (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "FriendChallengeHistoryFixture.h"

namespace lobwick::menus::test {
namespace {

// Opens the history on an empty store and shoots both panels, then fills the store and shoots the
// scores, the limit message and the opponents. The empty pass has to come first, since the stored
// challenges outlast closeApp() and serve both sizes of the second pass.
constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2436, 1125}};

TEST_F(FriendHistoryTest, ShotsOfTheHistoryFilledEmptyAndAtTheLimit) {
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        openHistory();
        EXPECT_TRUE(host->screenshot(shot("history-empty-scores")));
        showPanel(1);
        EXPECT_TRUE(host->screenshot(shot("history-empty-opponents")));
        closeApp();
    }

    const char* names[] = {"Ada Lark", "Ben Moss", "Cleo Hart", "Dev Patel"};
    const struct {
        const char* you;
        const char* other;
        const char* status;
        int yourGames, yourOpponent, friendGames, friendOpponent;
    } outcomes[] = {
        {"winner", "loser", "complete", 6, 2, 4, 6},
        {"loser", "winner", "complete", 3, 6, 6, 1},
        {"draw", "draw", "complete", 6, 4, 6, 4},
        {"winner", "cancelled", "cancelled", 6, 3, -1, 0},
        {"cancelled", "challenged", "cancelled", 2, 1, -1, 0},
        {"cancelled", "cancelled", "cancelled", -1, 0, -1, 0},
        {"winner", "loser", "complete", 7, 5, 6, 7},
    };
    std::int64_t age = 1000;
    for (std::size_t i = 0; i < std::size(outcomes); ++i) {
        const auto& o = outcomes[i];
        // Seven outcomes share four friends: ids run 201 to 204 and then 201 to 203, and names[i %
        // 4] keeps step, so an id always carries the same name.
        const std::string id = std::to_string(201 + i % 4);
        auto c = challenge(o.status, o.you, o.other, age += 1000, id);
        c->serverId = nextServerId++;
        c->friend_->name = names[i % 4];
        // -1 marks a side that has not played, which gets no played() call.
        if (o.yourGames >= 0) played(*c->you, o.yourGames, o.yourOpponent);
        if (o.friendGames >= 0) played(*c->friend_, o.friendGames, o.friendOpponent);
        past(c);
    }
    // Ten open challenges reach the limit, so the replay tap below brings up the message instead
    // of a new challenge.
    for (int i = 0; i < 10; ++i)
        store(active(100 + i));
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        openHistory();
        ASSERT_TRUE(tap("scoreRow2"));
        EXPECT_TRUE(host->screenshot(shot("history-scores")));
        ASSERT_TRUE(tap("replayBtn"));
        EXPECT_TRUE(host->screenshot(shot("history-limit")));
        // The message has to go before the next shot, or it would cover the opponents panel.
        ASSERT_TRUE(tap("dismissBtn"));
        showPanel(1);
        EXPECT_TRUE(host->screenshot(shot("history-opponents")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
