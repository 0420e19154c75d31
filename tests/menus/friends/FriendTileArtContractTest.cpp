// The art the friend-challenge tiles create, as they reach it: every class with its named children,
// text fields and frame labels, the tiles' size, and the shipped texts inside their fields.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FriendTileFixture.h"
#include "data/config/Venues.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"

namespace lobwick::menus::test {
namespace {

using lobwick::test::ArtClassContract;
using platform::ArtLibrary;

// The three kinds that stand for a single challenge. Only these have the "diff" clip and a title
// with the opponent's name, so the difficulty frames and those titles are checked on them alone.
const std::vector<std::string> kChallengeTiles = {"FriendChallengeActiveTile", "FriendChallengePendingTile",
                                                  "FriendChallengeResultTile"};
// The history and new-challenge tiles belong here too: size, court and background are asked of all
// five kinds.
const std::vector<std::string> kTiles = {"FriendChallengeHistoryTile", "FriendChallengeNewTile",
                                         "FriendChallengeActiveTile", "FriendChallengePendingTile",
                                         "FriendChallengeResultTile"};

// Each entry gives a class, then the text fields it must have, then its other named children,
// where a slash leads into a child. A name that the tiles newly reach for has to be added here to
// be covered.
std::vector<ArtClassContract> contracts() {
    const std::vector<std::string> quick = {"court", "background", "diff", "youPic", "friendPic", "closeBtn"};
    // The first list is taken by value, so "quick" stays as it is and each challenge tile can
    // extend it afresh: the active tile gets its 6 names plus "playBtn" and "racquet", 8 in all.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {"FriendChallengeHistoryTile", {"title", "results", "counts"}, {"court", "background", "historyBtn"}},
        {"FriendChallengeNewTile", {"title", "message"}, {"court", "background", "newBtn"}},
        {"FriendChallengeActiveTile", {"title", "vs"}, with(quick, {"playBtn", "racquet"})},
        {"FriendChallengePendingTile",
         {"title", "message", "resultTitle", "resultScore"},
         with(quick, {"racquet"})},
        {"FriendChallengeResultTile", {"title", "vs"}, with(quick, {"resultBtn"})},
        {"NewChallengeButtonUp", {"label1", "label2"}, {}},
        {"NewChallengeButtonDown", {"label1", "label2"}, {}},
        {"TileRacquet", {}, {"racquet", "racquet/highlight", "racquet/lowlight"}},
        {"CloseFCTileButtonUp", {"label"}, {}},
        {"CloseFCTileButtonDown", {"label"}, {}},
        {"FriendChallengeProfilePicLoader", {}, {}},
        {"StandardButtonUp", {"label1"}, {}},
    };
}

// A child of another type comes back as null through the cast, so callers must assert the result
// before they use it.
std::shared_ptr<platform::MovieClip> clip(platform::DisplayObjectContainer& art, const std::string& path) {
    return std::dynamic_pointer_cast<platform::MovieClip>(art.getChildByPath(path));
}

TEST(FriendTileArtContract, EveryClassHasWhatTheTilesReach) {
    lobwick::test::expectArtClassContracts(contracts());
}

TEST(FriendTileArtContract, TilesFillTheCarouselPitch) {
    for (const auto& cls : kTiles) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        // Measured in the art's own coordinates. Since x and y must be 0, the drawing has to begin
        // at the origin as well as have the tile's size: art of the right width that started at 10
        // would fail.
        const auto b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.y, 0, 0.5);
        EXPECT_NEAR(b.width, FriendChallengeItemRenderer::tileWidth, 0.5);
        EXPECT_NEAR(b.height, FriendChallengeItemRenderer::tileHeight, 0.5);
    }
}

// Uses the shipped content: every venue and difficulty a challenge can carry has its frame.
class FriendTileArtFrames : public FriendTileTest {};

