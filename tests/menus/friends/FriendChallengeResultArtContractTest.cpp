// The art the challenge result screen creates, as it reaches it, and its shipped texts fitted.
#include <gtest/gtest.h>

#include <string>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::MovieClip;

// Checks the art library against what the result screen looks up by slash-separated path, so art
// that lacks a child fails here and not when the screen opens. The tests go from the existence of
// children, through the frame labels of two clips, to the width of the texts. They share no state,
// so they can run in any order. A field whose text is fitted in the last test also stands in the
// first list of its class here, so a renamed field has to change in both places.
TEST(FriendChallengeResultArtContract, EveryClassHasWhatTheScreenReaches) {
    lobwick::test::expectArtClassContracts({
        {"FriendChallengeResult",
         {"scorecard/title/fullName", "scorecard/games", "scorecard/points", "scorecard/vs",
          "scorecard/p1name", "scorecard/p2name", "scorecard/p1player", "scorecard/p2player",
          "scorecard/p1games", "scorecard/p1points", "scorecard/p2games", "scorecard/p2points",
          "scorecard/rematch/label"},
         {"background", "scorecard/title/diff", "scorecard/p1gamesArrow", "scorecard/p1pointsArrow",
          "scorecard/p2gamesArrow", "scorecard/p2pointsArrow", "scorecard/rematch", "overlay",
          "p1playerChicken", "p1playerWin", "p1playerLose", "p1playerDraw", "p2playerChicken", "p2playerWin",
          "p2playerLose", "p2playerDraw", "p1profilePic", "p2profilePic", "nextBtn"}},
        {"FriendChallengeResultOverlay",
         {"p1winner", "p2winner", "draw"},
         {"p1racquet/highlight", "p1racquet/lowlight", "p2racquet/highlight", "p2racquet/lowlight"}},
        {"MessageDialogue", {"message"}, {"button"}},
    });
}

// A frame for every venue a challenge is played at and every difficulty an opponent has.
TEST(FriendChallengeResultArtContract, TheVenueAndDifficultyClipsHaveEveryFrame) {
    auto art = ArtLibrary::createContainer("FriendChallengeResult");
    auto venue = std::dynamic_pointer_cast<MovieClip>(art->getChildByName("background"));
    // The cast yields null both when the child is absent and when it is not a MovieClip; the fatal
    // assertion ends the test before the loop dereferences it.
    ASSERT_TRUE(venue);
    // A missing label doesn't stop the loop, so one run reports each absent venue by its id.
    for (const char* id : {"wimbledon", "rolandGarros", "melbournePark", "flushingMeadows"})
        EXPECT_TRUE(widgets::clipHasFrameLabel(*venue, id)) << id;
    auto diff = std::dynamic_pointer_cast<MovieClip>(art->getChildByPath("scorecard/title/diff"));
    ASSERT_TRUE(diff);
    // Both bounds are included: the labels run from "difficulty1" to "difficulty8".
    for (int d = 1; d <= 8; ++d)
        EXPECT_TRUE(widgets::clipHasFrameLabel(*diff, "difficulty" + std::to_string(d))) << d;
}

TEST(FriendChallengeResultArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    const auto shipped = [&](const char* cls, const char* field, const char* id) {
        // The id pointer is captured by value because the parameter is gone once the helper
        // returns, while text is captured by reference and must outlive the cases, as the local
        // above does.
        return lobwick::test::TextFitCase{cls, field, [&text, id](auto& l) { return text(id, l); }};
    };
    lobwick::test::expectShippedTextsFit({
        shipped("FriendChallengeResult", "scorecard/games", "fcResultLabel"),
        shipped("FriendChallengeResult", "scorecard/points", "fcPointsDifferenceLabel"),
        shipped("FriendChallengeResult", "scorecard/vs", "dailyVersus"),
        shipped("FriendChallengeResult", "scorecard/rematch/label", "fcRematchButton"),
        shipped("FriendChallengeResultOverlay", "p1winner", "fcWinner"),
        shipped("FriendChallengeResultOverlay", "p2winner", "fcWinner"),
        shipped("FriendChallengeResultOverlay", "draw", "fcDraw"),
        shipped("MessageDialogue", "message", "friendChallengeLimitReached"),
    });
    // The widest results and points differences a set gives.
    lobwick::test::expectShippedTextsFit({
        {"FriendChallengeResult", "scorecard/p1games", [](auto&) { return std::string("7-6"); }},
        {"FriendChallengeResult", "scorecard/p2points", [](auto&) { return std::string("-148"); }},
    });
}

}  // namespace
}  // namespace lobwick::menus
