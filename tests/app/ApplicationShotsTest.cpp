/*
 * Starts the application on a headless host at three screen sizes and steps it by fixed frame
 * counts through the splash, the first screen and a menu transition. Each stage is saved as a PNG,
 * and a coarse count of black pixels tells a drawn picture from a covered one. The content prefix
 * and the storage directory are process-wide, so the test sets them before each start and puts
 * them back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Lobwick.h"
#include "app/MatchTexts.h"
#include "app/PlayMatch.h"
#include "data/config/AppConfig.h"
#include "platform/display/BitmapData.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "shell/Splash.h"
#include "shell/transitions/BlackFadeTransition.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

namespace fs = std::filesystem;

// Share of the picture's pixels, on a coarse grid, that are black.
double blackShare(const platform::BitmapData& picture) {
    // Every eighth pixel each way is sampled: 1334x750 gives 167 x 94 = 15698 samples. A picture
    // without pixels yields 0 rather than a division by zero.
    int black = 0, all = 0;
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8, ++all)
            if (picture.getPixel(x, y) == 0) ++black;
    return all ? static_cast<double>(black) / all : 0;
}

// The splash, the black fade's mid-point and the first screen at phone and tablet sizes, written to
// build/<preset>/screenshots/app/ to be looked at.
TEST(ApplicationShots, TheSplashTheFadesMidPointAndTheFirstScreenAtEachSize) {
    const fs::path out = fs::path(LOBWICK_BINARY_DIR) / "screenshots" / "app";
    fs::create_directories(out);
    const std::string savedPrefix = data::AppConfig::contentUrlPrefix;
    data::AppConfig::contentUrlPrefix = "https://127.0.0.1:1";
    const MatchTexts texts;
    for (const auto& [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}, std::pair{2436, 1125}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        // Declared before the host and the application, so it is destroyed after both of them.
        const test::TempDir dir("shots-" + size);
        platform::paths::setStorageDir(dir.path());
        platform::HeadlessHost::Options options;
        options.screenWidth = w;
        options.screenHeight = h;
        platform::HeadlessHost host(options);
        // The program's own match stands in as the first screen.
        auto main = startApplication(host, CommandLine{}, true);
        shell::App& app = main->app();
        host.step(90);
        auto splash = host.snapshot();
        ASSERT_TRUE(splash->encodePng((out / ("splash-" + size + ".png")).string()));
        EXPECT_LT(blackShare(*splash), 0.5) << "the title picture is shown";

        // 90 + 200 = 290 frames, past frame 240, where the run tests expect the splash to give
        // way.
        host.step(200);
        ASSERT_FALSE(dynamic_cast<shell::Splash*>(app.currentView()));
        auto first = host.snapshot();
        ASSERT_TRUE(first->encodePng((out / ("first-" + size + ".png")).string()));

        std::shared_ptr<platform::BitmapData> midPoint;
        // The listener is added before showView starts the fade and fires inside step, while the
        // cover is up. The picture stays null if 30 frames do not reach the mid-point.
        auto taken = app.menuTransition().midPoint().add([&] { midPoint = host.snapshot(); });
        app.showView(app.makeScreen("GameView"));
        host.step(30);
        ASSERT_TRUE(midPoint);
        ASSERT_TRUE(midPoint->encodePng((out / ("fade-midpoint-" + size + ".png")).string()));
        EXPECT_GT(blackShare(*midPoint), 0.9) << "the cover is black at the mid-point";
        main->shutdown();
        platform::paths::setStorageDir({});
    }
    data::AppConfig::contentUrlPrefix = savedPrefix;
}

}  // namespace
}  // namespace lobwick
