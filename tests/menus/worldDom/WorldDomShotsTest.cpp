// Draws the world-domination ladder for a new user and for one with a few levels won with one,
// two and three stars, at the four device sizes, and writes the frames to the build tree
// (screenshots/worldDom/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "WorldDomFixture.h"

namespace lobwick::menus::test {
namespace {

class WorldDomShots : public WorldDomTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "worldDom";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
};

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {640, 1136}, {2436, 1125}, {2732, 2048}};

TEST_F(WorldDomShots, NewUserAndStarsAtEverySize) {
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store(data::Id::tutorialWorldDomFirstMsg, 0);
        open();
        stepMs(1000);  // the welcome has faded in
        ASSERT_TRUE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("welcome", w, h)));
        app->hideHostessOverlay();
        stepMs(1000);
        EXPECT_TRUE(host->screenshot(shot("new-user", w, h)));
    }

    // Level 1 with three stars and two; level 2 with one star and a loss.
    best("worldDom1", true, 3, "6-0");
    best("worldDom2", true, 2, "6-3");
    best("worldDom3", true, 1, "7-6");
    best("worldDom4", false, 0, "4-6");
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        open();
        stepMs(500);
        ASSERT_FALSE(app->isOverlayVisible());
        EXPECT_TRUE(host->screenshot(shot("stars", w, h)));
        // The first level, fully won.
        menu()->menu()->scrollToIndexInstantly(0);
        host->step();
        EXPECT_TRUE(host->screenshot(shot("dominated", w, h)));
        // The hint among the locked levels.
        menu()->menu()->scrollToIndexInstantly(3);
        host->step();
        EXPECT_TRUE(host->screenshot(shot("hint", w, h)));
    }

    // The longest texts: French and Spanish on the narrowest phone.
    for (const char* lang : {"fr", "es"}) {
        SCOPED_TRACE(lang);
        atSize(640, 1136);
        strings = std::make_unique<lobwick::test::ShippedStringsStore>(lang);
        open();
        menu()->menu()->scrollToIndexInstantly(2);
        host->step();
        EXPECT_TRUE(host->screenshot(shot(std::string("stars-") + lang, 640, 1136)));
    }
}

}  // namespace
}  // namespace lobwick::menus::test
