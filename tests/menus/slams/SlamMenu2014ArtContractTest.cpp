// The art the 2014 to 2019 player menu creates, as it reaches it: every class with its named
// children, text fields and frame labels, the figures dressable in every frame, the bars 140 units
// at full, the tiles inside their 580 x 480 item, and every shipped text inside its field once fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "widgets/utils/clipHasFrameLabel.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::DisplayObjectContainer;
using platform::MovieClip;
using platform::Rectangle;

// Labels of the background's frames, which expectLabels looks up one by one. Each is also the part
// before the underscore in two labels of kTrophies, so a venue renamed here has to be renamed
// there too.
const char* const kVenues[] = {"melbournePark", "rolandGarros", "wimbledon", "flushingMeadows"};
const char* const kTrophies[] = {"melbournePark_female",   "melbournePark_male",  "rolandGarros_female",
                                 "rolandGarros_male",      "wimbledon_female",    "wimbledon_male",
                                 "flushingMeadows_female", "flushingMeadows_male"};
const char* const kFigures[] = {"femaleLeft", "femaleRight", "maleLeft", "maleRight"};
// The four tile classes take the same checks in one loop. The locked one is told apart by name,
// since it has neither a play button nor a background, and the champion one since it alone is
// asked for a trophy.
const char* const kTiles[] = {"SlamTileChampion2014", "SlamTileUnlocked2014", "SlamTile2014",
                              "SlamTileLocked2014"};
const char* const kStatsTexts[] = {"seedLabel",  "speedLabel", "accuracyLabel", "powerLabel",
                                   "styleLabel", "seed",       "style"};

// Gives null both for a child that is missing and for one that is not a MovieClip, so callers
// assert on the result before they dereference it.
std::shared_ptr<MovieClip> clip(DisplayObjectContainer& art, const char* name) {
    return std::dynamic_pointer_cast<MovieClip>(art.getChildByName(name));
}

// EXPECT rather than ASSERT lets one run report all the labels that are missing, each by name.
void expectLabels(MovieClip& c, const std::vector<const char*>& labels) {
    for (const char* label : labels)
        EXPECT_TRUE(widgets::clipHasFrameLabel(c, label)) << label;
}

// The stats panel's fields, and bars 140 units long at full.
void expectStats(DisplayObjectContainer& stats) {
    for (const char* t : kStatsTexts)
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(stats.getChildByName(t))) << t;
    for (const char* name : {"speed", "accuracy", "power"}) {
        // A failed ASSERT leaves just this helper, not the test that called it, so the later
        // checks of the test still run; within the helper it keeps a null holder from being
        // dereferenced.
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(stats.getChildByName(name));
        ASSERT_TRUE(holder) << name;
        auto bar = holder->getChildByName("bar");
        ASSERT_TRUE(bar) << name;
        // Measured in the holder's space, so the holder's own place and scale in the panel don't
        // count. The menu scales this length by the rating: at 0.5 a bar of 140 units shows 70.
        EXPECT_NEAR(bar->getBounds(holder.get()).width, 140, 0.5) << name;
        EXPECT_NEAR(bar->getBounds(holder.get()).x, 0, 0.5) << name << " grows from its left end";
    }
}

// Every frame of the figures holds a `player` that the dressing reaches.
void expectFigures(MovieClip& figures) {
    expectLabels(figures, {kFigures[0], kFigures[1], kFigures[2], kFigures[3]});
    for (const char* label : kFigures) {
        // The children belong to the frame, so the clip has to stop on the label before `player`
        // is looked up, and the lookup is repeated for each label.
        figures.gotoAndStop(label);
        auto player = std::dynamic_pointer_cast<DisplayObjectContainer>(figures.getChildByName("player"));
        ASSERT_TRUE(player) << label;
        auto head = std::dynamic_pointer_cast<DisplayObjectContainer>(player->getChildByName("head"));
        ASSERT_TRUE(head) << label;
        EXPECT_TRUE(head->getChildByName("hair")) << label;
        EXPECT_TRUE(head->getChildByName("hat")) << label;
        for (const char* part : {"skin", "skin2", "skin3", "shirt", "shorts"})
            EXPECT_TRUE(player->getChildByName(part)) << label << " " << part;
    }
}

