// The art the challenge history creates, as it reaches it: every class with its named children and
// text fields, the chicken's flap, the panels' room for the row lists and the button, the rows'
// sizes, and the shipped texts inside their fields.
#include <gtest/gtest.h>

#include <string>

#include "menus/friends/FriendChallengeHistoryMenuRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;
using Panel = FriendChallengeHistoryMenuRenderer;

// Creates each art class by name straight from the library and examines it with no screen running.
// The first two tests look at structure, the next two at bounds held against the panel's own size
// constants, and the last at texts put into their fields. All bounds are taken in the coordinates
// of the created art, so they can be compared with one another and with the layout numbers.
TEST(FriendChallengeHistoryArtContract, EveryClassHasWhatTheScreenReaches) {
    // Both panels need the same three parts, so the list is shared by their two entries below.
    const std::vector<std::string> panelParts = {"table", "nextBtn", "noChallengesLine"};
    lobwick::test::expectArtClassContracts({
        {"FriendChallengeMenuBackground", {"subtitle"}, {"titleBand"}},
        {"FriendChallengeHistoryScores",
         {"table/nameTitle", "noChallengesLine/noChallengesText"},
         panelParts},
        {"FriendChallengeHistoryOpponents",
         {"table/nameTitle", "table/pldTitle", "table/wonTitle", "table/lostTitle", "table/drawTitle",
          "noChallengesLine/noChallengesText"},
         panelParts},
        {"HistoryListItem",
         {"challengeName", "leftScore", "rightScore"},
         {"highlight", "leftProfilePic", "rightProfilePic", "leftChicken", "rightChicken", "leftWreath",
          "rightWreath"}},
        {"OpponentListItem", {"fullName", "played", "won", "lost", "drawn"}, {"highlight", "profilePic"}},
        {"MessageDialogue", {"message"}, {"button"}},
        {"StandardButtonUp", {"label1"}, {}},
    });
}

TEST(FriendChallengeHistoryArtContract, TheChickensAreClipsWithAFlap) {
    auto row = ArtLibrary::createContainer("HistoryListItem");
    for (const char* name : {"leftChicken", "rightChicken"}) {
        SCOPED_TRACE(name);
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::child(*row, name));
        // A chicken drawn as a plain shape comes out of the cast as null and ends the test here,
        // before the frame count is read. A clip with a single frame gets past this but fails the
        // next check, as it would have nothing to flap.
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->totalFrames(), 1);
    }
}

// The row list's window (where the panel puts it) lies inside the table card under the column
// titles, and the action button below it inside the panel.
TEST(FriendChallengeHistoryArtContract, PanelsLeaveRoomForTheListAndTheButton) {
    for (const char* cls : {"FriendChallengeHistoryScores", "FriendChallengeHistoryOpponents"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        const Rectangle whole = art->getBounds(art.get());
        // Half a unit is allowed on the outer size, here and in the row test, while the checks on
        // the inner parts are exact.
        EXPECT_LE(whole.width, Panel::panelWidth + 0.5);
        EXPECT_LE(whole.height, Panel::panelHeight + 0.5);
        const Rectangle table = art->getChildByPath("table")->getBounds(art.get());
        const Rectangle title = art->getChildByPath("table/nameTitle")->getBounds(art.get());
        // The top of the list's window, written here by hand while the height comes from the
        // panel. It has to follow if the panel places its list elsewhere, or the checks below
        // would measure the wrong strip.
        constexpr double listY = 64;
        EXPECT_LE(title.bottom(), listY);
        EXPECT_LE(table.top(), listY);
        EXPECT_GE(table.bottom(), listY + Panel::listHeight);
        // A row 925 wide centred in the panel starts at half of what the panel has left over. The
        // table has to reach at least that far on both sides, or the rows would stick out of the
        // card.
        EXPECT_LE(table.left(), (Panel::panelWidth - 925) / 2);
        EXPECT_GE(table.right(), (Panel::panelWidth + 925) / 2);
        auto button = art->getChildByPath("nextBtn");
        const Rectangle place = button->getBounds(art.get());
        EXPECT_GE(place.top(), listY + Panel::listHeight);
        EXPECT_LE(place.bottom(), Panel::panelHeight);
        // The line for an empty history takes the place of the rows, so it must stay within the
        // same window.
        const Rectangle line = art->getChildByPath("noChallengesLine")->getBounds(art.get());
        EXPECT_GE(line.top(), listY);
        EXPECT_LE(line.bottom(), listY + Panel::listHeight);
    }
}

TEST(FriendChallengeHistoryArtContract, RowsFitTheirPitchAndWindow) {
    // The two kinds of row have different widths to keep to, 925 and 905, but share one height.
    for (auto [cls, width] : {std::pair{"HistoryListItem", 925.0}, std::pair{"OpponentListItem", 905.0}}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        const Rectangle b = art->getBounds(art.get());
        // The art must start at its own origin, since anything drawn above or to the left of it
        // would spill out of the row's slot even if the total size were right.
        EXPECT_GE(b.left(), -0.5);
        EXPECT_GE(b.top(), -0.5);
        EXPECT_LE(b.right(), width + 0.5);
        EXPECT_LE(b.bottom(), Panel::rowHeight + 0.5);
    }
}

TEST(FriendChallengeHistoryArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    // The cases refer to this object and read from it later, so it has to outlive the call that
    // runs them.
    const lobwick::test::ShippedText text;
    auto shipped = [&](const char* cls, const char* field, const char* id) {
        // The text source is captured by reference but the id by value, because id is a parameter
        // of the outer lambda and is gone by the time the case asks for its text.
        return lobwick::test::TextFitCase{cls, field, [&text, id](auto& l) { return text(id, l); }};
    };
    // Scores and counts are not shipped texts, so the last cases supply fixed samples, such as a
    // three-digit 100 for the matches played.
    lobwick::test::expectShippedTextsFit({
        shipped("FriendChallengeHistoryScores", "table/nameTitle", "scoresMenuTitle"),
        shipped("FriendChallengeHistoryOpponents", "table/nameTitle", "opponentsMenuTitle"),
        shipped("FriendChallengeHistoryOpponents", "table/pldTitle", "opponentsMenuPld"),
        shipped("FriendChallengeHistoryOpponents", "table/wonTitle", "opponentsMenuWon"),
        shipped("FriendChallengeHistoryOpponents", "table/lostTitle", "opponentsMenuLost"),
        shipped("FriendChallengeHistoryOpponents", "table/drawTitle", "opponentsMenuDraw"),
        shipped("FriendChallengeHistoryOpponents", "noChallengesLine/noChallengesText", "noChallengesLine"),
        shipped("MessageDialogue", "message", "friendChallengeLimitReached"),
        {"HistoryListItem", "challengeName",
         [&](auto& l) {
             std::string t = text("friendChallengeNameHistory", l);
             const auto at = t.find("#opponent");
             // Swaps the nine characters of the placeholder for a ten-letter name, so the field is
             // tried with a fairly long opponent. A text without the placeholder is measured as it
             // stands.
             return at == std::string::npos ? t : t.replace(at, 9, "Maximilian");
         }},
        {"HistoryListItem", "leftScore", [](auto&) { return std::string("7 - 6"); }},
        {"HistoryListItem", "rightScore", [](auto&) { return std::string(" - "); }},
        {"OpponentListItem", "played", [](auto&) { return std::string("100"); }},
    });
}

}  // namespace
}  // namespace lobwick::menus
