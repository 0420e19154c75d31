// The art the hub creates, as it reaches it: every class with its named children and text fields,
// the tiles' box the carousel's pitch and window, the places inside what every device shows, and
// every shipped text inside its field once fitted as the hub fits it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "support/ArtContract.h"
#include "support/ShippedStrings.h"

namespace lobwick::menus {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

const char* const kTiles[] = {"MainMenuClub",  "MainMenuWorldDom",        "MainMenuDailyChallenge",
                              "MainMenuSlams", "MainMenuFriendChallenge", "MainMenuQuillmoor",
                              "MainMenuBlank"};

TEST(MainMenuArtContract, EveryClassHasTheChildrenAndTextFieldsTheHubReaches) {
    std::vector<lobwick::test::ArtClassContract> contracts = {
        {"MainMenuBackground", {"subtitle"}, {"logo"}},
        {"MainMenuFriendChallenge", {"subtitle", "facebookText"}, {"facebookLogo"}},
        {"SlamTileLocked", {}, {}},
        {"GoogleAchievementsButton", {}, {}},
        {"GoogleAchievementsButtonPressed", {}, {}},
    };
    for (const char* tile : kTiles)
        contracts.push_back({tile, {"subtitle"}, {}});
    lobwick::test::expectArtClassContracts(contracts);
}

TEST(MainMenuArtContract, ATileFillsOneCarouselPlaceFromItsCorner) {
    // The carousel's pitch is 580 units and its window 430 high; the lock is centred on the box.
    for (const char* cls : kTiles) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.01);
        EXPECT_NEAR(b.y, 0, 0.01);
        EXPECT_NEAR(b.width, 580, 0.01);
        EXPECT_NEAR(b.height, 430, 0.01);
    }
    auto lock = ArtLibrary::create("SlamTileLocked");
    const Rectangle l = lock->getBounds(lock.get());
    EXPECT_NEAR(l.x + l.width / 2, 0, 12);
    EXPECT_NEAR(l.y + l.height / 2, 0, 12);
    EXPECT_LT(l.width, 430);
}

TEST(MainMenuArtContract, TheLogoAndTheButtonLieInsideWhatEveryDeviceShows) {
    // Every device shows at least 960 x 640 units around the centre; the carousel starts at -185.
    auto bg = ArtLibrary::createContainer("MainMenuBackground");
    for (const char* name : {"logo", "subtitle"}) {
        SCOPED_TRACE(name);
        const Rectangle b = bg->getChildByName(name)->getBounds(bg.get());
        EXPECT_GE(b.y, -320);
        EXPECT_LE(b.y + b.height, -185);
        EXPECT_GE(b.x, -480);
        EXPECT_LE(b.x + b.width, 480);
    }
    // The achievements button stands on the safe area's bottom-left corner and grows up and right.
    for (const char* cls : {"GoogleAchievementsButton", "GoogleAchievementsButtonPressed"}) {
        SCOPED_TRACE(cls);
        auto art = ArtLibrary::create(cls);
        const Rectangle b = art->getBounds(art.get());
        EXPECT_NEAR(b.x, 0, 0.01);
        EXPECT_NEAR(b.y + b.height, 0, 0.01);
        EXPECT_LT(b.width, 200);
        // Clear of the page dots (268 units below the centre, 52 above the bottom edge).
        EXPECT_LT(b.width, 480 - 7 * 26 / 2.0);
    }
}

TEST(MainMenuArtContract, EveryShippedTextFitsItsFieldOnceFitted) {
    struct Field {
        const char* cls;
        const char* field;
        std::string textId;
    };
    const std::vector<Field> fields = {
        {"MainMenuBackground", "subtitle", "menuSubtitle"},
        {"MainMenuClub", "subtitle", "menuClub"},
        {"MainMenuWorldDom", "subtitle", "menuWorldDom"},
        {"MainMenuDailyChallenge", "subtitle", "menuDailyChallenge"},
        {"MainMenuSlams", "subtitle", "menuSlams"},
        {"MainMenuFriendChallenge", "subtitle", "menuFriendsChallenge"},
        {"MainMenuFriendChallenge", "facebookText", "fbLoginButton"},
        {"MainMenuQuillmoor", "subtitle", "menuQuillmoor"},
        {"MainMenuBlank", "subtitle", "menuPromo"},
    };
    const auto shipped = lobwick::test::shippedTexts();
    for (const auto& f : fields) {
        const auto texts = shipped.find(f.textId);
        ASSERT_NE(texts, shipped.end()) << f.textId;
        ASSERT_EQ(texts->second.size(), 3u) << f.textId;
        for (const auto& [lang, text] : texts->second) {
            SCOPED_TRACE(std::string(f.cls) + " " + f.field + " " + lang);
            auto art = ArtLibrary::createContainer(f.cls);
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName(f.field));
            ASSERT_TRUE(tf);
            const double designed = tf->fontSize();
            tf->setText(text);
            const double fitted = engine::fitTextInBox(*tf);
            EXPECT_GE(fitted, designed * 0.75) << "readable: " << text;
            EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
            EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
        }
    }
}

TEST(MainMenuArtContract, TheHubsCardTextsFitTheCard) {
    // The card fits its title and writes its message as it is, in lines.
    const auto shipped = lobwick::test::shippedTexts();
    for (const auto& [title, message] :
         {std::pair{"HostessDailyChallengeUnlockedTitle", "HostessDailyChallengeUnlockedDescription"},
          std::pair{"HostessWelcomeMessageTitleExistingUser",
                    "HostessWelcomeMessageDescriptionExistingUser"}}) {
        ASSERT_EQ(shipped.count(title), 1u) << title;
        ASSERT_EQ(shipped.count(message), 1u) << message;
        for (const auto& [lang, text] : shipped.at(title)) {
            SCOPED_TRACE(std::string(title) + " " + lang);
            auto art = ArtLibrary::createContainer("HostessOverlay");
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("title"));
            ASSERT_TRUE(tf);
            const double designed = tf->fontSize();
            tf->setText(text);
            EXPECT_GE(engine::fitTextInBox(*tf), designed * 0.75) << text;
        }
        for (const auto& [lang, text] : shipped.at(message)) {
            SCOPED_TRACE(std::string(message) + " " + lang);
            auto art = ArtLibrary::createContainer("HostessOverlay");
            auto tf = std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("message"));
            ASSERT_TRUE(tf);
            tf->setText(text);
            EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
            EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
        }
    }
}

}  // namespace
}  // namespace lobwick::menus
