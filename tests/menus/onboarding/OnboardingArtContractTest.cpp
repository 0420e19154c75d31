// The art the swipe tutorial's screen draws by name (the tutorial venue's court, Net, Vignette),
// and every onboarding message of the hostess in each shipped language inside the card's fields
// as the card writes them: the title fitted, the message as it is.
#include <gtest/gtest.h>

#include <string>

#include "engine/display/fitTextInBox.h"
#include "platform/art/ArtLibrary.h"
#include "platform/text/TextField.h"
#include "support/ShippedStrings.h"

#include "OnboardingFixture.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;

TEST_F(OnboardingTest, TheBackdropsArtExists) {
    useStores();
    auto match = stores.playersStore->retrieveMatch("tutorial");
    ASSERT_TRUE(match);
    ASSERT_TRUE(match->venue);
    for (const std::string& cls : {match->venue->display1, std::string("Net"), std::string("Vignette")}) {
        SCOPED_TRACE(cls);
        EXPECT_TRUE(ArtLibrary::has(cls));
    }
}

TEST(OnboardingArtContract, EveryHostessMessageFitsTheCard) {
    const auto texts = lobwick::test::shippedTexts();
    for (const char* id : {"HostessWelcomeMessage", "HostessFirstMatch", "HostessFirstMatchWin",
                           "HostessFirstMatchLoss", "HostessSecondMatchWin", "HostessSecondMatchLoss",
                           "HostessCasualSetsWelcome", "HostessCasualSetsLoss"}) {
        for (const char* part : {"Title", "Description"}) {
            const std::string key = std::string(id) + part;
            ASSERT_TRUE(texts.count(key)) << key;
            ASSERT_EQ(texts.at(key).size(), 3u) << key;
            for (const auto& [lang, text] : texts.at(key)) {
                SCOPED_TRACE(key + " " + lang);
                auto art = ArtLibrary::createContainer("HostessOverlay");
                const bool title = std::string(part) == "Title";
                auto tf = ArtLibrary::textField(*art, title ? "title" : "message");
                ASSERT_TRUE(tf);
                const double designed = tf->fontSize();
                tf->setText(text);
                if (title) {
                    EXPECT_GE(engine::fitTextInBox(*tf), designed * 0.75) << "readable: " << text;
                }
                EXPECT_LE(tf->textWidth(), tf->boxWidth()) << text;
                EXPECT_LE(tf->textHeight(), tf->boxHeight()) << text;
            }
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test
