// The card art the pre-match card creates, as the card reaches it: every class exists with the
// children the card looks up, in the kind it holds them as, and the card fits the smallest stage.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "menus/matchView/PreMatchTipCatalogue.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::DisplayObjectContainer;

// What one art class must hold. Names in texts have to be text fields, names in others may be of
// any kind, and kitBag is checked both ways: false means that the child must be absent.
struct Contract {
    std::string cls;
    std::vector<const char*> texts;
    std::vector<const char*> others;
    bool kitBag;
};

// Builds one entry for each tip of the catalogue, whose class is the number after "Tip", as in 7
// and "Tip7", and then one each for the daily and the friend card.
std::vector<Contract> contracts() {
    const std::vector<const char*> cardTexts{"intro", "title", "message", "loading", "racquetName"};
    const std::vector<const char*> places{"playBtn", "changeBtn", "racquet"};
    std::vector<Contract> out;
    for (int n : preMatchTip::allTips()) {
        Contract c{"Tip" + std::to_string(n), cardTexts, places, true};
        // Tip 12 has three more lines, messagea to messagec, besides the usual message.
        if (n == 12)
            for (const char* t : {"messagea", "messageb", "messagec"})
                c.texts.push_back(t);
        out.push_back(c);
    }
    out.push_back({"DCintro", cardTexts, places, true});
    // This card has no title or message. It names both players instead, and needs places for their
    // pictures, their figures and the difficulty badge.
    out.push_back(
        {"FriendChallengePreMatchTip",
         {"intro", "loading", "racquetName", "youName", "opponentName", "vs"},
         {"playBtn", "changeBtn", "racquet", "diff", "profilePic", "friendPic", "player", "opponent"},
         false});
    return out;
}

TEST(PreMatchTipArtContract, EveryCardHasTheChildrenTheCardLooksUp) {
    for (const auto& c : contracts()) {
        SCOPED_TRACE(c.cls);
        // Assertions guard the lookups below, which dereference the art. A missing class therefore
        // ends the whole test, while a missing child is reported and the loop goes on.
        ASSERT_TRUE(ArtLibrary::has(c.cls));
        auto art = ArtLibrary::createContainer(c.cls);
        ASSERT_TRUE(art);
        for (const char* t : c.texts)
            EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(t))) << t;
        for (const char* o : c.others)
            EXPECT_TRUE(art->getChildByName(o)) << o;
        // The racquet has to be a container, because its highlight and lowlight are coloured
        // separately.
        auto racquet = std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName("racquet"));
        ASSERT_TRUE(racquet);
        EXPECT_TRUE(racquet->getChildByName("highlight"));
        EXPECT_TRUE(racquet->getChildByName("lowlight"));
        // Every card of the club's list can stand in the tutorial, which shows the kit bag.
        EXPECT_EQ(art->getChildByName("kitBag") != nullptr, c.kitBag);
        // The card and its buttons fit the narrowest stage of the native layout, 1386 x 768 art
        // units around the centre.
        const auto b = art->getBounds(art.get());
        // The bounds are taken in the card's own space with its origin at the centre, so each
        // limit is half the stage: 1386 / 2 = 693 and 768 / 2 = 384.
        EXPECT_GE(b.x, -693);
        EXPECT_LE(b.x + b.width, 693);
        EXPECT_GE(b.y, -384);
        EXPECT_LE(b.y + b.height, 384);
    }
}

// The shipped texts by id: one cell per language after the id.
std::map<std::string, std::vector<std::string>> shippedTexts() {
    std::ifstream in(std::string(LOBWICK_CONTENT_DIR) + "/strings/strings.tsv");
    std::string line;
    // The first line holds the column headings and is read only to be dropped.
    std::getline(in, line);
    std::map<std::string, std::vector<std::string>> out;
    while (std::getline(in, line)) {
        std::stringstream ls(line);
        std::string id;
        std::getline(ls, id, '\t');
        std::vector<std::string> cells;
        // Two tabs in a row give an empty cell, so a missing text in the middle keeps its column.
        // A tab at the very end of a line gives no further cell, so such a row comes out shorter.
        for (std::string cell; std::getline(ls, cell, '\t');)
            cells.push_back(cell);
        // emplace keeps the first row when an id occurs twice.
        out.emplace(id, cells);
    }
    return out;
}

TEST(PreMatchTipArtContract, EveryTextTheCardsShowIsShippedInEnglishFrenchAndSpanish) {
    // Tip numbers 6 and 11 are not part of the catalogue.
    EXPECT_FALSE(ArtLibrary::has("Tip6"));
    EXPECT_FALSE(ArtLibrary::has("Tip11"));
    std::vector<std::string> ids{"playButton",
                                 "changeButton",
                                 "introLoading",
                                 "dailyVersus",
                                 "introOnBoarding",
                                 "introOnBoardingCasualSets",
                                 "introClub",
                                 "introWorldDomOneSet",
                                 "introWorldDomThreeSet",
                                 "introWorldDomFiveSet",
                                 "introWorldDomMale",
                                 "introWorldDomFemale",
                                 "introDailyChallenge",
                                 "introFriendChallenge",
                                 "HostessRacquetInfoTitle",
                                 "HostessRacquetInfoDescription"};
    // Adds the four round lines of both slam families, from introSlamRound1 to
    // introSlam2014Round4.
    for (int level = 1; level <= 4; ++level) {
        ids.push_back("introSlamRound" + std::to_string(level));
        ids.push_back("introSlam2014Round" + std::to_string(level));
    }
    for (int n : preMatchTip::allTips()) {
        // The entry derives both text ids from its number, so a tip added to the catalogue is
        // checked here without a change to this list.
        const preMatchTip::TipEntry tip{n};
        ids.push_back(tip.titleKey());
        ids.push_back(tip.messageKey());
    }
    for (const char* part : {"a", "b", "c"})
        ids.push_back(std::string("introTipMessage12") + part);
    const auto texts = shippedTexts();
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        auto it = texts.find(id);
        // The iterator is dereferenced next, so an id that is not found ends the test at once.
        ASSERT_NE(it, texts.end());
        // Short rows are caught here, before the loop reads cells 0 to 2 by index.
        ASSERT_GE(it->second.size(), 3u);
        for (int lang = 0; lang < 3; ++lang)
            EXPECT_FALSE(it->second[lang].empty()) << lang;
    }
}

TEST(PreMatchTipArtContract, TheDifficultyBadgeHasAFrameForEveryDifficultyOfTheFriends) {
    auto art = ArtLibrary::createContainer("FriendChallengePreMatchTip");
    auto diff = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("diff"));
    ASSERT_TRUE(diff);
    // The friends' difficulties run from 0 to 8 (content/players/friends.tsv).
    for (int n = 0; n <= 8; ++n) {
        const std::string label = "difficulty" + std::to_string(n);
        // The label is read back after the jump, which shows that the clip really stands on a
        // frame of that name and did not stay on another one.
        diff->gotoAndStop(label);
        EXPECT_EQ(diff->currentLabel(), label);
    }
}

}  // namespace
}  // namespace lobwick::menus
