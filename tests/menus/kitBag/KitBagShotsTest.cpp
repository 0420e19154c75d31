// Draws the kit bag opened normally and guided (its equip button showing) at a phone's and a
// tablet's size over a stand-in pre-match card and writes the frames to the build tree
// (screenshots/kitBag/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KitBagFixture.h"

namespace lobwick::menus::test {
namespace {

// What lies under the kit bag: a court-green field with a card on it.
std::shared_ptr<platform::Sprite> card(double w, double h) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(0x2E7D32);
    s->graphics().drawRect(-w / 2, -h / 2, w, h);
    s->graphics().beginFill(0xF2F2F2);
    s->graphics().drawRect(-w * 0.3, -h * 0.3, w * 0.6, h * 0.6);
    return s;
}

class KitBagShots : public KitBagTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "kitBag";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
};

TEST_F(KitBagShots, OpenedNormallyAndGuidedAtAPhoneAndATablet) {
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        closeAll();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
        install(shippedRacquets());

        setTutorial(2);
        makeApp();
        below->addChild(card(w, h));
        open("proAccura");
        stepMs(1200);
        ASSERT_EQ(currentId(), "proAccura");
        ASSERT_TRUE(choose());
        EXPECT_TRUE(host->screenshot(shot("normal", w, h)));
        // The top racquet's own sign.
        bag->menu()->scrollToIndexInstantly(7);
        EXPECT_TRUE(host->screenshot(shot("ultima", w, h)));

        closeAll();
        setTutorial(1);
        makeApp();
        below->addChild(card(w, h));
        open("standard");
        stepMs(4700);  // the message has faded in
        ASSERT_TRUE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("guided-message", w, h)));
        app->hideHostessOverlay();
        stepMs(1500);
        ASSERT_TRUE(equip());
        EXPECT_TRUE(host->screenshot(shot("guided", w, h)));
    }
}

}  // namespace
}  // namespace lobwick::menus::test