TEST(SlamMenu2014ArtContract, EveryTileHasWhatItsStateReaches) {
    for (const char* cls : kTiles) {
        SCOPED_TRACE(cls);
        ASSERT_TRUE(ArtLibrary::has(cls));
        auto art = ArtLibrary::createContainer(cls);
        const bool locked = std::string(cls) == "SlamTileLocked2014";
        for (const char* t : {"fullName", "message"})
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(t))) << t;
        auto figures = clip(*art, "character");
        ASSERT_TRUE(figures);
        expectFigures(*figures);
        auto stats = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("stats"));
        ASSERT_TRUE(stats);
        expectStats(*stats);
        if (locked) {
            EXPECT_FALSE(art->getChildByName("playBtn"));
            EXPECT_FALSE(art->getChildByName("background"));
        } else {
            EXPECT_TRUE(art->getChildByName("playBtn"));
            auto background = clip(*art, "background");
            ASSERT_TRUE(background);
            expectLabels(*background, {kVenues[0], kVenues[1], kVenues[2], kVenues[3]});
        }
        if (std::string(cls) == "SlamTileChampion2014") {
            auto trophy = clip(*art, "trophy");
            ASSERT_TRUE(trophy);
            expectLabels(*trophy, std::vector<const char*>(std::begin(kTrophies), std::end(kTrophies)));
        }
        // The transparent box fixes the baked picture and its tap area to the item.
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.5);
        EXPECT_NEAR(b.y, 0, 0.5);
        EXPECT_NEAR(b.width, 580, 0.5);
        EXPECT_NEAR(b.height, 480, 0.5);
    }
}

TEST(SlamMenu2014ArtContract, TheFiguresStatsCountAndBackgroundsStandAlone) {
    auto figures = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("SlamPlayers2014"));
    ASSERT_TRUE(figures);
    expectFigures(*figures);

    auto stats = ArtLibrary::createContainer("SlamStats2014");
    expectStats(*stats);

    auto count = ArtLibrary::createContainer("SlamWinsCount");
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(count->getChildByName("count")));
    auto trophy = clip(*count, "trophy");
    ASSERT_TRUE(trophy);
    expectLabels(*trophy, std::vector<const char*>(std::begin(kTrophies), std::end(kTrophies)));
    // It reaches down and left from the safe area's top-right corner.
    const Rectangle c = count->getBounds(count.get());
    // The corner is the art's own origin: the right edge, x plus width, may not pass 0 and the top
    // may not rise above it. A count with x -200 and width 200 ends exactly at 0.
    EXPECT_LE(c.x + c.width, 0.5);
    EXPECT_GE(c.y, -0.5);

    for (const char* cls : {"MenuSlamAus2014", "MenuSlamFra2014", "MenuSlamEng2014", "MenuSlamUsa2014"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::createContainer(cls);
        auto year = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("year"));
        ASSERT_TRUE(year);
        // Above the carousel's window, inside what every device shows.
        const Rectangle y = year->getBounds(art.get());
        // The year has to lie between -320 and -245, a band 75 units high: a field at y -310 and
        // 60 high ends at -250 and passes, one 70 high ends at -240 and fails.
        EXPECT_GE(y.y, -320);
        EXPECT_LE(y.y + y.height, -245);
    }
}

TEST(SlamMenu2014ArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    // The lambdas below hold this by reference and run when expectShippedTextsFit calls them, so
    // it has to live until the end of the test.
    const lobwick::test::ShippedText text;
    std::vector<lobwick::test::TextFitCase> fields = {
        {"SlamTileLocked2014", "message", [&](auto& l) { return text("slam2014LockedFemale", l); }},
        {"SlamTileLocked2014", "message", [&](auto& l) { return text("slam2014LockedMale", l); }},
        {"SlamTileChampion2014", "message", [&](auto& l) { return text("slamChampion", l); }},
        {"SlamTileUnlocked2014", "message", [&](auto& l) { return text("unlocked", l); }},
        {"SlamTileUnlocked2014", "fullName", [](auto&) { return std::string("Seraphina Wolstenholme"); }},
        {"MenuSlamEng2014", "year", [](auto&) { return std::string("19"); }},
        {"SlamWinsCount", "count", [](auto&) { return std::string("16/16"); }},
        {"SlamStats2014", "seed", [](auto&) { return std::string("16"); }},
    };
    // round is captured by value: the lambdas run after the loop has ended, when a reference to it
    // would dangle. Round 2 asks for slamRound2 behind the menuBestScore text.
    for (int round = 1; round <= 4; ++round)
        fields.push_back({"SlamTile2014", "message", [&, round](auto& l) {
                              return text("menuBestScore", l) + " " +
                                     text("slamRound" + std::to_string(round), l);
                          }});
    // A slash in the field's path leads into a child, here from the tile into its stats. id is
    // copied into the lambda for the same reason as round above; field is used up at once in
    // building the path.
    for (auto [field, id] : {std::pair{"seedLabel", "statsSeed"}, std::pair{"speedLabel", "statsSpeed"},
                             std::pair{"accuracyLabel", "statsAccuracy"},
                             std::pair{"powerLabel", "statsPower"}, std::pair{"styleLabel", "statsStyle"}})
        fields.push_back(
            {"SlamTile2014", std::string("stats/") + field, [&, id](auto& l) { return text(id, l); }});
    for (int style = 1; style <= 5; ++style)
        fields.push_back({"SlamTileLocked2014", "stats/style",
                          [&, style](auto& l) { return text("statsStyle" + std::to_string(style), l); }});
    lobwick::test::expectShippedTextsFit(fields);
}

}  // namespace
}  // namespace lobwick::menus
