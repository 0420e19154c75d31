// The art the menu widgets and functions create, as the code reaches it: every class exists with
// its named children, text fields and frame labels.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

using namespace lobwick::platform;

namespace {

// Every value of one column of a shipped TSV.
std::set<std::string> column(const std::string& file, const std::string& name) {
    // Finds the column's index from the header line, then reads each row up to that cell. With a
    // header of "id", "hairStyle", "headGear", asking for "hairStyle" gives at = 1, so two cells
    // are read and the second stays in cell. A file that cannot be opened gives an empty set.
    std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/" + file);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head;
    std::stringstream hs(line);
    for (std::string cell; std::getline(hs, cell, '\t');)
        head.push_back(cell);
    std::size_t at = 0;
    while (at < head.size() && head[at] != name)
        ++at;
    std::set<std::string> out;
    while (std::getline(in, line)) {
        std::stringstream ls(line);
        std::string cell;
        for (std::size_t i = 0; i <= at && std::getline(ls, cell, '\t'); ++i) {
        }
        // Blank cells are dropped, as they name no style, and the set folds repeats into one
        // entry.
        if (!cell.empty()) out.insert(cell);
    }
    return out;
}

// Joins the same column of the players and credits tables, so a style used in just one of them
// still has to be in the art.
std::set<std::string> shipped(const std::string& col) {
    std::set<std::string> all = column("players/players.tsv", col);
    for (const auto& v : column("credits/credits.tsv", col))
        all.insert(v);
    return all;
}

TEST(MenuWidgetArt, EveryWidgetClassExistsWithItsTextFields) {
    // Each class is paired with the text fields it must carry; an empty list asks only that the
    // class exists and draws something.
    const std::pair<const char*, std::vector<const char*>> classes[] = {
        {"MainMenuBlob", {}},
        {"MainMenuBlobSelected", {}},
        {"MenuBackButton", {}},
        {"MenuBackButtonDown", {}},
        {"CloseFCTileButtonUp", {"label"}},
        {"CloseFCTileButtonDown", {"label"}},
        {"FriendChallengeProfilePicLoader", {}},
    };
    for (const auto& [cls, fields] : classes) {
        SCOPED_TRACE(cls);
        // Checked before the art is created, and as an assert: a missing class ends the test here,
        // with its name in the trace.
        ASSERT_TRUE(ArtLibrary::has(cls));
        auto art = ArtLibrary::createContainer(cls);
        EXPECT_GT(art->getBounds(art.get()).width, 0);
        for (const char* f : fields)
            EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(art->getChildByPath(f))) << f;
    }
    // The frame's border is drawn in a 100-unit box: the picture's room follows from its width.
    auto frame = ArtLibrary::create("FriendChallengeProfilePicLoader");
    EXPECT_DOUBLE_EQ(frame->getBounds(frame.get()).width, 100);
}

TEST(MenuWidgetArt, TheSpinnerIsATimelineCentredOnItsOrigin) {
    // The cast fails for art that is not a timeline, and the assert then stops the test before the
    // pointer is used.
    auto clip = std::dynamic_pointer_cast<MovieClip>(ArtLibrary::create("LoadingClip"));
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->totalFrames(), 12);
    const Rectangle b = clip->getBounds(clip.get());
    // The middle of the bounds may be at most one unit off the origin: x = -20 with a width of 40
    // gives 0.
    EXPECT_NEAR(b.x + b.width / 2, 0, 1);
    EXPECT_NEAR(b.y + b.height / 2, 0, 1);
}

TEST(MenuWidgetArt, EveryCharacterCarriesTheDressedPartsAndEveryShippedStyle) {
    const std::set<std::string> hairStyles = shipped("hairStyle");
    const std::set<std::string> headGear = shipped("headGear");
    // These floors keep the test from passing on nothing: with empty sets the label loops below
    // would run no checks.
    ASSERT_GE(hairStyles.size(), 10u);
    ASSERT_GE(headGear.size(), 4u);
    for (const char* cls :
         {"CharacterMaleLeft", "CharacterMaleRight", "CharacterFemaleLeft", "CharacterFemaleRight",
          "EndGamePunchMale", "EndGamePunchFemale", "EndGameSadMale", "EndGameSadFemale"}) {
        SCOPED_TRACE(cls);
        ASSERT_TRUE(ArtLibrary::has(cls));
        auto art = ArtLibrary::createContainer(cls);
        for (const char* part : {"skin", "skin2", "skin3", "shirt", "shorts", "head"})
            EXPECT_TRUE(art->getChildByPath(part)) << part;
        // A clip and its shade are held to the same labels, so one style name finds a frame in
        // both. The sets are pointed to rather than copied into the table.
        const std::pair<const char*, const std::set<std::string>*> styled[] = {
            {"head/hair", &hairStyles},
            {"head/hairShade", &hairStyles},
            {"head/hat", &headGear},
            {"head/hatShade", &headGear}};
        for (const auto& [path, labels] : styled) {
            auto clip = std::dynamic_pointer_cast<MovieClip>(art->getChildByPath(path));
            // Labels belong to a MovieClip, so a part that is absent or of another kind ends the
            // test here rather than at the lookup below.
            ASSERT_TRUE(clip) << path;
            for (const std::string& label : *labels)
                EXPECT_GT(clip->frameOfLabel(label), 0) << path << " " << label;
        }
    }
}

}  // namespace
