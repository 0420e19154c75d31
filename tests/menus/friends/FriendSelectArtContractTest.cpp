// The art the friend picker creates, as it reaches it, where its parts stand, and its shipped
// texts fitted.
#include <gtest/gtest.h>

#include <string>

#include "menus/friends/FriendChallengeSelectFriendMenu.h"
#include "platform/art/ArtLibrary.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

TEST(FriendSelectArtContract, EveryClassHasWhatThePickerReaches) {
    lobwick::test::expectArtClassContracts({
        {"FriendChallengeSelectFriend",
         {"friendsPlayingText"},
         {"inviteFriendsButton", "playButton", "randomButton", "youPic", "friendPic"}},
        {"InviteFriendsButton", {"tellYourFriendsText"}, {}},
        {"InviteFriendsButtonPressed", {"tellYourFriendsText"}, {}},
        {"FriendChallengeSelectFriendListItem", {"fullName", "status"}, {"profilePic", "line1", "line2"}},
        {"Vignette", {}, {}},
        {"MessageDialogue", {"message"}, {"button"}},
    });
}

// Every phone shows at least 1136 by 640 units around the centre: the places of the live parts
// and the list's window stay inside, and a row is exactly as wide and high as the list's pitch.
TEST(FriendSelectArtContract, ThePartsStayInsideWhatEveryPhoneShows) {
    auto art = ArtLibrary::createContainer("FriendChallengeSelectFriend");
    const auto inside = [](const Rectangle& r) {
        return r.x >= -568 && r.x + r.width <= 568 && r.y >= -320 && r.y + r.height <= 320;
    };
    for (const char* name :
         {"inviteFriendsButton", "playButton", "youPic", "friendPic", "friendsPlayingText"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(inside(art->getChildByPath(name)->getBounds(art.get())));
    }
    using Screen = FriendChallengeSelectFriendMenu;
    EXPECT_TRUE(inside(Rectangle{Screen::kListX, Screen::kListY, Screen::kListWidth, Screen::kListHeight}));
    auto row = ArtLibrary::createContainer("FriendChallengeSelectFriendListItem");
    const Rectangle b = row->getBounds(row.get());
    EXPECT_NEAR(b.width, Screen::kListWidth, 1);
    EXPECT_NEAR(b.height, Screen::kRowHeight, 2);
    // The lines lie on the row's top and bottom edges.
    EXPECT_NEAR(row->getChildByName("line1")->getBounds(row.get()).y, 0, 1);
    const Rectangle bottom = row->getChildByName("line2")->getBounds(row.get());
    EXPECT_NEAR(bottom.y + bottom.height / 2, Screen::kRowHeight, 1);
}

TEST(FriendSelectArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    const auto of = [&](const char* cls, const char* field, const char* id) {
        return lobwick::test::TextFitCase{cls, field, [&text, id](auto& l) { return text(id, l); }};
    };
    lobwick::test::expectShippedTextsFit({
        of("InviteFriendsButton", "tellYourFriendsText", "fcPostButton"),
        of("InviteFriendsButtonPressed", "tellYourFriendsText", "fcPostButton"),
        {"FriendChallengeSelectFriend", "friendsPlayingText",
         [&](auto& l) { return "1" + text("fcFriendPlaying", l); }},
        {"FriendChallengeSelectFriend", "friendsPlayingText",
         [&](auto& l) { return "888" + text("fcFriendsPlaying", l); }},
        of("FriendChallengeSelectFriendListItem", "status", "fcSelectButton"),
        of("FriendChallengeSelectFriendListItem", "status", "fcInviteButton"),
        {"FriendChallengeSelectFriendListItem", "fullName",
         [](auto&) { return std::string("Maximiliane Featherstonehaugh"); }},
        of("MessageDialogue", "message", "fcRequestDialogComplete"),
        of("MessageDialogue", "message", "fcRequestDialogFailed"),
    });
}

}  // namespace
}  // namespace lobwick::menus
