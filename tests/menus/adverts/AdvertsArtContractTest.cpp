// The art the adverts' folder creates by name, and a look at the cross-promotion card over a plain
// backdrop on a phone, a notched phone and a tablet (screenshots/adverts/ in the build tree).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AdvertsFixture.h"
#include "data/config/AppConfig.h"
#include "menus/adverts/CrossPromoOverlayView.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {
namespace {

using platform::ArtLibrary;
using platform::Rectangle;

TEST(AdvertsArtContract, TheCardsFrameHasTheCloseButtonsPlaceAndRoomForTheAdvert) {
    ASSERT_TRUE(ArtLibrary::has("CrossPromoOverlay"));
    auto art = ArtLibrary::createContainer("CrossPromoOverlay");
    auto place = art->getChildByName("closeBtn");
    ASSERT_TRUE(place);
    const Rectangle frame = art->getBounds(art.get());
    const Rectangle button = place->getBounds(art.get());
    // The opening is centred on the origin, where the advert stands: 600 x 500 at UI scale 1.
    EXPECT_LE(frame.x, -300);
    EXPECT_GE(frame.x + frame.width, 300);
    EXPECT_LE(frame.y, -250);
    EXPECT_GE(frame.y + frame.height, 250);
    // The whole card stays on the smallest stage (960 x 640 layout units) around its centre.
    EXPECT_GE(frame.x, -480);
    EXPECT_LE(frame.x + frame.width, 480);
    EXPECT_GE(frame.y, -320);
    EXPECT_LE(frame.y + frame.height, 320);
    // The close button stands on the frame, clear of the opening.
    EXPECT_GE(button.x, frame.x);
    EXPECT_LE(button.x + button.width, frame.x + frame.width);
    EXPECT_GE(button.y, frame.y);
    EXPECT_LE(button.y + button.height, -250);
    // The close button drawn there is about that size.
    auto up = ArtLibrary::create("CloseButtonUp");
    const Rectangle face = up->getBounds(up.get());
    EXPECT_LE(face.height, button.height + 20);
    EXPECT_LE(face.width, button.width + 20);
}

class AdvertsShots : public AdvertsTest {
  protected:
    static std::filesystem::path shot(const std::string& what, int w, int h) {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "adverts";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(w) + "x" + std::to_string(h) + ".png");
    }
    void TearDown() override {
        data::AppConfig::platform = savedPlatform;
        AdvertsTest::TearDown();
    }
    lobwick::test::ShippedStringsStore strings;
    std::string savedPlatform = data::AppConfig::platform;
};

TEST_F(AdvertsShots, TheCrossPromotionCardOverAPlainBackdrop) {
    // The card shows at once on the desktop, without a load.
    data::AppConfig::platform = "desktop";
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{2436, 1125}, std::pair{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        side = lobwick::test::AdSide::install();
        auto host = lobwick::test::makeScreenHost(w, h, 0.02);
        auto backdrop = std::make_shared<platform::Shape>();
        backdrop->graphics().beginFill(0x2f6fbf);
        backdrop->graphics().drawRect(0, 0, w, h);
        backdrop->graphics().endFill();
        host->stage().addChild(backdrop);
        auto root = std::make_shared<platform::Sprite>();
        host->stage().addChild(root);
        {
            shell::App app(shell::App::Parts{root, &host->stage(), &host->loop().uiClock(), nullptr, {}});
            CrossPromoOverlayView overlay(app, root);
            overlay.init();
            ASSERT_TRUE(overlay.visible());
            host->step(2);
            EXPECT_TRUE(host->screenshot(shot("crossPromo", w, h)));
            overlay.dispose();
        }
    }
}

}  // namespace
}  // namespace lobwick::menus::test
