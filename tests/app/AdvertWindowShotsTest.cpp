// The adverts as a player sees them in a real window: the desktop's ad network draws its strips and
// cards on the native layer, which only a window host draws. The pictures go to
// build/<preset>/screenshots/adverts-window/ to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/Lobwick.h"
#include "app/MatchTexts.h"
#include "app/PlayMatch.h"
#include "app/ScriptDriver.h"
#include "data/config/AppConfig.h"
#include "data/db/Database.h"
#include "data/utils/ErrorLog.h"
#include "engine/Tennis.h"
#include "engine/vo/MatchConfig.h"
#include "match/systems/FinishSequence.h"
#include "menus/matchView/GameView.h"
#include "nativeExtensions/StandIns.h"
#include "nativeExtensions/mopub/DesktopMoPub.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/files/Paths.h"
#include "platform/host/SdlHost.h"
#include "platform/native/DeviceScenario.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TimeSource.h"
#include "shell/App.h"
#include "support/RunTool.h"
#include "support/TempDir.h"
#include "support/Xvfb.h"

namespace lobwick {
namespace {

namespace fs = std::filesystem;
using nativeExtensions::DesktopMoPub;
using nativeExtensions::MoPub;
using platform::native::NativeBridge;

// The stage is the window, 16:9: a wider stage counts as a notched screen, which never gets the
// menu banner.
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// A storage directory past onboarding, with enough matches played that every banner's ramp says
// yes (the menu banner from 10 won, the scorecard's from the configured 15 played).
fs::path seasoned(const fs::path& storage) {
    const auto first = test::runTool(
        LOBWICK_PROGRAM, "--headless --mute --frames 1 --storage-dir " + test::shellQuoted(storage.string()));
    EXPECT_EQ(first.status, 0) << first.output;
    data::Database db(storage / "settings.db", data::OpenMode::ReadWrite);
    for (const char* id : {"tutorialCompleted", "tutorial2017Completed"})
        db.exec(std::string("REPLACE INTO settings (id, value) VALUES ('") + id + "', 1)");
    db.exec("REPLACE INTO settings (id, value) VALUES ('matchesWon', 20)");
    // A prompt to rate the game would take the interstitial's place after the match.
    db.exec("REPLACE INTO settings (id, value) VALUES ('ratingNeverShowAgain', 1)");
    return storage;
}

class AdvertWindowShots : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Drawn frame by frame in a window, a match takes too long under the sanitizers; the
        // default build takes the pictures.
        GTEST_SKIP() << "too slow under the sanitizers";
#endif
        if (!x.start("1280x720x24")) GTEST_SKIP() << "Xvfb cannot start here";
        setenv("DISPLAY", x.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        savedPlatform = data::AppConfig::platform;
        savedPrefix = data::AppConfig::contentUrlPrefix;
        data::AppConfig::platform = "desktop";
        data::AppConfig::contentUrlPrefix = "https://127.0.0.1:1";
        platform::paths::setStorageDir(seasoned(dir.path() / "data"));
        data::ErrorLog::resetSession();

        // The desktop's services as a window run has them, the ad network filling every request.
        NativeBridge::main().reset();
        MoPub::reset();
        nativeExtensions::installDesktopStandIns(platform::paths::storageDir());
        platform::native::DeviceScenario scenario;
        ASSERT_TRUE(scenario.load(fs::path(LOBWICK_TEST_FIXTURES) / "device" / "ads-fill.json"));
        ASSERT_EQ(scenario.apply(NativeBridge::main()), 1);
        ads = NativeBridge::main().sideAs<DesktopMoPub>(MoPub::extensionId);
        ASSERT_TRUE(ads);
        // A strip shown after its first load waits for the next: a short refresh keeps the wait short.
        ads->scenario.banner.refreshMs = 3000;

        out = fs::path(LOBWICK_BINARY_DIR) / "screenshots" / "adverts-window";
        fs::create_directories(out);
    }
    void TearDown() override {
        if (main) main->shutdown();
        main.reset();
        host.reset();
        NativeBridge::main().reset();
        MoPub::reset();
        if (!savedPlatform.empty()) data::AppConfig::platform = savedPlatform;
        if (!savedPrefix.empty()) data::AppConfig::contentUrlPrefix = savedPrefix;
        platform::paths::setStorageDir({});
    }

    void open() {
        platform::SdlHost::Options o;
        o.screenWidth = kWindowWidth;
        o.screenHeight = kWindowHeight;
        o.windowWidth = kWindowWidth;
        o.windowHeight = kWindowHeight;
        o.vsync = false;
        o.title = "lobwick advert window test";
        host = std::make_unique<platform::SdlHost>(o);
        ASSERT_TRUE(host->open());
        Lobwick::Options options;
        options.autoPlay = true;
        options.refreshContent = false;
        main = Lobwick::create(*host, std::move(options));
    }

