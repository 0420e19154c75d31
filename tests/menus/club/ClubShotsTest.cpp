// Draws the club for a new user and halfway up the ladder at four device sizes and writes the
// frames to the build tree (screenshots/club/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClubFixture.h"

namespace lobwick::menus::test {
namespace {

class ClubShots : public ClubTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "club";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
};

TEST_F(ClubShots, ANewUserAndHalfwayAtFourSizes) {
    const std::pair<int, int> sizes[] = {{1334, 750}, {640, 1136}, {2436, 1125}, {2732, 2048}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        for (const bool halfway : {false, true}) {
            closeAll();
            host.reset();
            host = makeHost(w, h);
            freshStorage();
            useStores();
            if (halfway) winUpTo(10);
            makeApp();
            onboarding->completed = halfway;
            open();
            ASSERT_TRUE(club());
            EXPECT_TRUE(host->screenshot(shot(halfway ? "halfway" : "new", w, h)));
            if (!halfway) {
                // The hint tile, centred.
                club()->menu()->scrollToIndexInstantly(3);
                host->step(2);
                EXPECT_TRUE(host->screenshot(shot("hint", w, h)));
            } else {
                club()->menu()->scrollToIndexInstantly(0);
                host->step(2);
                EXPECT_TRUE(host->screenshot(shot("tutorial", w, h)));
            }
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test
