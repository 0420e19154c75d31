// The art the opponent picker creates, as it reaches it: every class with its named children, text
// fields and frame labels, the halves' place in the tile, and the shipped texts inside their fields.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "QuickChallengeSelectFixture.h"
#include "data/config/Venues.h"
#include "engine/vo/VenueConfig.h"
#include "menus/friends/QuickChallengeItemRenderer.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;

const char* const kHalves[] = {"SelectChallengeTileTop", "SelectChallengeTileBottom"};

TEST(QuickChallengeSelectArtContract, EveryClassHasWhatThePickerReaches) {
    const std::vector<std::string> half = {"court", "diff", "character", "playBtn"};
    lobwick::test::expectArtClassContracts({
        {"FriendChallengeSelectChallenge", {"subtitle"}, {"friendProfilePic"}},
        {"SelectChallengeTileTop", {"fullName", "message"}, half},
        {"SelectChallengeTileBottom", {"fullName", "message"}, half},
        {"StandardButtonUp", {"label1"}, {}},
    });
}

// The halves share the tile's 580 x 440 from its top-left: the top at y 0..220, the bottom below it,
// as their tap areas are.
TEST(QuickChallengeSelectArtContract, TheHalvesFillTheirHalfOfTheTile) {
    for (const bool top : {true, false}) {
        SCOPED_TRACE(top);
        auto art = ArtLibrary::createContainer(kHalves[top ? 0 : 1]);
        const auto b = art->getBounds(art.get());
        const double h = QuickChallengeItemRenderer::halfHeight;
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.width, QuickChallengeItemRenderer::tileWidth, 0.5);
        EXPECT_NEAR(b.y, top ? 0 : h, 0.5);
        // The card's shadow may reach a few units over the seam, no further.
        EXPECT_LE(b.height, h + 10);
        for (const char* name : {"character", "playBtn", "court", "diff"}) {
            const auto at = art->getChildByPath(name)->getBounds(art.get());
            EXPECT_GE(at.y, top ? 0 : h) << name;
            EXPECT_LE(at.y + at.height, top ? h : 2 * h) << name;
        }
    }
}

// The background's picture place is a square over the band, inside what a phone shows.
TEST(QuickChallengeSelectArtContract, TheFriendsPictureSitsInTheTitleBand) {
    auto art = ArtLibrary::createContainer("FriendChallengeSelectChallenge");
    auto place = art->getChildByPath("friendProfilePic");
    const auto b = place->getBounds(art.get());
    EXPECT_NEAR(b.width, b.height, 0.5);
    EXPECT_GT(place->width(), 40);
    const auto subtitle = art->getChildByPath("subtitle")->getBounds(art.get());
    EXPECT_LT(b.x + b.width, subtitle.x + 1) << "left of the title";
    EXPECT_GE(b.y, -320);
}

class QuickChallengeSelectArtFrames : public OpponentPickerTest {};

// Every friend-challenge venue has its court and every shipped difficulty its balls; a court per
// venue and no other, so no half can show a venue a challenge cannot have.
TEST_F(QuickChallengeSelectArtFrames, CourtsAndDifficultiesHaveTheirFrames) {
    std::set<int> difficulties;
    for (const auto& o : storeOpponents())
        difficulties.insert(o.difficulty);
    ASSERT_FALSE(difficulties.empty());
    for (int d = 1; d <= 8; ++d)
        difficulties.insert(d);
    for (const char* cls : kHalves) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByPath("court"));
        auto diff = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByPath("diff"));
        ASSERT_TRUE(court && diff);
        EXPECT_EQ(court->totalFrames(), static_cast<int>(data::Venues::quickChallengeVenues().size()));
        for (const auto& v : data::Venues::quickChallengeVenues())
            EXPECT_GT(court->frameOfLabel(v->id), 0) << v->id;
        for (int d : difficulties)
            EXPECT_GT(diff->frameOfLabel("difficulty" + std::to_string(d)), 0) << d;
    }
}

TEST_F(QuickChallengeSelectArtFrames, EveryShippedTextFitsItsField) {
    const lobwick::test::ShippedText text;
    auto id = [&](const char* key) {
        return [&text, key](const std::string& lang) { return text(key, lang); };
    };
    std::string longest;
    for (const auto& o : storeOpponents())
        if (o.player && o.player->fullName.size() > longest.size()) longest = o.player->fullName;
    ASSERT_FALSE(longest.empty());
    std::vector<lobwick::test::TextFitCase> cases = {
        {"FriendChallengeSelectChallenge", "subtitle", id("fcSelectChallengeTitle")},
        {"StandardButtonUp", "label1", id("fcSelectButton")},
    };
    for (const char* cls : kHalves) {
        cases.push_back({cls, "message", id("fcDifficulty")});
        cases.push_back({cls, "fullName", [longest](const std::string&) { return longest; }});
    }
    lobwick::test::expectShippedTextsFit(cases);
}

}  // namespace
}  // namespace lobwick::menus::test
