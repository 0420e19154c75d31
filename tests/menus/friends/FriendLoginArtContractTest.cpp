// The art the social login screens create by name, as they reach it, and their texts inside
// their fields in every shipped language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;

// Each entry gives an art class, then the names of the children that hold text, then the names of
// its other children. A class with two empty lists, as MenuBackground, has no child named here. A
// child renamed in the art or in a screen has to be renamed here too.
TEST(FriendLoginArtContract, EveryClassHasWhatTheScreensReach) {
    lobwick::test::expectArtClassContracts({
        {"MenuBackground", {}, {}},
        {"FriendChallengeInstructionsView",
         {"howToPlay", "pickAFriend", "chooseAChallenge", "playAMatch", "bestScoreWins"},
         {"nextBtn", "profilePic", "profilePicSmall"}},
        {"FBButton", {"label", "labelShadow"}, {}},
        {"FBButtonPressed", {"label", "labelShadow"}, {}},
        {"FBLoginSplash",
         {"facebookConnect", "warningText"},
         {"warningImage", "noLoginButton", "facebookButton", "tryAgainButton", "gameLogo",
          "friendChallengeLogo"}},
        {"NoLoginButton", {"message"}, {}},
        {"NoLoginButtonPressed", {"message"}, {}},
        {"MessageDialogue", {"message"}, {"button"}},
    });
}

// The screens put buttons and pictures at their places by position alone: each place is centred
// on its own origin, as the faces put over it are.
TEST(FriendLoginArtContract, PlacesAreCentredOnTheirOrigins) {
    struct Case {
        const char* cls;
        const char* place;
    } cases[] = {
        {"FriendChallengeInstructionsView", "nextBtn"},
        {"FriendChallengeInstructionsView", "profilePic"},
        {"FriendChallengeInstructionsView", "profilePicSmall"},
        {"FBLoginSplash", "noLoginButton"},
        {"FBLoginSplash", "tryAgainButton"},
    };
    // The art is created afresh for each row. A missing place ends the whole test, because the
    // lines after the assertion use the pointer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.place);
        auto art = ArtLibrary::createContainer(c.cls);
        auto place = art->getChildByName(c.place);
        ASSERT_TRUE(place);
        // The bounds are taken in the place's own space, so where the place stands on the screen
        // does not count. A place 100 wide passes when its bounds start at about -50, as -50 + 100
        // / 2 is 0.
        const auto b = place->getBounds(place.get());
        EXPECT_NEAR(b.x + b.width / 2, 0, 0.5);
        EXPECT_NEAR(b.y + b.height / 2, 0, 0.5);
        // An empty place at its origin would pass both centre checks, so it must also have a
        // width.
        EXPECT_GT(b.width, 0);
    }
    // The button faces are held to less than the places: the origin has to lie strictly inside the
    // bounds, but not at their middle.
    for (const char* cls : {"FBButton", "NoLoginButton"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        const auto b = art->getBounds(art.get());
        EXPECT_LT(b.x, 0);
        EXPECT_GT(b.x + b.width, 0);
        EXPECT_LT(b.y, 0);
        EXPECT_GT(b.y + b.height, 0);
    }
    // The large picture is the large one.
    auto view = ArtLibrary::createContainer("FriendChallengeInstructionsView");
    // Both children are known to exist here, since the loop over the places has already asserted
    // them.
    EXPECT_GT(view->getChildByName("profilePic")->width(), view->getChildByName("profilePicSmall")->width());
}

TEST(FriendLoginArtContract, TheScreensTextsFitTheirFields) {
    const lobwick::test::ShippedText shipped;
    // Makes a function from language to text for one id. It refers to shipped and does not copy
    // it, so shipped has to outlive the table below.
    auto text = [&shipped](const char* id) {
        return [&shipped, id](const std::string& lang) { return shipped(id, lang); };
    };
    // A text that appears on several faces is listed once for each field: the login button's text
    // is checked on the label and its shadow, in both the normal and the pressed class.
    lobwick::test::expectShippedTextsFit({
        {"FriendChallengeInstructionsView", "howToPlay", text("friendHowToPlay")},
        {"FriendChallengeInstructionsView", "pickAFriend", text("friendHowToPlay1")},
        {"FriendChallengeInstructionsView", "chooseAChallenge", text("friendHowToPlay2")},
        {"FriendChallengeInstructionsView", "playAMatch", text("friendHowToPlay3")},
        {"FriendChallengeInstructionsView", "bestScoreWins", text("friendHowToPlay4")},
        {"FBButton", "label", text("fbLoginButton")},
        {"FBButton", "labelShadow", text("fbLoginButton")},
        {"FBButtonPressed", "label", text("fbLoginButton")},
        {"FBButtonPressed", "labelShadow", text("fbLoginButton")},
        {"FBLoginSplash", "facebookConnect", text("fbDescription")},
        {"FBLoginSplash", "warningText", text("fbWarningText")},
        {"NoLoginButton", "message", text("fbNoLoginButton")},
        {"NoLoginButtonPressed", "message", text("fbNoLoginButton")},
        {"StandardButtonUp", "label1", text("fbTryAgain")},
        {"MessageDialogue", "message", text("networkNotConnected")},
    });
}

}  // namespace
}  // namespace lobwick::menus
