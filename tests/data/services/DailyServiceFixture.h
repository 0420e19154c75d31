/*
 * Builds a store-and-service stack for each test and drives it by hand: the service's signals fill
 * a Heard tally while the test's own thread pumps the HTTP client. A test points
 * AppConfig::gameServerUrl at a server, calls the service, then waits in settleChallenges or
 * settleScores before it reads the tally or the store. SetUp and TearDown change process-wide
 * settings, so a derived SetUp runs this one first and sets its own server url afterwards.
 */
#pragma once

#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/db/DailyStore.h"
#include "data/services/DailyService.h"
#include "data/services/StoreManager.h"
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace lobwick::data::test {

// What the service's four signals said.
struct Heard {
    int challengesComplete = 0;
    int challengesFailed = 0;
    int scoresFailed = 0;
    std::vector<std::vector<DailyMatchPosition>> scores;

    // One finished request counts once whichever way it ended, so a wait can stop on success or
    // failure and leave the test to check which it was.
    int challenges() const { return challengesComplete + challengesFailed; }
    int scoresOutcomes() const { return static_cast<int>(scores.size()) + scoresFailed; }
};

// The settings and daily stores over a fresh storage directory, the service over them, plain
// http allowed to 127.0.0.1, and a device id of the test's own.
class DailyServiceTestBase : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        platform::net::HttpClient::allowLoopbackHttp = true;
        // gameServerUrl outlives the test, so the value found here is put back by TearDown.
        savedServer = AppConfig::gameServerUrl;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        AppConfig::deviceId = std::string("device-") + info->test_suite_name() + "-" + info->name();
        // The daily store is given a raw pointer to the settings store, and the service a pointer
        // to sm, so each is made after what it points to.
        sm.settingsStore = std::make_unique<SettingsStore>();
        sm.dailyStore = std::make_shared<DailyStore>(sm.settingsStore.get());
        sm.dailyService = std::make_shared<DailyService>(&sm);
        listen(heard);
    }
    void TearDown() override {
        // The service goes while the stores in sm still exist and before the url and the loopback
        // permission change.
        sm.dailyService.reset();
        AppConfig::gameServerUrl = savedServer;
        platform::net::HttpClient::allowLoopbackHttp = false;
        DataTest::TearDown();
    }

    DailyService& service() { return *sm.dailyService; }
    DailyStore& store() { return *sm.dailyStore; }

    void listen(Heard& h) {
        // The handlers hold h by reference, so h has to live until the last signal the test lets
        // out.
        connections += service().challengesComplete.add([&h] { ++h.challengesComplete; });
        connections += service().challengesFailed.add([&h] { ++h.challengesFailed; });
        connections += service().scoresComplete.add(
            [&h](const std::vector<DailyMatchPosition>& list) { h.scores.push_back(list); });
        connections += service().scoresFailed.add([&h] { ++h.scoresFailed; });
    }

    // Pumps the network until `done` holds (10 s at most), then a little longer so that a
    // second, unwanted outcome would show.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 10; ++i) {
            platform::net::HttpClient::main().pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked again after the extra pumping, so a condition that held only for a moment gives
        // false.
        return done();
    }
    bool settleChallenges(int outcomes = 1) {
        // outcomes is the total since heard was last cleared, not the number of new ones: a second
        // request in the same test waits for 2. The slot must be free as well, in case a listener
        // started another request.
        return pumpUntil(
            [&] { return heard.challenges() >= outcomes && !service().challengesRequestInProgress(); });
    }
    bool settleScores(int outcomes = 1) {
        return pumpUntil(
            [&] { return heard.scoresOutcomes() >= outcomes && !service().scoresRequestInProgress(); });
    }

    static DailyMatchStats stats(const std::string& id, const std::string& you, const std::string& them,
                                 int youSets, int themSets, int youGames, int themGames, int youPoints = 30,
                                 int themPoints = 20) {
        DailyMatchStats s;
        s.id = id;
        s.playerScore = you;
        s.opponentScore = them;
        s.playerSets = youSets;
        s.opponentSets = themSets;
        s.playerGames = youGames;
        s.opponentGames = themGames;
        s.playerPoints = youPoints;
        s.opponentPoints = themPoints;
        return s;
    }

    StoreManager sm;
    Heard heard;
    // Declared after heard, so it is destroyed before the tally its handlers write to.
    platform::ConnectionSet connections;
    std::string savedServer;
};

}  // namespace lobwick::data::test