    // Frames of a 60-a-second clock, drawn as fast as the window takes them, until `done` or
    // `maxFrames` (and never past `seconds` of real time).
    bool until(const std::function<bool()>& done, int maxFrames, int seconds = 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (int i = 0; i < maxFrames && !done() && std::chrono::steady_clock::now() < deadline; ++i)
            step();
        return done();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
    void step() {
        clock.advance(1.0 / 60);
        host->frame();
    }

    platform::DisplayObject* shown(const std::string& name) {
        return findShownObject(host->stage(), name);
    }
    std::string screen() {
        return main->app().viewClass().value_or("");
    }
    static bool onStage(const DesktopMoPub::Banner* b) {
        return b && b->x >= 0 && b->y >= 0 && b->x + b->width <= kWindowWidth &&
               b->y + b->height <= kWindowHeight;
    }
    // The first banner the ad network draws, or null.
    const DesktopMoPub::Banner* onScreen() const {
        const auto ids = ads->bannersOnScreen();
        return ids.empty() ? nullptr : ads->banner(ids.front());
    }

    // A press and a release at the middle of that shown object, a frame apart, as a mouse gives them.
    bool tap(const std::string& name) {
        auto* target = shown(name);
        if (!target) return false;
        const platform::Rectangle b = target->getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
        return true;
    }
    void tapAt(double x, double y) {
        host->pointerDown(x, y);
        frames(2);
        host->pointerUp(x, y);
        frames(2);
    }
    // The match's end sequence runs.
    bool finishing() {
        auto* view = dynamic_cast<menus::GameView*>(main->app().currentView());
        engine::Tennis* world = view ? view->game() : nullptr;
        return world && !world->disposed() && world->gameEngine().getSystem<match::FinishSequence>();
    }

    void shoot(const std::string& name) {
        auto picture = host->captureWindow();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), kWindowWidth);
        EXPECT_EQ(picture->height(), kWindowHeight);
        const fs::path file = out / (name + ".png");
        ASSERT_TRUE(picture->encodePng(file.string()));
        EXPECT_TRUE(fs::exists(file));
    }

    test::Xvfb x;
    test::TempDir dir{"advert-window"};
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource paced{clock};
    MatchTexts texts;
    platform::LogCapture quiet;
    DesktopMoPub* ads = nullptr;
    std::unique_ptr<platform::SdlHost> host;
    std::shared_ptr<Lobwick> main;
    fs::path out;
    std::string savedPlatform, savedPrefix;
};

// One run past onboarding: the cross-promotion card over the first hub, the menu banner on the club
// ladder once the card is closed, the scorecard banner between a club match's games and the
// interstitial after it.
TEST_F(AdvertWindowShots, EachAdvertIsDrawnWhereThePlayerMeetsIt) {
    open();
    ASSERT_TRUE(until([&] { return screen() == "MainMenu" && shown("crossPromoClose"); }, 1200))
        << "screen " << screen();
    // Its advert loads 200 ms after the card asked; the card holds it in its middle.
    ASSERT_TRUE(until([&] { return !ads->bannersOnScreen().empty(); }, 120));
    frames(30);
    shoot("1-cross-promo-over-hub");
    {
        const auto* card = onScreen();
        ASSERT_TRUE(card);
        EXPECT_NEAR(card->x + card->width / 2, kWindowWidth / 2, 1);
        EXPECT_NEAR(card->y + card->height / 2, kWindowHeight / 2, 1);
    }

    const auto cardBanners = ads->bannersOnScreen();
    ASSERT_TRUE(tap("crossPromoClose"));
    ASSERT_TRUE(
        until([&] { return !shown("crossPromoClose") && ads->bannersOnScreen() != cardBanners; }, 120));
    ASSERT_TRUE(tap("menuClub"));
    // The strip loaded while the card was up: it is placed with the next ad the refresh brings.
    ASSERT_TRUE(until([&] { return screen() == "ClubMenu" && onStage(onScreen()); }, 600))
        << "screen " << screen();
    frames(60);
    shoot("2-menu-banner-on-ladder");
    const auto menuBanners = ads->bannersOnScreen();
    {
        const auto* strip = onScreen();
        ASSERT_TRUE(strip);
        EXPECT_NEAR(strip->x + strip->width / 2, kWindowWidth / 2, 1) << "at the bottom centre";
        EXPECT_EQ(strip->y + strip->height, kWindowHeight) << "at the bottom centre";
    }

    // The ladder's first match as its tile starts it, two games long so that a scorecard comes
    // between them.
    auto config = newClubMatch(*main->app().storeManager(), "club1");
    ASSERT_TRUE(config);
    config->setNumberOfGames(2);
    main->app().startMatch(config);
    ASSERT_TRUE(until([&] { return screen() == "GameView" && shown("playBtn"); }, 900))
        << "screen " << screen();
    frames(60);
    ASSERT_TRUE(tap("playBtn"));
    // The menu banner goes with the ladder; the scorecard's comes with the first game's card.
    auto scorecardBanner = [&]() -> const DesktopMoPub::Banner* {
        for (auto id : ads->bannersOnScreen())
            if (std::find(menuBanners.begin(), menuBanners.end(), id) == menuBanners.end())
                return ads->banner(id);
        return nullptr;
    };
    ASSERT_TRUE(until([&] { return onStage(scorecardBanner()); }, 4000, 240)) << "screen " << screen();
    frames(30);
    shoot("3-scorecard-banner-between-games");
    if (const auto* strip = scorecardBanner()) {
        // The safe area is the whole screen without a notch: the very corner.
        EXPECT_EQ(strip->x, 0) << "at the top left";
        EXPECT_EQ(strip->y, 0) << "at the top left";
    }

    // The player taps through the end sequence: a first tap skips it, the next leaves.
    ASSERT_TRUE(until([&] { return finishing(); }, 5000, 240)) << "screen " << screen();
    auto interstitialUp = [&] { return ads->card() == DesktopMoPub::Card::interstitial; };
    for (int taps = 0; taps < 10 && !interstitialUp(); ++taps) {
        until(interstitialUp, 120);
        if (!interstitialUp() && finishing()) tapAt(kWindowWidth / 2, kWindowHeight / 2);
    }
    ASSERT_TRUE(until(interstitialUp, 120)) << "screen " << screen();
    frames(30);
    shoot("4-interstitial-after-match");
    EXPECT_EQ(screen(), "InterstitialAdView");
}

}  // namespace
}  // namespace lobwick
