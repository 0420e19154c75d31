// The art the friend-challenge hub creates, as it reaches it, and its shipped texts fitted.
#include <gtest/gtest.h>

#include <string>

#include "platform/art/ArtLibrary.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

TEST(FriendChallengeMenuArtContract, EveryClassHasWhatTheHubReaches) {
    lobwick::test::expectArtClassContracts({
        {"FriendChallengeMenuBackground", {"subtitle"}, {}},
        {"OpenChallengesLeftText", {"challengesText"}, {}},
        {"ScorecardForfeitConfirm", {"message"}, {"warning", "yesBtn", "noBtn"}},
        {"ScorecardChickenForfeit", {"message"}, {"yesBtn", "noBtn"}},
    });
}

// The label stands in the top-left corner: it reaches right and down from its origin, and on a
// tablet (1024 by 768 units) it ends left of the title band or above it.
TEST(FriendChallengeMenuArtContract, TheLabelStaysClearOfTheTitleBand) {
    auto label = ArtLibrary::createContainer("OpenChallengesLeftText");
    const Rectangle b = label->getBounds(label.get());
    EXPECT_GE(b.x, 0);
    EXPECT_GE(b.y, 0);
    auto band = ArtLibrary::createContainer("FriendChallengeMenuBackground");
    const Rectangle subtitle = band->getChildByName("subtitle")->getBounds(band.get());
    EXPECT_TRUE(subtitle.x >= -512 + b.x + b.width || subtitle.y >= -384 + b.y + b.height);
    EXPECT_GE(subtitle.y, -320);
}

TEST(FriendChallengeMenuArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    const auto confirm = [&](const char* id) {
        return lobwick::test::TextFitCase{"ScorecardForfeitConfirm", "message",
                                          [&text, id](auto& l) { return text(id, l); }};
    };
    lobwick::test::expectShippedTextsFit({
        {"FriendChallengeMenuBackground", "subtitle",
         [&](auto& l) { return text("friendsChallengeDescription", l); }},
        {"OpenChallengesLeftText", "challengesText",
         [&](auto& l) { return "1" + text("fcFriendPlaying", l); }},
        {"OpenChallengesLeftText", "challengesText",
         [&](auto& l) { return "88" + text("fcFriendsPlaying", l); }},
        confirm("friendChallengeDeleteMessage"),
        confirm("friendChallengeCancelMessage"),
        confirm("friendChallengeDeclineMessage"),
        {"ScorecardChickenForfeit", "message",
         [&](auto& l) { return text("friendChallengeChickenOutMessage", l); }},
        {"MessageDialogue", "message", [&](auto& l) { return text("friendChallengeLimitReached", l); }},
        {"MessageDialogue", "message",
         [&](auto& l) { return text("friendsChallengeFriendListOfflineMessage", l); }},
    });
}

}  // namespace
}  // namespace lobwick::menus
