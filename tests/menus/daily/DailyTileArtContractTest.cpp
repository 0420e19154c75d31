// The art the daily tiles create, as they reach it: every class with its named children, text
// fields and frame labels, the tiles' size, and every shipped text inside its field once fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using test::ArtClassContract;

// Checks that the art library holds what the daily tiles look up by name, so that renamed or
// missing art fails here. One table, contracts(), lists each class with its text fields and
// children. The first test hands the whole table on to be checked, and the second takes the full
// tiles from it and measures their size. The others make the art by class name, step logos and
// graphs through every theme, look up the court label of every venue, and try the shipped texts,
// language by language, in their fields.
const std::vector<std::string> kThemes = {"monday", "tuesday",  "wednesday", "thursday",
                                          "friday", "saturday", "sunday",    "special"};
// Every name here must be a frame label of the tiles' courts. The "unknown" frame is not a venue,
// so the frame test asks for it separately.
const std::vector<std::string> kVenues = {
    "training",        "park",    "wimbledon", "rolandGarros", "melbournePark",
    "flushingMeadows", "masters", "madrid",    "parkGrass",    "queens"};

// Gives twelve names: two players, and one cell per player for each of five sets. The prefix is a
// child path, so "score/" gives "score/player1" up to "score/p2_s5" inside a tile, while an empty
// prefix names the same fields on DCTileScore itself.
std::vector<std::string> scoreFields(const std::string& prefix) {
    std::vector<std::string> out = {prefix + "player1", prefix + "player2"};
    for (int k = 1; k <= 5; ++k) {
        out.push_back(prefix + "p1_s" + std::to_string(k));
        out.push_back(prefix + "p2_s" + std::to_string(k));
    }
    return out;
}

// Each entry is a class, then its text fields, then its other children. A slash steps into a
// child, so "logo/arrows" is the child "arrows" of "logo". A name that a tile newly looks up
// belongs here too.
std::vector<ArtClassContract> contracts() {
    const std::vector<std::string> day = {"logo", "logo/arrows", "court", "label"};
    // Takes the first list by value and appends to that copy, so `day`, `label` and `score` stay
    // unchanged and can be joined again for the next entry. Nested calls join three lists.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The same two fields that DCTileDayTimeLabel has at its root, reached here through the tile's
    // "label" child.
    const std::vector<std::string> label = {"label/day", "label/time"};
    const auto score = scoreFields("score/");
    const std::vector<std::string> graph = {"graph", "graph/needle", "graph/arrow"};
    // The tiles with a rank graph have only "character1", while the other tiles that show players
    // have both. DCTileFuture has no label, and so lists no day or time field.
    std::vector<ArtClassContract> out = {
        {"DCTileHistory",
         {"title", "goldCount", "silverCount", "bronzeCount"},
         {"goldTrophy", "silverTrophy", "bronzeTrophy", "button"}},
        {"DCTileSyncing", {}, {}},
        {"DCTileUnavailable", {"title", "message"}, {}},
        {"DCTileYesterdayForfeited", with({"match", "message"}, label),
         with(day, {"character1", "character2"})},
        {"DCTileYesterdayNotSubmitted", with(with({"message"}, label), score),
         with(day, {"character1", "character2", "score"})},
        {"DCTileYesterdayUnplayed", with({"match", "message"}, label),
         with(day, {"character1", "character2"})},
        {"DCTileYesterdayPlayed", with(with({"result"}, label), score),
         with(with(day, {"character1", "trophy", "score"}), graph)},
        {"DCTileYesterdayPlayedOld", with(with({"result"}, label), score),
         with(with(day, {"character1", "score"}), graph)},
        {"DCTileTodayUnplayed", with({"match", "sets"}, label),
         with(day, {"character1", "character2", "playBtn"})},
        {"DCTileTodayPlayed", with(with({"result"}, label), score),
         with(with(day, {"character1", "score"}), graph)},
        {"DCTileTodayForfeited", with({"match", "message"}, label), with(day, {"character1", "character2"})},
        {"DCTileTodayNotSubmitted", with(with({"message"}, label), score),
         with(day, {"character1", "character2", "score"})},
        {"DCTileTomorrow", with({"match"}, label), with(day, {"character1", "character2"})},
        {"DCTileFuture", {}, {"logo", "logo/arrows", "court"}},
        {"DCTileDayTimeLabel", {"day", "time"}, {}},
        {"DCTileScore", scoreFields(""), {}},
        {"DCTileGraph", {}, {"needle", "arrow"}},
        {"DCTileGraphOld", {}, {"needle", "arrow"}},
    };
    // These are created whole, with no child looked up by name in this table, so the empty lists
    // ask only for the class itself.
    for (const char* cls : {"DailyChallengeTrophyGold", "DailyChallengeTrophySilver",
                            "DailyChallengeTrophyGrey", "CharacterFemaleLeft", "CharacterFemaleRight",
                            "CharacterMaleLeft", "CharacterMaleRight", "StandardButtonUp"})
        out.push_back({cls, {}, {}});
    return out;
}

// Null both when the path leads nowhere and when the child found there has no frames to step
// through, so callers have to test the result before using it.
std::shared_ptr<platform::MovieClip> clip(platform::DisplayObjectContainer& art, const std::string& path) {
    return std::dynamic_pointer_cast<platform::MovieClip>(art.getChildByPath(path));
}

TEST(DailyTileArtContract, EveryClassHasWhatTheTilesReach) {
    test::expectArtClassContracts(contracts());
}

