#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/config/AppConfig.h"
#include "data/db/DailyStore.h"
#include "data/services/DailyService.h"
#include "data/services/StoreManager.h"
#include "data/utils/Date.h"
#include "data/vo/DailyMatchChallenge.h"
#include "data/vo/DailyMatchPosition.h"
#include "data/vo/DailyMatchStats.h"
#include "platform/net/HttpClient.h"
#include "shell/ShellFakes.h"
#include "support/ShippedAppTest.h"
#include "support/display/ScreenHost.h"

namespace lobwick::menus::test {

using shell::test::FakeScreen;
using shell::test::Journal;

// The application over the shipped content (see ShippedAppTest) with the daily store in a fresh
// storage directory. The hub, the match view and both daily screens are fakes; a test makes the
// screens it tests real with `real` (after makeApp, or in registerScreens). The game server is
// unreachable unless a test points it at a loopback server with `serverAt`.
class DailyTest : public lobwick::test::ShippedAppTest {
  protected:
    static constexpr double kDayMs = 86400000.0;
    static constexpr std::int64_t kDay = 86400;  // s
    static inline const char* const kScreens[] = {"MainMenu", "GameView", "DailyChallengeMenu",
                                                  "DailyChallengeHistory"};

    std::vector<const char*> fakeScreens() const override {
        return {std::begin(kScreens), std::end(kScreens)};
    }

    void SetUp() override {
        ShippedAppTest::SetUp();
        savedServer = data::AppConfig::gameServerUrl;
        // Nothing listens there: every request fails at once.
        data::AppConfig::gameServerUrl = "http://127.0.0.1:9";
        platform::net::HttpClient::allowLoopbackHttp = true;
    }
    void TearDown() override {
        ShippedAppTest::TearDown();
        platform::net::HttpClient::allowLoopbackHttp = false;
        data::AppConfig::gameServerUrl = savedServer;
    }

    // "http://127.0.0.1:<port>" of a loopback server.
    void serverAt(const std::string& base) { data::AppConfig::gameServerUrl = base; }

    data::DailyStore& daily() { return *stores->dailyStore; }
    data::DailyService& service() { return *stores->dailyService; }

    // The wall clock of the headless host, whole seconds.
    std::int64_t nowSeconds() const { return static_cast<std::int64_t>(data::Date::now().time / 1000); }

    // A full challenge starting `dayOffset` days from the start of today's challenge day (the
    // current moment less `intoDay` seconds), played by two shipped players at a venue.
    data::DailyMatchChallenge challenge(std::int32_t id, int dayOffset, const std::string& theme = "monday",
                                        bool full = true, std::int64_t intoDay = 3600) {
        data::DailyMatchChallenge c;
        c.id = id;
        c.theme = theme;
        const std::int64_t start = nowSeconds() - intoDay + dayOffset * kDay;
        c.startTime = data::Date::fromSeconds(static_cast<double>(start));
        c.endTime = data::Date::fromSeconds(static_cast<double>(start + kDay));
        if (!full) return c;
        c.title = "Challenge " + std::to_string(id);
        c.description = "Win a set against a steady baseliner.";
        c.venueId = "wimbledon";
        c.numberOfSets = 1;
        c.player = player(std::to_string(id) + "player", "club5");
        c.opponent = player(std::to_string(id) + "opponent", "club6");
        return c;
    }
    // A shipped player profile under a daily profile id.
    std::shared_ptr<engine::PlayerConfig> player(const std::string& id, const std::string& shippedId) {
        auto p = stores->playersStore->retrievePlayer(shippedId);
        auto copy = p ? std::make_shared<engine::PlayerConfig>(*p) : std::make_shared<engine::PlayerConfig>();
        copy->id = id;
        copy->userControlled = false;
        return copy;
    }
    // The days from yesterday to five days ahead, ids first, first + 1, ...
    void storeWeek(std::int32_t first = 1000, const std::string& theme = "monday") {
        for (int d = -1; d <= 5; ++d)
            daily().storeMatch(challenge(first + d + 1, d, theme));
    }
    // A result of `sets` (user's games, opponent's games), as a finished match stores it.
    static data::DailyMatchStats result(std::int32_t id, const std::vector<std::pair<int, int>>& sets) {
        data::DailyMatchStats s;
        s.id = std::to_string(id);
        for (std::size_t k = 0; k < sets.size(); ++k) {
            const auto [you, them] = sets[k];
            s.playerScore += (k ? "," : "") + std::to_string(you);
            s.opponentScore += (k ? "," : "") + std::to_string(them);
            s.playerGames += you;
            s.opponentGames += them;
            (you > them ? s.playerSets : s.opponentSets) += 1;
        }
        return s;
    }
    static data::DailyMatchPosition position(std::int32_t id, int position, int total,
                                             const std::string& region = "Europe", bool provisional = false) {
        data::DailyMatchPosition p;
        p.id = std::to_string(id);
        p.position = position;
        p.total = total;
        p.region = region;
        p.provisional = provisional;
        return p;
    }

    // --- what the screen shows ---
    bool tap(const std::string& name) { return lobwick::test::tapShown(*host, name); }
    void back() {
        host->pressBack();
        host->step(2);
    }
    std::filesystem::path shot(const std::string& what) const {
        const auto out = std::filesystem::path(LOBWICK_BINARY_DIR) / "screenshots" / "daily";
        std::filesystem::create_directories(out);
        return out / (what + "-" + std::to_string(host->stage().stageWidth()) + "x" +
                      std::to_string(host->stage().stageHeight()) + ".png");
    }

    std::string savedServer;
};

}  // namespace lobwick::menus::test
