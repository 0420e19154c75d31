// The cross-promotion card over a real application on a headless stage: it shows once its advert
// has loaded (at once on the desktop), never after a failed load or after dispose, closes on Back
// before any screen hears the key, and its close button asks the application to close it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdvertsFixture.h"
#include "data/config/AppConfig.h"
#include "engine/display/BitmapButton.h"
#include "menus/adverts/CrossPromoOverlayView.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubSize.h"
#include "platform/art/ArtLibrary.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "support/ShippedStrings.h"
#include "support/display/ScreenHost.h"
#include "widgets/CloseButton.h"

namespace lobwick::menus::test {
namespace {

namespace Keyboard = platform::Keyboard;
using platform::KeyboardEvent;

// The application's side of the card as the policy keeps it: it owns the card, and closing it
// disposes and drops it.
class OverlayAdverts : public shell::Adverts {
  public:
    void hideCrossPromoOverlay() override {
        ++hides;
        if (!overlay) return;
        auto closing = std::move(overlay);
        closing->dispose();
    }
    bool isCrossPromoOverlayVisible() const override { return overlay && overlay->visible(); }

    std::shared_ptr<CrossPromoOverlayView> overlay;
    int hides = 0;
};

class CrossPromoOverlayViewTest : public AdvertsTest {
  protected:
    void SetUp() override {
        AdvertsTest::SetUp();
        host = lobwick::test::makeScreenHost(1334, 750, 0.02);
        root->setName("app");
        host->stage().addChild(root);
        app = std::make_unique<shell::App>(
            shell::App::Parts{root, &host->stage(), &host->loop().uiClock(), nullptr, {}});
        app->setAdverts(adverts);
        adverts->overlay = std::make_shared<CrossPromoOverlayView>(*app, root);
        connection = adverts->overlay->visibilityChanged().add([this](bool v) { seen.push_back(v); });
        data::AppConfig::platform = "ios";
    }
    void TearDown() override {
        data::AppConfig::platform = savedPlatform;
        adverts->overlay.reset();
        app.reset();
        host.reset();
        AdvertsTest::TearDown();
    }

    CrossPromoOverlayView& overlay() { return *adverts->overlay; }
    // The root's children by name, bottom first.
    std::vector<std::string> onRoot() const {
        std::vector<std::string> names;
        for (int i = 0; i < root->numChildren(); ++i)
            names.push_back(root->getChildAt(i)->name());
        return names;
    }
    // A key-down on the stage; false when a listener kept its default action from running.
    bool key(int code) {
        KeyboardEvent e(KeyboardEvent::keyDown, code);
        return host->stage().dispatchEvent(e);
    }

