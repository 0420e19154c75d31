// Draws the rate dialog as it comes back over the club after a won match at four device sizes
// and writes the frames to the build tree (screenshots/rating/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RatingFixture.h"

namespace lobwick::menus::test {
namespace {

class RatingPromptShots : public RatingTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "rating";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
};

TEST_F(RatingPromptShots, TheDialogOverTheClubAtFourSizes) {
    const std::pair<int, int> sizes[] = {{1334, 750}, {640, 1136}, {2436, 1125}, {2732, 2048}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        closeAll();
        host.reset();
        host = makeHost(w, h);
        freshStorage();
        useStores();
        playAndEnd(true);
        ASSERT_TRUE(find("rateDialog"));
        EXPECT_TRUE(host->screenshot(shot("over-club", w, h)));
    }
}

}  // namespace
}  // namespace lobwick::menus::test