TEST_F(FriendTileArtFrames, CourtsBackgroundsAndDifficultiesHaveTheirFrames) {
    std::set<int> difficulties;
    auto opponents = stores->playersStore->retrieveFriendsChallengeOpponents();
    ASSERT_TRUE(opponents);
    // Taken from the shipped opponents, not from a list written here, so a difficulty added to the
    // content is checked without a change to this test.
    for (const auto& o : *opponents)
        difficulties.insert(o.difficulty);
    // An empty set would let the last loop pass without looking at a single frame.
    ASSERT_FALSE(difficulties.empty());
    // Besides the venue ids, the court clip needs a frame for each of the two tiles that stand for
    // no challenge. Every tile class is asked for the full list, whichever of the frames it shows
    // itself.
    std::vector<std::string> courts = {"history", "new"};
    for (const auto& v : data::Venues::quickChallengeVenues())
        courts.push_back(v->id);
    for (const auto& cls : kTiles) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto court = clip(*art, "court");
        auto background = clip(*art, "background");
        ASSERT_TRUE(court && background);
        for (const auto& frame : courts)
            EXPECT_GT(court->frameOfLabel(frame), 0) << frame;
        for (const char* frame : {"history", "new", "quick"})
            EXPECT_GT(background->frameOfLabel(frame), 0) << frame;
    }
    for (const auto& cls : kChallengeTiles) {
        SCOPED_TRACE(cls);
        // The container is held only for this statement; the clip lives on through its own shared
        // pointer, which is enough for looking up labels.
        auto diff = clip(*ArtLibrary::createContainer(cls), "diff");
        ASSERT_TRUE(diff);
        for (int d : difficulties)
            EXPECT_GT(diff->frameOfLabel("difficulty" + std::to_string(d)), 0) << d;
    }
}

TEST_F(FriendTileArtFrames, EveryShippedTextFitsItsField) {
    const lobwick::test::ShippedText text;
    // Makes a function from language to text for one key. The key is captured by value because the
    // inner lambda outlives this call, while "text" belongs to the test and can be held by
    // reference.
    auto id = [&](const char* key) {
        return [&text, key](const std::string& lang) { return text(key, lang); };
    };
    // For values that are the same in every language, such as scores; the language is ignored.
    auto fixed = [](std::string value) { return [value](const std::string&) { return value; }; };
    // The longest short name among the shipped opponents, in the title.
    std::string longest;
    // Length is compared in bytes, and opponents without a player are passed over. The result
    // stands in for the placeholder in the challenge titles further down.
    auto opponents = stores->playersStore->retrieveFriendsChallengeOpponents();
    ASSERT_TRUE(opponents);
    for (const auto& o : *opponents)
        if (o.player && o.player->shortName.size() > longest.size()) longest = o.player->shortName;
    const std::string title = "friendChallengeTitle";
    // Names reach these fields shortened to a fixed room, as "Maximiliana W." is.
    const std::string name = "Maximiliana W.";
    // Each case names a class, a field in it and the function that gives its text for a language.
    // Numbers are chosen wide, such as "999" on three lines, so that ordinary values have room as
    // well.
    std::vector<lobwick::test::TextFitCase> cases = {
        {"FriendChallengeHistoryTile", "title", id("friendHistoryTitle")},
        {"FriendChallengeHistoryTile", "results", id("friendHistoryResults")},
        {"FriendChallengeHistoryTile", "counts", fixed("999\n999\n999")},
        {"FriendChallengeNewTile", "title", id("friendNewChallengeTitle")},
        {"FriendChallengeNewTile", "message", id("friendNewChallengeDescription")},
        {"NewChallengeButtonUp", "label1", id("newChallengeBtn")},
        {"NewChallengeButtonDown", "label2", id("newChallengeBtn")},
        {"FriendChallengePendingTile", "message",
         [&](const std::string& l) { return text("friendPendingMessage", l) + name; }},
        {"FriendChallengePendingTile", "resultTitle", id("friendTileResultTitle")},
        {"FriendChallengePendingTile", "resultScore", fixed("12-10")},
        {"StandardButtonUp", "label1", id("quickHistoryButton")},
        {"StandardButtonUp", "label1", id("playButton")},
        {"StandardButtonUp", "label1", id("resultButton")},
        {"CloseFCTileButtonUp", "label", id("closeTileLabel")},
    };
    for (const auto& cls : kChallengeTiles)
        cases.push_back({cls, "title", [&, title](const std::string& l) {
                             std::string t = text(title, l);
                             // The placeholder is 9 characters long, so replace(at, 9, longest)
                             // swaps exactly that and keeps the words around it. A translation
                             // without the placeholder is measured as it stands.
                             const auto at = t.find("#opponent");
                             return at == std::string::npos ? t : t.replace(at, 9, longest);
                         }});
    for (const char* cls : {"FriendChallengeActiveTile", "FriendChallengeResultTile"})
        cases.push_back({cls, "vs", [&](const std::string& l) {
                             // A name above and below the word between them makes three lines, so
                             // the field is tried for height as well as for width.
                             return name + "\n" + text("dailyVersus", l) + "\n" + name;
                         }});
    // Several cases hold references to "text", "name" and "longest", so they have to be run here,
    // while those locals still exist.
    lobwick::test::expectShippedTextsFit(cases);
}

}  // namespace
}  // namespace lobwick::menus::test
