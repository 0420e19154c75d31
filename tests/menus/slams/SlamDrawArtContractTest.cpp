// The art the slam draw creates, as it reaches it: the twelve backgrounds with their bracket, every
// name clip, score field, line and outline of the bracket, the name tags, the buttons and the
// forfeit panel, and the shipped texts inside their fields once fitted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::DisplayObjectContainer;

// Gives null both when nothing lies at the path and when what lies there is not a text field, so
// one check covers presence and type.
std::shared_ptr<platform::TextField> field(DisplayObjectContainer& art, const std::string& name) {
    return std::dynamic_pointer_cast<platform::TextField>(art.getChildByPath(name));
}

std::shared_ptr<DisplayObjectContainer> clip(DisplayObjectContainer& art, const std::string& name) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(art.getChildByPath(name));
}

// What the draw and its state reach in a bracket.
void expectBracket(DisplayObjectContainer& bracket) {
    for (int p = 1; p <= 16; ++p) {
        SCOPED_TRACE("player" + std::to_string(p));
        auto name = clip(bracket, "player" + std::to_string(p));
        ASSERT_TRUE(name);
        EXPECT_TRUE(field(*name, "playerName"));
        EXPECT_TRUE(name->getChildByPath("highlight"));
        EXPECT_TRUE(name->getChildByPath("shadow"));
    }
    // Counted over all rounds and compared once at the end. The rounds have 16, 8, 4 and 2 slots,
    // which makes 30 lines; scores and outlines lack the final's 2 and come to 28. A wrong total
    // says how many pieces are missing, not which ones.
    int lines = 0, scores = 0, outlines = 0;
    for (int r = 1; r <= 4; ++r) {
        const int slots = 16 >> (r - 1);
        for (int i = 1; i <= slots; ++i) {
            const std::string at = std::to_string(r) + "_" + std::to_string(i);
            lines += bracket.getChildByPath("inline" + at) ? 1 : 0;
            scores += field(bracket, "score" + at) ? 1 : 0;
            outlines += bracket.getChildByPath("outline" + at) ? 1 : 0;
        }
    }
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(scores, 28) << "none in the final";
    EXPECT_EQ(outlines, 28) << "none in the final";
    for (const char* text : {"nextMatchLevel", "nextMatchPlayers"})
        EXPECT_TRUE(field(bracket, text)) << text;
    for (const char* placeholder : {"playBtn", "forfeitBtn", "saveBtn"})
        EXPECT_TRUE(bracket.getChildByPath(placeholder)) << placeholder;
}

TEST(SlamDrawArtContract, EveryBackgroundHoldsAWholeBracket) {
    for (const char* country : {"Aus", "Fra", "Eng", "Usa"}) {
        for (const char* style : {"2012", "2013", "2014"}) {
            const std::string cls = std::string("SlamDraw") + country + style;
            SCOPED_TRACE(cls);
            ASSERT_TRUE(ArtLibrary::has(cls));
            auto art = ArtLibrary::createContainer(cls);
            // The set count and the year must be on the 2014 backgrounds and must be absent from
            // the 2012 and 2013 ones; art that gains or loses either field fails here.
            const bool later = std::string(style) == "2014";
            EXPECT_EQ(field(*art, "setCount") != nullptr, later);
            EXPECT_EQ(field(*art, "year") != nullptr, later);
            auto bracket = clip(*art, "draw");
            ASSERT_TRUE(bracket);
            expectBracket(*bracket);
        }
    }
    // The bracket also exists as a class of its own, which the tests below measure, so it is held
    // to the same contract as the ones inside the backgrounds.
    auto bracket = ArtLibrary::createContainer("SlamDrawSprite");
    expectBracket(*bracket);
}

// The first list of each entry names the texts, the second the other children that must be there.
TEST(SlamDrawArtContract, TagsButtonsAndThePanelHaveWhatTheDrawFills) {
    lobwick::test::expectArtClassContracts({
        {"SlamDrawPlayerMeLeft", {"playerName"}, {"highlight", "shadow"}},
        {"SlamDrawPlayerMeRight", {"playerName"}, {"highlight", "shadow"}},
        {"ScorecardSave", {"label"}, {}},
        {"ScorecardSaveDown", {"label"}, {}},
        {"ScorecardForfeit", {"label"}, {}},
        {"ScorecardForfeitDown", {"label"}, {}},
        {"ScorecardForfeitConfirm", {"message"}, {"yesBtn", "noBtn", "warning"}},
    });
}

TEST(SlamDrawArtContract, ATagHasTheShapeOfTheNameClipsOfItsHalf) {
    auto bracket = ArtLibrary::createContainer("SlamDrawSprite");
    // One clip stands for each half: position 8 for the left tag and position 9 for the right.
    for (const auto& [cls, position] :
         {std::pair{"SlamDrawPlayerMeLeft", 8}, std::pair{"SlamDrawPlayerMeRight", 9}}) {
        SCOPED_TRACE(cls);
        auto tag = ArtLibrary::createContainer(cls);
        auto name = clip(*bracket, "player" + std::to_string(position));
        ASSERT_TRUE(name);
        // Bounds in each one's own frame: the tag takes the clip's transform.
        const auto t = tag->getBounds(tag.get());
        // Centres may differ by 3 units each way and widths by 6. Heights are not compared
        // directly, only through the vertical centre, so a tag may be taller than the clip if it
        // stays centred on it.
        const auto n = name->getBounds(name.get());
        EXPECT_NEAR(t.x + t.width / 2, n.x + n.width / 2, 3);
        EXPECT_NEAR(t.y + t.height / 2, n.y + n.height / 2, 3);
        EXPECT_NEAR(t.width, n.width, 6);
    }
}

TEST(SlamDrawArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    const lobwick::test::ShippedText text;
    // Each entry names an art class, a field and a function that builds the text for a given
    // language. The texts are put together from several strings where the field shows them joined,
    // because a part that fits alone may be too wide with the rest.
    const std::vector<lobwick::test::TextFitCase> fields = {
        {"SlamDrawSprite", "nextMatchLevel",
         [&](auto& l) { return text("drawNext", l) + ": " + text("slamRound2", l); }},
        {"SlamDrawSprite", "nextMatchLevel", [&](auto& l) { return text("drawPlaying", l); }},
        {"SlamDrawSprite", "nextMatchPlayers",
         [&](auto& l) { return "Seraphina W. " + text("drawVersus", l) + " Annabel Q."; }},
        {"SlamDrawAus2014", "setCount",
         [&](auto& l) {
             // The shipped string carries a # where the number goes. If a language lacked it, find
             // would return npos and replace would throw, which fails the test.
             std::string s = text("setsCount", l);
             return s.replace(s.find('#'), 1, "5");
         }},
        {"ScorecardSave", "label", [&](auto& l) { return text("scorecardSave", l); }},
    };
    lobwick::test::TextFitRules rules;
    rules.shipped = false;
    rules.inside = lobwick::test::TextFitRules::Inside::Width;
    // A field not on the art itself is looked for in its "draw" clip.
    rules.find = [](DisplayObjectContainer& art, const std::string& name) {
        // nextMatchLevel is found directly in the bracket class and setCount directly on the
        // background, so the first lookup is enough for those.
        auto tf = field(art, name);
        return tf ? tf : field(*clip(art, "draw"), name);
    };
    lobwick::test::expectShippedTextsFit(fields, rules);
}

}  // namespace
}  // namespace lobwick::menus
