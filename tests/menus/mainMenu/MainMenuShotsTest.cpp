// Draws the hub on a first visit, in the middle of a tour (the lock half faded) and with the
// promotion centred (its picture from the cache), at the four device sizes, and writes the frames
// to the build tree (screenshots/mainMenu/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainMenuFixture.h"

namespace lobwick::menus::test {
namespace {

using data::Id;

class MainMenuShots : public MainMenuTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "mainMenu";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
    void reopenOn(int w, int h) {
        closeAll();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
        stores.promoStore->clear();
    }
};

TEST_F(MainMenuShots, FirstVisitTourAndPromotionAtEveryDeviceSize) {
    for (auto [w, h] :
         {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2436, 1125}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        reopenOn(w, h);
        makeApp();
        playGames->signedIn = true;
        settings().store(Id::mainMenuPosition, 1);
        open();
        EXPECT_TRUE(host->screenshot(shot("first-visit", w, h)));

        reopenOn(w, h);
        settings().store(Id::tutorialShowWorldDomUnlockAnim, 1);
        open();
        stepMs(2450);  // on the world-domination tile, the lock half faded
        ASSERT_TRUE(tileOf("menuWorldDom")->isLocked());
        EXPECT_TRUE(host->screenshot(shot("tour", w, h)));

        reopenOn(w, h);
        addPromo("promo1.png", "https://games.example/next", false, 540, 400);
        settings().store(Id::mainMenuPosition, 4);
        open();
        stepMs(100);
        ASSERT_TRUE(tileOf("menuPromo")->showsPicture());
        EXPECT_TRUE(host->screenshot(shot("promotion", w, h)));
    }
}

}  // namespace
}  // namespace lobwick::menus::test
