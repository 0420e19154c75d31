// Draws the maker's menu on its first credits page and on the disclaimer, at a phone's, a tall
// phone's, a notched phone's and a tablet's size, to the build tree (screenshots/credits/) to be
// looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CreditsFixture.h"
#include "data/db/CreditsStore.h"
#include "widgets/CentredHList.h"

namespace lobwick::menus::test {
namespace {

class CreditsShots : public CreditsTest {
  protected:
    std::filesystem::path shot(const std::string& what, int w, int h) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "credits";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
};

TEST_F(CreditsShots, TheFirstPageAndTheDisclaimerAtFourSizes) {
    for (auto [w, h] :
         {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2436, 1125}, std::pair{2732, 2048}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        closeAll();
        host.reset();  // the old host hands the time source back first
        host = makeHost(w, h);
        // The shipped credits.
        stores.creditsStore = std::make_unique<data::CreditsStore>();
        auto& m = open();
        ASSERT_GE(m.pages().size(), 2u);
        host->step(10);
        EXPECT_TRUE(host->screenshot(shot("credits", w, h)));
        m.carousel()->scrollToIndexInstantly(static_cast<int>(m.pages().size()) - 1);
        host->step(10);
        EXPECT_TRUE(host->screenshot(shot("disclaimer", w, h)));
    }
}

}  // namespace
}  // namespace lobwick::menus::test