    lobwick::test::ShippedStringsStore strings;
    std::string savedPlatform = data::AppConfig::platform;
    std::unique_ptr<platform::HeadlessHost> host;
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::unique_ptr<shell::App> app;
    std::shared_ptr<OverlayAdverts> adverts = std::make_shared<OverlayAdverts>();
    std::vector<bool> seen;
    platform::ScopedConnection connection;
};

TEST_F(CrossPromoOverlayViewTest, LoadsParkedAndShowsTheAdvertCentredInItsFrameOnceLoaded) {
    overlay().init();
    auto& b = *side->lastBanner();
    EXPECT_EQ(b.sizeId, nativeExtensions::MoPubSize::crossPromo.id);
    EXPECT_EQ(b.adUnitId, data::AppConfig::crossPromoId);
    EXPECT_EQ(b.x, 1334);
    EXPECT_EQ(b.y, 750);
    EXPECT_FALSE(b.autorefresh);
    EXPECT_EQ(b.loads, 1);
    EXPECT_FALSE(overlay().visible());
    EXPECT_TRUE(onRoot().empty());
    // The advert's own size, 300 x 250 points at a factor of 2.
    b.width = 600;
    b.height = 500;
    loaded();
    EXPECT_TRUE(overlay().visible());
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(b.shown);
    EXPECT_EQ(b.x, (1334 - 600) / 2);
    EXPECT_EQ(b.y, (750 - 500) / 2);
    // The frame, then the close button, on top of what the root held.
    EXPECT_EQ(onRoot(), (std::vector<std::string>{"crossPromoFrame", "crossPromoClose"}));
    auto* frame = overlay().frame();
    auto* close = overlay().closeButton();
    ASSERT_TRUE(frame && close);
    EXPECT_DOUBLE_EQ(frame->x(), ScreenSize::stageCentre.x);
    EXPECT_DOUBLE_EQ(frame->y(), ScreenSize::stageCentre.y);
    auto art = platform::ArtLibrary::createContainer("CrossPromoOverlay");
    const auto place = art->getChildByName("closeBtn");
    ASSERT_TRUE(place);
    EXPECT_DOUBLE_EQ(close->x(), frame->x() + place->x() * ScreenSize::scale);
    EXPECT_DOUBLE_EQ(close->y(), frame->y() + place->y() * ScreenSize::scale);
    // The frame is the art without the close button's place: nothing of that name inside it.
    EXPECT_FALSE(lobwick::test::findShown(*host, "closeBtn"));
}

TEST_F(CrossPromoOverlayViewTest, TheFrameTakesTheTouchesThatLandOnIt) {
    int reachedStage = 0;
    auto down = host->stage().addEventListener(platform::MouseEvent::mouseDown,
                                               [&](platform::Event&) { ++reachedStage; });
    overlay().init();
    loaded();
    // Just inside the frame's left edge, clear of the close button.
    const auto bounds = overlay().frame()->getBounds(nullptr);
    host->tap(bounds.x + 8, bounds.y + bounds.height / 2);
    host->step(2);
    EXPECT_EQ(reachedStage, 0);
    EXPECT_TRUE(overlay().visible());
    EXPECT_EQ(adverts->hides, 0);
}

TEST_F(CrossPromoOverlayViewTest, AFailedLoadNeverShowsTheCardAndDisposeThenOnlyRemovesTheAdvert) {
    overlay().init();
    side->send("banner", "bannerFailedToLoad");
    deliver();
    EXPECT_FALSE(overlay().visible());
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(side->lastBanner()->shown);
    overlay().dispose();
    EXPECT_FALSE(overlay().hasAdvert());
    EXPECT_EQ(side->open("banner"), 0u);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(onRoot().empty());
}

TEST_F(CrossPromoOverlayViewTest, OnTheDesktopItShowsAtOnceAndALaterLoadChangesNothing) {
    data::AppConfig::platform = "desktop";
    overlay().init();
    EXPECT_TRUE(overlay().visible());
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(side->lastBanner()->shown);
    loaded();
    loaded();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(onRoot(), (std::vector<std::string>{"crossPromoFrame", "crossPromoClose"}));
}

TEST_F(CrossPromoOverlayViewTest, BackWhileOpenClosesItAndNoLowerListenerHearsTheKey) {
    std::vector<int> lower;
    // A screen's listener: below the card's.
    auto screen = host->stage().addEventListener(
        KeyboardEvent::keyDown, [&](platform::Event& e) { lower.push_back(e.as<KeyboardEvent>()->keyCode); },
        false, 99);
    overlay().init();
    loaded();
    // Other keys pass untouched.
    EXPECT_TRUE(key(Keyboard::enter));
    EXPECT_TRUE(overlay().visible());
    EXPECT_FALSE(key(Keyboard::back));
    EXPECT_EQ(lower, std::vector<int>{Keyboard::enter});
    EXPECT_FALSE(overlay().visible());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(onRoot().empty());
    EXPECT_EQ(side->open("banner"), 0u);
    // The card's listener went with it.
    EXPECT_TRUE(key(Keyboard::back));
    EXPECT_EQ(lower, (std::vector<int>{Keyboard::enter, Keyboard::back}));
}

TEST_F(CrossPromoOverlayViewTest,
       DisposeBeforeItShowedRemovesTheAdvertDispatchesNothingAndNothingShowsLater) {
    overlay().init();
    // A load already on its way.
    side->send("banner", "bannerLoaded");
    overlay().dispose();
    EXPECT_EQ(side->open("banner"), 0u);
    deliver();
    overlay().init();
    EXPECT_FALSE(overlay().visible());
    EXPECT_FALSE(overlay().hasAdvert());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(onRoot().empty());
    // A closed card: dispose again does nothing either.
    overlay().dispose();
    EXPECT_TRUE(seen.empty());
}

TEST_F(CrossPromoOverlayViewTest, TheCloseButtonAsksTheApplicationToCloseIt) {
    overlay().init();
    loaded();
    ASSERT_TRUE(lobwick::test::tapShown(*host, "crossPromoClose"));
    EXPECT_EQ(adverts->hides, 1);
    EXPECT_FALSE(adverts->overlay);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(onRoot().empty());
    EXPECT_EQ(side->open("banner"), 0u);
}

TEST_F(CrossPromoOverlayViewTest, AListenerThatClosesTheCardWhileItOpensLeavesNothingOnScreen) {
    connection = adverts->overlay->visibilityChanged().add([this](bool v) {
        seen.push_back(v);
        if (v) app->hideCrossPromoOverlay();
    });
    overlay().init();
    loaded();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(adverts->overlay);
    EXPECT_TRUE(onRoot().empty());
    EXPECT_EQ(side->open("banner"), 0u);
}

TEST_F(CrossPromoOverlayViewTest, WithoutANativeSideInitFailsAndNothingIsHeld) {
    platform::native::NativeBridge::main().reset();
    nativeExtensions::MoPub::reset();
    data::AppConfig::platform = "desktop";
    EXPECT_THROW(overlay().init(), nativeExtensions::MoPubError);
    EXPECT_FALSE(overlay().hasAdvert());
    EXPECT_FALSE(overlay().visible());
    overlay().dispose();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(onRoot().empty());
}

}  // namespace
}  // namespace lobwick::menus::test