TEST(DailyTileArtContract, TilesFillTheCarouselPitch) {
    for (const auto& c : contracts()) {
        // A search from the end limited to position 0 is a test for a prefix. This leaves out the
        // characters, trophies and button, and then the parts that sit inside a tile. The prefix
        // "DCTileGraph" covers DCTileGraphOld as well.
        if (c.cls.rfind("DCTile", 0) != 0 || c.cls == "DCTileDayTimeLabel" || c.cls == "DCTileScore" ||
            c.cls.rfind("DCTileGraph", 0) == 0)
            continue;
        SCOPED_TRACE(c.cls);
        auto art = ArtLibrary::createContainer(c.cls);
        // Measured in the art's own coordinates, so x and y near 0 mean that nothing sticks out
        // above or to the left of its origin, and the size is the unscaled one.
        const auto b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.y, 0, 0.5);
        EXPECT_NEAR(b.width, 580, 0.5);
        EXPECT_NEAR(b.height, 420, 0.5);
    }
}

TEST(DailyTileArtContract, LogosCourtsAndGraphsHaveAFramePerThemeAndVenue) {
    // Tiles with and without a rank graph are mixed here. The graph part below runs only for those
    // that have one.
    for (const char* cls :
         {"DCTileYesterdayPlayed", "DCTileYesterdayPlayedOld", "DCTileTodayPlayed", "DCTileTodayUnplayed",
          "DCTileTomorrow", "DCTileFuture", "DCTileYesterdayForfeited", "DCTileTodayNotSubmitted"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto logo = clip(*art, "logo");
        auto court = clip(*art, "court");
        // Fatal, because both pointers are used without a check from here on.
        ASSERT_TRUE(logo && court);
        for (const auto& theme : kThemes) {
            EXPECT_GT(logo->frameOfLabel(theme), 0) << theme;
            // The clip has to stand on the theme's frame before its children are looked up.
            // Otherwise a single frame would be tested eight times, and a theme drawn without
            // arrows would pass.
            logo->gotoAndStop(theme);
            EXPECT_TRUE(logo->getChildByName("arrows")) << theme;
        }
        for (const auto& venue : kVenues)
            EXPECT_GT(court->frameOfLabel(venue), 0) << venue;
        // Checked on its own because it is a label the courts need beside those of the real
        // venues.
        EXPECT_GT(court->frameOfLabel("unknown"), 0);
        // A tile without a graph skips this block quietly. A played tile that lost its graph fails
        // in the contract test instead, where "graph" is listed.
        if (auto graph = clip(*art, "graph")) {
            for (const auto& theme : kThemes) {
                EXPECT_GT(graph->frameOfLabel(theme), 0) << theme;
                graph->gotoAndStop(theme);
                EXPECT_TRUE(graph->getChildByName("needle") && graph->getChildByName("arrow")) << theme;
            }
        }
    }
    // Here the graph is made as a class of its own, so the root itself must be the clip that
    // carries the theme labels.
    for (const char* cls : {"DCTileGraph", "DCTileGraphOld"}) {
        auto graph = std::dynamic_pointer_cast<platform::MovieClip>(ArtLibrary::create(cls));
        ASSERT_TRUE(graph) << cls;
        for (const auto& theme : kThemes)
            EXPECT_GT(graph->frameOfLabel(theme), 0) << cls << " " << theme;
    }
}

TEST(DailyTileArtContract, EveryShippedTextFitsItsField) {
    const test::ShippedText text;
    // Turns a text key into a function from language to text. The key pointer is copied, but
    // `text` is held by reference, so the cases must not outlive this test.
    auto id = [&](const char* key) {
        return [&text, key](const std::string& lang) { return text(key, lang); };
    };
    // Each case is a class, a field in it and a function giving the text for a language. Texts put
    // together at run time are tried with wide samples, such as "999" for a trophy count and
    // "100:00:00" for a countdown with three digits of hours.
    std::vector<test::TextFitCase> cases = {
        {"DCTileHistory", "title", id("dailyTrophyCabinet")},
        {"DCTileHistory", "goldCount", [](const std::string&) { return std::string("999"); }},
        {"DCTileUnavailable", "title", id("dailyUnavailableTitle")},
        {"DCTileUnavailable", "message", id("dailyUnavailableMessage")},
        {"DCTileYesterdayForfeited", "message", id("dailyForfeited")},
        {"DCTileTodayForfeited", "message", id("dailyForfeited")},
        {"DCTileYesterdayNotSubmitted", "message", id("dailyNotSubmitted")},
        {"DCTileTodayNotSubmitted", "message", id("dailyNotSubmitted")},
        {"DCTileYesterdayUnplayed", "message", id("dailyYesterdayNotPlayed")},
        {"DCTileDayTimeLabel", "day", id("dailyYesterday")},
        {"DCTileDayTimeLabel", "day", id("dailyTomorrow")},
        {"DCTileDayTimeLabel", "day", id("dailyToday")},
        {"DCTileDayTimeLabel", "time", [](const std::string&) { return std::string("100:00:00"); }},
        {"DCTileTodayUnplayed", "sets", [&](const std::string& l) { return "5 " + text("set", l); }},
        {"DCTileTomorrow", "match",
         [&](const std::string& l) {
             // Three lines in one field, so the height has to suffice as well as the width.
             return text("dailyMysteryPlayer", l) + "\n" + text("dailyVersus", l) + "\n" +
                    text("dailyMysteryOpponent", l);
         }},
        {"DCTileYesterdayPlayed", "result",
         [&](const std::string& l) { return "111th " + text("in", l) + " North America"; }},
        {"StandardButtonUp", "label1", id("dailyHistoryButton")},
        {"StandardButtonUp", "label1", id("playButton")},
    };
    test::expectShippedTextsFit(cases);
}

}  // namespace
}  // namespace lobwick::menus
