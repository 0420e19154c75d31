// The art the 2013 player lists create, as they reach them: the four screens with their prompt and
// play button place, the row with its badge frames by venue and gender, the fade, and the panel
// with its stats, bars and figure frames, each frame with the parts it dresses.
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

// Checks by class and child name that the art holds what the list, its rows and the panel look up,
// and that the texts fit. A clip's children are looked up after it has been moved to the frame in
// question, because they can differ from frame to frame. The labels here are used in two ways:
// joined with a gender for the row's badge, and alone for the trophy clips in the panel's winning
// figures.
const char* const kVenues[] = {"melbournePark", "rolandGarros", "wimbledon", "flushingMeadows"};

// Null when the child is missing or is no container, so callers assert the result before they go
// deeper.
std::shared_ptr<DisplayObjectContainer> container(DisplayObjectContainer& parent, const std::string& name) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(parent.getChildByName(name));
}

TEST(SlamMenu2013ArtContract, ScreensRowAndFadeHaveWhatTheListReaches) {
    for (const char* code : {"Aus", "Fra", "Eng", "Usa"}) {
        // The asserts on has() come before the art is created, so a missing class is reported as
        // such and not as a string of missing children.
        const std::string cls = std::string("SlamSelect") + code;
        SCOPED_TRACE(cls);
        ASSERT_TRUE(ArtLibrary::has(cls));
        auto art = ArtLibrary::createContainer(cls);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("choose_txt")));
        EXPECT_TRUE(art->getChildByName("playBtn"));
    }
    ASSERT_TRUE(ArtLibrary::has("SlamListFade"));
    ASSERT_TRUE(ArtLibrary::has("SlamListItem"));
    auto row = ArtLibrary::createContainer("SlamListItem");
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("fullName")));
    EXPECT_TRUE(row->getChildByName("line1"));
    EXPECT_TRUE(row->getChildByName("line2"));
    auto badge = std::dynamic_pointer_cast<MovieClip>(row->getChildByName("trophy"));
    ASSERT_TRUE(badge);
    // A badge frame is named by venue and gender together, as in "wimbledon_female", so four
    // venues and two genders make eight labels.
    for (const char* venue : kVenues)
        for (const char* gender : {"female", "male"})
            EXPECT_TRUE(widgets::clipHasFrameLabel(*badge, std::string(venue) + "_" + gender))
                << venue << gender;
    // The row fits its pitch, so rows never overlap.
    const platform::Rectangle b = row->getBounds(row.get());
    // Measured in the row's own coordinates. The limits leave one unit above 0 and one below the
    // 54 that the list moves by from row to row.
    EXPECT_GE(b.y, -1);
    EXPECT_LE(b.y + b.height, 55);
    EXPECT_LE(b.x + b.width, 470.5);
}

TEST(SlamMenu2013ArtContract, ThePanelHasItsStatsAndAFigureInEveryFrame) {
    ASSERT_TRUE(ArtLibrary::has("SlamPlayerAttributes"));
    auto art = ArtLibrary::createContainer("SlamPlayerAttributes");
    auto stats = container(*art, "stats");
    ASSERT_TRUE(stats);
    for (const char* t :
         {"seedLabel", "speedLabel", "accuracyLabel", "powerLabel", "styleLabel", "seed", "style", "best"})
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(stats->getChildByName(t))) << t;
    // The holder bears the name of the rating and the strip inside it is called "bar", so it takes
    // two lookups to reach the part whose width changes.
    for (const char* bar : {"speed", "accuracy", "power"}) {
        auto holder = container(*stats, bar);
        ASSERT_TRUE(holder) << bar;
        auto fill = holder->getChildByName("bar");
        ASSERT_TRUE(fill) << bar;
        // Its width is set to 140 at a rating of 1.
        EXPECT_NEAR(fill->width(), 140, 1) << bar;
    }

    // Two levels use the name "player": the figure in the panel, and the part inside its four
    // playing frames. The second has to be looked up in the figure, not in the panel.
    auto figure = std::dynamic_pointer_cast<MovieClip>(art->getChildByName("player"));
    ASSERT_TRUE(figure);
    struct Frame {
        const char* label;
        const char* part;
        bool trophies;
    };
    // The playing frames differ by gender and by hand and hold a "player" part. The winning frames
    // differ by gender alone and hold a trophy clip, which has venue frames of its own.
    for (const Frame& f : {Frame{"femaleLeft", "player", false}, Frame{"femaleRight", "player", false},
                           Frame{"maleLeft", "player", false}, Frame{"maleRight", "player", false},
                           Frame{"femaleWin", "trophyFemale", true}, Frame{"maleWin", "trophyMale", true}}) {
        SCOPED_TRACE(f.label);
        ASSERT_TRUE(widgets::clipHasFrameLabel(*figure, f.label));
        // Moves to the frame first, because getChildByName() finds the parts of the frame the clip
        // stands on.
        figure->gotoAndStop(f.label);
        auto part = container(*figure, f.part);
        ASSERT_TRUE(part);
        if (f.trophies) {
            auto clip = std::dynamic_pointer_cast<MovieClip>(part);
            ASSERT_TRUE(clip);
            for (const char* venue : kVenues) {
                ASSERT_TRUE(widgets::clipHasFrameLabel(*clip, venue)) << venue;
                // The same order one level down: head and shirt are looked up again after each
                // change of venue.
                clip->gotoAndStop(venue);
                // The parts the dressing colours are there in every frame.
                EXPECT_TRUE(clip->getChildByName("head")) << venue;
                EXPECT_TRUE(clip->getChildByName("shirt")) << venue;
            }
        } else {
            EXPECT_TRUE(part->getChildByName("head"));
            EXPECT_TRUE(part->getChildByName("shirt"));
        }
    }
}

TEST(SlamMenu2013ArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    // Turns a text id into a function for a fit case. The id is captured by value because the
    // parameter is gone once word() has returned; `text` is captured by reference and lives until
    // the end of the test.
    auto word = [&](const char* id) { return [&, id](const std::string& l) { return text(id, l); }; };
    // A slash leads into a nested child: "stats/best" is the field "best" inside "stats".
    std::vector<lobwick::test::TextFitCase> fields = {
        {"SlamSelectFra", "choose_txt", word("slamPlayerChoosePrompt")},
        {"SlamListItem", "fullName", [](auto&) { return std::string("Seraphina Wolstenholme"); }},
        {"SlamPlayerAttributes", "stats/best",
         [&](auto& l) { return text("menuBestScore", l) + " " + text("slamRound2", l); }},
        {"SlamPlayerAttributes", "stats/seed", [](auto&) { return std::string("16"); }},
    };
    // All five style words go through the same field, since the longest one need not be the same
    // in every language.
    for (const char* id : {"statsStyle1", "statsStyle2", "statsStyle3", "statsStyle4", "statsStyle5"})
        fields.push_back({"SlamPlayerAttributes", "stats/style", word(id)});
    // Pairs the name of a label's field with the id of its text; the two follow different
    // patterns, as in "speedLabel" and "statsSpeed".
    for (auto [label, id] : {std::pair{"seedLabel", "statsSeed"}, std::pair{"speedLabel", "statsSpeed"},
                             std::pair{"accuracyLabel", "statsAccuracy"},
                             std::pair{"powerLabel", "statsPower"}, std::pair{"styleLabel", "statsStyle"}})
        fields.push_back({"SlamPlayerAttributes", std::string("stats/") + label, word(id)});
    lobwick::test::expectShippedTextsFit(fields);
}

}  // namespace
}  // namespace lobwick::menus
