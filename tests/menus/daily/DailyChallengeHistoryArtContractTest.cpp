// The art the history creates by name, as it reaches it: every class with its named children,
// text fields and frame labels, the tiles' size, and the history's texts inside their fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "support/ArtContract.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;

// Builds the twelve paths of the score table's texts: two names, and a cell for each player in
// each of five sets. The prefix lets one list serve both ways of reaching them: with "score/" the
// last path is "score/p2_s5", and with an empty prefix it is "p2_s5" for the table class on its
// own.
std::vector<std::string> scoreFields(const std::string& under) {
    std::vector<std::string> out = {under + "player1", under + "player2"};
    for (int k = 1; k <= 5; ++k)
        for (const char* p : {"p1_s", "p2_s"})
            out.push_back(under + p + std::to_string(k));
    return out;
}

std::vector<std::string> tileTexts() {
    auto out = scoreFields("score/");
    out.push_back("result");
    out.push_back("label/day");
    return out;
}

TEST(DailyChallengeHistoryArtContract, EveryClassHasWhatTheHistoryReaches) {
    // Each entry gives the class, then its text fields, then its other named children; a path with
    // a slash reaches into a child.
    std::vector<lobwick::test::ArtClassContract> contracts = {
        {"MenuBackground", {}, {}},
        {"DailyChallengeMenuBackground", {"subtitle"}, {}},
        {"DCTileYesterdayPlayed",
         tileTexts(),
         {"logo", "logo/arrows", "court", "character1", "label", "graph", "graph/needle", "graph/arrow",
          "trophy", "score"}},
        {"DCTileYesterdayPlayedOld",
         tileTexts(),
         {"logo", "logo/arrows", "court", "character1", "label", "graph", "graph/needle", "graph/arrow",
          "score"}},
        {"DCTileScore", scoreFields(""), {}},
        {"DCTileGraph", {}, {"needle", "arrow"}},
        {"DCTileGraphOld", {}, {"needle", "arrow"}},
        {"DailyChallengeTrophyGold", {}, {}},
        {"DailyChallengeTrophySilver", {}, {}},
        {"CharacterFemaleLeft", {}, {}},
        {"CharacterFemaleRight", {}, {}},
        {"CharacterMaleLeft", {}, {}},
        {"CharacterMaleRight", {}, {}},
    };
    lobwick::test::expectArtClassContracts(contracts);

    // The older tile has no trophy to show.
    EXPECT_FALSE(ArtLibrary::createContainer("DCTileYesterdayPlayedOld")->getChildByName("trophy"));
}

TEST(DailyChallengeHistoryArtContract, TheLogoCourtAndGraphHaveTheFramesTheTileGoesTo) {
    for (const char* cls : {"DCTileYesterdayPlayed", "DCTileYesterdayPlayedOld"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        // The cast gives null when a child is missing as well as when it is no MovieClip, and the
        // check below stops the test before any of the three is dereferenced.
        auto logo = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("logo"));
        auto court = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("court"));
        auto graph = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("graph"));
        ASSERT_TRUE(logo && court && graph);
        EXPECT_TRUE(widgets::clipHasFrameLabel(*logo, "special"));
        // Every theme the logo knows, the graph knows too.
        int themes = 0;
        // Frames count from 1, and the label read is that of the current frame, so the logo is
        // stepped through. Unlabelled frames are passed over, and so is "special", which the graph
        // is not required to have.
        for (int f = 1; f <= logo->totalFrames(); ++f) {
            logo->gotoAndStop(f);
            const std::string label = logo->currentFrameLabel();
            if (label.empty() || label == "special") continue;
            ++themes;
            EXPECT_TRUE(widgets::clipHasFrameLabel(*graph, label)) << label;
        }
        // Without this a logo with no theme labels would skip every check in the loop and pass.
        EXPECT_GT(themes, 0);
        for (const char* venue : {"training", "park", "wimbledon", "rolandGarros", "melbournePark",
                                  "flushingMeadows", "masters", "madrid", "parkGrass", "queens"})
            EXPECT_TRUE(widgets::clipHasFrameLabel(*court, venue)) << venue;
    }
}

TEST(DailyChallengeHistoryArtContract, TheTilesTakeTheCarouselsPlace) {
    for (const char* cls : {"DCTileYesterdayPlayed", "DCTileYesterdayPlayedOld"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        // Measured in the tile's own coordinates: its drawing must lie within 580 by 420 units
        // from the origin, with half a unit of slack on each edge.
        const auto b = art->getBounds(art.get());
        EXPECT_GE(b.x, -0.5);
        EXPECT_GE(b.y, -0.5);
        EXPECT_LE(b.x + b.width, 580.5);
        EXPECT_LE(b.y + b.height, 420.5);
    }
}

TEST(DailyChallengeHistoryArtContract, TheHistorysTextsFitTheirFields) {
    const lobwick::test::ShippedText shipped;
    // The field lambdas copy this one, but the copies still refer to shipped, which therefore has
    // to outlive the fitting call at the end.
    auto text = [&shipped](const std::string& id, const std::string& lang) { return shipped(id, lang); };
    std::vector<lobwick::test::TextFitCase> fields = {
        {"DailyChallengeMenuBackground", "subtitle", [=](auto& l) { return text("dailyHistoryTitle", l); }},
    };
    for (const char* cls : {"DCTileYesterdayPlayed", "DCTileYesterdayPlayedOld"})
        for (int m = 1; m <= 12; ++m) {
            // Copied into the lambda, since this string is gone when the fitting runs after the
            // loops.
            const std::string month = "monthShort" + std::to_string(m);
            // The widest day and year.
            fields.push_back({cls, "label/day", [=](auto& l) { return "28 " + text(month, l) + " 99"; }});
        }
    fields.push_back({"DCTileYesterdayPlayed", "result",
                      [=](auto& l) { return "1000th " + text("in", l) + " North America"; }});
    // This tile names no region, so it is tried with a longer number alone.
    fields.push_back({"DCTileYesterdayPlayedOld", "result", [](auto&) { return std::string("12345th"); }});
    lobwick::test::expectShippedTextsFit(fields);
}

}  // namespace
}  // namespace lobwick::menus
