// The art the friend-challenge character picker creates, as it reaches it: every class with its
// named children, text fields and frame labels, and the shipped texts inside their fields.
#include <gtest/gtest.h>

#include <string>

#include "data/config/Venues.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;

// The cast gives null for a child that is not a MovieClip, so the callers assert the result before
// they use it.
std::shared_ptr<platform::MovieClip> clip(platform::DisplayObjectContainer& art, const std::string& path) {
    return std::dynamic_pointer_cast<platform::MovieClip>(art.getChildByPath(path));
}

TEST(QuickChallengeSelectPlayerArtContract, EveryClassHasWhatThePickerReaches) {
    // Each row gives a class, then the paths of its text fields, then the paths of its other
    // children. A row with two empty lists asks for nothing inside the class.
    lobwick::test::expectArtClassContracts({
        {"QuickChallengeChoosePlayer",
         {"message", "opponent/fullName"},
         {"background", "opponent", "opponent/diff", "nextBtn", "listFade", "attributes", "list",
          "friendProfilePic"}},
        {"SlamListFade", {}, {}},
        {"FriendPlayerAttributes",
         {"stats/speedLabel", "stats/accuracyLabel", "stats/powerLabel", "stats/styleLabel", "stats/style"},
         {"stats", "stats/speed/bar", "stats/accuracy/bar", "stats/power/bar", "player"}},
        {"FriendPlayer", {}, {}},
        {"FriendPlayerListItem", {"fullName"}, {"line1", "line2", "profilePic"}},
    });
}

TEST(QuickChallengeSelectPlayerArtContract, EveryFrameThePickerShowsIsThere) {
    auto screen = ArtLibrary::createContainer("QuickChallengeChoosePlayer");
    auto background = clip(*screen, "background");
    ASSERT_TRUE(background);
    // The background's frame labels are the venue ids themselves, so a venue added to
    // quickChallengeVenues() needs a frame of the same name. EXPECT lets one run report every
    // venue without one.
    for (const auto& venue : data::Venues::quickChallengeVenues()) {
        SCOPED_TRACE(venue->id);
        EXPECT_GT(background->frameOfLabel(venue->id), 0);
    }
    auto diff = clip(*screen, "opponent/diff");
    ASSERT_TRUE(diff);
    for (int d = 1; d <= 8; ++d)
        EXPECT_GT(diff->frameOfLabel("difficulty" + std::to_string(d)), 0) << d;

    // The panel's figure and the class of its own: each frame holds a figure `player`.
    auto panel = ArtLibrary::createContainer("FriendPlayerAttributes");
    // The figure comes from two places, nested in the panel and created as a class of its own, and
    // both must carry the same four labels.
    auto inPanel = clip(*panel, "player");
    auto own = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create("FriendPlayer"));
    for (const auto& figure : {inPanel, own}) {
        ASSERT_TRUE(figure);
        for (const char* label : {"femaleLeft", "femaleRight", "maleLeft", "maleRight"}) {
            SCOPED_TRACE(label);
            // This has to stop the test, because the child looked up below proves nothing about a
            // label unless the figure really moved to that frame.
            ASSERT_GT(figure->frameOfLabel(label), 0);
            figure->gotoAndStop(label);
            EXPECT_TRUE(figure->getChildByName("player"));
        }
    }
}

// The stats bars are drawn 140 units wide, the width a rating of 1 gives them.
TEST(QuickChallengeSelectPlayerArtContract, TheBarsAreAsWideAsAFullRating) {
    auto panel = ArtLibrary::createContainer("FriendPlayerAttributes");
    // Widths from 139.5 to 140.5 pass. The ratings tests of the picker count on the same scale,
    // where a rating of 0.5 gives a bar of 70.
    for (const char* bar : {"stats/speed/bar", "stats/accuracy/bar", "stats/power/bar"})
        EXPECT_NEAR(panel->getChildByPath(bar)->width(), 140, 0.5) << bar;
}

TEST(QuickChallengeSelectPlayerArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    // The inner lambda holds `text` by reference and the id by value, so `text` must outlive the
    // call that runs the cases.
    auto of = [&](const char* cls, const char* field, const char* id) {
        return lobwick::test::TextFitCase{cls, field, [&text, id](auto& l) { return text(id, l); }};
    };
    // The stats/style field is tried with each word the ratings tests expect from styleTextId: 1,
    // 2, 3 and 5. A further style word needs a row here as well.
    lobwick::test::expectShippedTextsFit({
        of("QuickChallengeChoosePlayer", "message", "slamPlayerChoosePrompt"),
        of("FriendPlayerAttributes", "stats/speedLabel", "statsSpeed"),
        of("FriendPlayerAttributes", "stats/accuracyLabel", "statsAccuracy"),
        of("FriendPlayerAttributes", "stats/powerLabel", "statsPower"),
        of("FriendPlayerAttributes", "stats/styleLabel", "statsStyle"),
        of("FriendPlayerAttributes", "stats/style", "statsStyle1"),
        of("FriendPlayerAttributes", "stats/style", "statsStyle2"),
        of("FriendPlayerAttributes", "stats/style", "statsStyle3"),
        of("FriendPlayerAttributes", "stats/style", "statsStyle5"),
        of("StandardButtonUp", "label1", "nextButton"),
    });
}

}  // namespace
}  // namespace lobwick::menus
