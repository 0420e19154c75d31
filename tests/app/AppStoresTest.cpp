/*
 * Points the content address at a local server that records its requests, opens the stores on a
 * temporary directory, and lets the HTTP client run for a while. The request list must still be
 * empty at the end. The settings it changes are static, so they are put back afterwards for other
 * tests in the same process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/AppStores.h"
#include "data/config/AppConfig.h"
#include "data/services/StoreManager.h"
#include "platform/files/Paths.h"
#include "platform/net/HttpClient.h"
#include "support/TempDir.h"
#include "support/net/LoopbackServer.h"

namespace lobwick {
namespace {

using namespace std::chrono_literals;

// A headless run opens the whole data layer in its storage directory and reaches no server, even
// with a content server configured and the promotions feed due.
TEST(AppStores, AHeadlessRunOpensEveryStoreAndDownloadsNothing) {
    const test::TempDir storage("app-stores");
    test::LoopbackServer server;
    const std::string savedPrefix = data::AppConfig::contentUrlPrefix;
    data::AppConfig::contentUrlPrefix = server.url("");
    platform::net::HttpClient::allowLoopbackHttp = true;
    platform::paths::setStorageDir(storage.path());
    {
        const auto stores = initStores();
        EXPECT_TRUE(stores->settingsStore && stores->stringsStore && stores->playersStore &&
                    stores->progressStore && stores->configStore && stores->dailyStore &&
                    stores->quickStore && stores->achievementsStore && stores->currentMatchStore &&
                    stores->imageCache && stores->promoStore && stores->dailyService &&
                    stores->quickService && stores->achievementService && stores->userService &&
                    stores->matchConfigurator);
        EXPECT_TRUE(std::filesystem::exists(storage / "daily.db"));
        // Checked before any pump, so a transfer started while opening the stores shows up here,
        // apart from one started by the return from background below.
        EXPECT_EQ(platform::net::HttpClient::main().active(), 0u);
        stores->returnFromBackground();
        EXPECT_EQ(platform::net::HttpClient::main().active(), 0u);
        // Gives a transfer missed by the counts at least 40 ms of pumping to reach the server.
        for (int i = 0; i < 20; ++i) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(2ms);
        }
    }
    EXPECT_TRUE(server.requests().empty());
    platform::paths::setStorageDir({});
    platform::net::HttpClient::allowLoopbackHttp = false;
    data::AppConfig::contentUrlPrefix = savedPrefix;
}

}  // namespace
}  // namespace lobwick
