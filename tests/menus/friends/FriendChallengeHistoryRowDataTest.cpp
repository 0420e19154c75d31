// What a scores row makes of the two players' statuses and scores: the marks for every pair of
// statuses, and which scores count as a finished set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/friends/ScoreItemData.h"

namespace lobwick::menus {
namespace {

const char* const kStatuses[] = {"",       "challenging", "challenged", "cancelled", "declined",
                                 "played", "winner",      "loser",      "draw"};

ScoreItemData row(const std::string& you, const std::string& other,
                  std::shared_ptr<data::QuickChallengeScore> yours = nullptr,
                  std::shared_ptr<data::QuickChallengeScore> theirs = nullptr) {
    return ScoreItemData(std::move(yours), std::move(theirs), "", "", you, other, nullptr, "200", "Sam",
                         "title", nullptr);
}

std::shared_ptr<data::QuickChallengeScore> games(int player, int opponent) {
    auto s = std::make_shared<data::QuickChallengeScore>();
    s->player =
        std::make_shared<data::QuickChallengeSingleScore>(data::QuickChallengeSingleScore{0, player, 0});
    s->opponent =
        std::make_shared<data::QuickChallengeSingleScore>(data::QuickChallengeSingleScore{0, opponent, 0});
    return s;
}

// A chicken on each side that chickened out; the wreath on the side that won or stayed in while the
// other chickened out, never on both.
TEST(FriendChallengeHistoryRowData, EveryPairOfStatusesGetsItsMarks) {
    for (const std::string you : kStatuses)
        for (const std::string other : kStatuses) {
            SCOPED_TRACE("you \"" + you + "\", friend \"" + other + "\"");
            const auto d = row(you, other);
            const bool youOut = you == "cancelled", otherOut = other == "cancelled";
            const bool yours = you == "winner" || (otherOut && !youOut);
            const bool theirs = !yours && (other == "winner" || (youOut && !otherOut));
            EXPECT_EQ(d.youChickened, youOut);
            EXPECT_EQ(d.friendChickened, otherOut);
            EXPECT_EQ(d.youWon, yours);
            EXPECT_EQ(d.friendWon, theirs);
            EXPECT_FALSE(d.youWon && d.friendWon);
        }
}

TEST(FriendChallengeHistoryRowData, OnlyAFinishedSetKeepsItsScore) {
    const struct {
        int player, opponent;
        bool kept;
    } cases[] = {{6, 0, true}, {0, 6, true}, {7, 5, true}, {5, 5, false}, {0, 0, false}, {3, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + "-" + std::to_string(c.opponent));
        const auto mine = games(c.player, c.opponent);
        const auto d = row("played", "played", mine, games(c.opponent, c.player));
        EXPECT_EQ(d.yourScore == mine, c.kept);
        EXPECT_EQ(d.friendScore != nullptr, c.kept);
    }
    const auto none = row("cancelled", "challenged");
    EXPECT_FALSE(none.yourScore);
    EXPECT_FALSE(none.friendScore);
    // A score missing one side's counts reads those as 0.
    auto half = std::make_shared<data::QuickChallengeScore>();
    half->player =
        std::make_shared<data::QuickChallengeSingleScore>(data::QuickChallengeSingleScore{1, 6, 24});
    EXPECT_EQ(row("winner", "loser", half).yourScore, half);
}

}  // namespace
}  // namespace lobwick::menus
