#include "nativeExtensions/gameCenter/DesktopGameCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nativeExtensions/gameCenter/GameCenter.h"
#include "platform/native/NativeBridge.h"
#include "platform/time/TimeSource.h"

namespace lobwick::nativeExtensions {
namespace {

using platform::native::ExtensionContext;
using platform::native::NativeArgs;
using platform::native::NativeBridge;
using platform::native::NativeValue;
using platform::native::StatusEvent;
using Outcome = DesktopGameCenter::Outcome;

// The wrapper over the desktop side, as the game sees it.
class DesktopGameCenterTest : public ::testing::Test {
  protected:
    DesktopGameCenterTest() : savedHandler(bridge().errorHandler) {}
    ~DesktopGameCenterTest() override { bridge().errorHandler = savedHandler; }
    void SetUp() override {
        bridge().reset();
        errors.clear();
        raised.clear();
        bridge().errorHandler = [this](const std::string& message) { errors.push_back(message); };
        side = std::make_shared<DesktopGameCenter>();
        side->scenario.supported = true;
        bridge().install(GameCenter::extensionId, side);
        GameCenter::reset();
        using G = GameCenter;
        const auto note = [this](GCSignal0& s, const char* name) {
            s.add([this, name] { raised.push_back(name); });
        };
        note(G::localPlayerAuthenticated, "authenticated");
        note(G::localPlayerNotAuthenticated, "notAuthenticated");
        note(G::achievementsLoadFailed, "achievementsFailed");
        note(G::localPlayerAchievementReported, "reported");
        note(G::localPlayerAchievementReportFailed, "reportFailed");
        note(G::localPlayerScoreReported, "scoreReported");
        note(G::localPlayerScoreReportFailed, "scoreReportFailed");
        note(G::gameCenterViewRemoved, "viewRemoved");
        note(G::localPlayerFriendsLoadFailed, "friendsFailed");
        note(G::leaderboardLoadFailed, "leaderboardFailed");
        G::achievementsLoadComplete.add([this](const std::vector<GCAchievement>& list) {
            raised.push_back("achievements");
            achievements = list;
        });
        G::localPlayerFriendsLoadComplete.add([this](const std::vector<GCPlayer>& list) {
            raised.push_back("friends");
            friends = list;
        });
        G::leaderboardLoadComplete.add([this](const GCLeaderboard& b) {
            raised.push_back("leaderboard");
            board = b;
        });
        G::localPlayerScoreLoadComplete.add([this](const GCLeaderboard& b) {
            raised.push_back("ownScore");
            board = b;
        });
    }
    void TearDown() override {
        GameCenter::reset();
        bridge().reset();
    }
    static NativeBridge& bridge() { return NativeBridge::main(); }
    static void deliver() { bridge().deliver(); }
    void signIn() {
        GameCenter::authenticateLocalPlayer();
        deliver();
        raised.clear();
    }
    // What one step raised once its answers were delivered.
    std::vector<std::string> after(const std::function<void()>& step) {
        raised.clear();
        step();
        deliver();
        return raised;
    }

    std::shared_ptr<DesktopGameCenter> side;
    std::vector<std::string> raised;
    std::vector<std::string> errors;
    std::vector<GCAchievement> achievements;
    std::vector<GCPlayer> friends;
    GCLeaderboard board;
    std::function<void(const std::string&)> savedHandler;
};

TEST_F(DesktopGameCenterTest, WithoutAScenarioTheDesktopHasNoService) {
    bridge().install(GameCenter::extensionId, std::make_shared<DesktopGameCenter>());
    GameCenter::reset();
    EXPECT_FALSE(GameCenter::isSupported());
}

TEST_F(DesktopGameCenterTest, EachRoadAnswersAsScripted) {
    using G = GameCenter;
    struct Case {
        const char* name;
        std::function<void(DesktopGameCenter::Scenario&)> set;
        std::function<void()> step;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"sign-in accepted", [](auto&) {}, [] { G::authenticateLocalPlayer(); }, {"authenticated"}},
        {"sign-in refused",
         [](auto& s) { s.signIn = Outcome::no; },
         [] { G::authenticateLocalPlayer(); },
         {"notAuthenticated"}},
        {"sign-in never answered",
         [](auto& s) { s.signIn = Outcome::none; },
         [] { G::authenticateLocalPlayer(); },
         {}},
        {"list loaded", [](auto&) {}, [] { G::getAchievements(); }, {"achievements"}},
        {"list of none",
         [](auto& s) { s.achievements.reset(); },
         [] { G::getAchievements(); },
         {"achievementsFailed"}},
        {"list load fails",
         [](auto& s) { s.load = Outcome::no; },
         [] { G::getAchievements(); },
         {"achievementsFailed"}},
        {"list never answered", [](auto& s) { s.load = Outcome::none; }, [] { G::getAchievements(); }, {}},
        {"friends loaded", [](auto&) {}, [] { G::getLocalPlayerFriends(); }, {"friends"}},
        {"friends of none",
         [](auto& s) { s.friends.reset(); },
         [] { G::getLocalPlayerFriends(); },
         {"friendsFailed"}},
        {"leaderboard load fails",
         [](auto& s) { s.load = Outcome::no; },
         [] { G::getLeaderboard("wins"); },
         {"leaderboardFailed"}},
        {"achievement reported", [](auto&) {}, [] { G::reportAchievement("ace", 1, true); }, {"reported"}},
        {"achievement not reported",
         [](auto& s) { s.report = Outcome::no; },
         [] { G::reportAchievement("ace", 1); },
         {"reportFailed"}},
        {"report never answered",
         [](auto& s) { s.report = Outcome::none; },
         [] { G::reportAchievement("ace", 1); },
         {}},
        {"score reported", [](auto&) {}, [] { G::reportScore("wins", 3); }, {"scoreReported"}},
        {"score not reported",
         [](auto& s) { s.report = Outcome::no; },
         [] { G::reportScore("wins", 3); },
         {"scoreReportFailed"}},
        {"leaderboard view", [](auto&) {}, [] { G::showStandardLeaderboard("wins", 0); }, {"viewRemoved"}},
        {"achievements view", [](auto&) {}, [] { G::showStandardAchievements(); }, {"viewRemoved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        signIn();
        c.set(side->scenario);
        EXPECT_EQ(after(c.step), c.raised);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(side->storedResults(), 0u);
        TearDown();
    }
}

TEST_F(DesktopGameCenterTest, TheSignedInPlayerAndTheListComeFromTheScenario) {
    side->scenario.localPlayer = GCLocalPlayer{"g-7", "Rin"};
    side->scenario.achievements = std::vector<GCAchievement>{{"ace", 1}, {"bagel", 0.5}};
    signIn();
    EXPECT_EQ(GameCenter::localPlayer(), (GCLocalPlayer{"g-7", "Rin"}));
    EXPECT_EQ(after([] { GameCenter::getAchievements(); }), std::vector<std::string>{"achievements"});
    EXPECT_EQ(achievements, (std::vector<GCAchievement>{{"ace", 1}, {"bagel", 0.5}}));
}

TEST_F(DesktopGameCenterTest, NoLocalPlayerMeansRequestsAreDropped) {
    side->scenario.localPlayer.reset();
    signIn();
    EXPECT_FALSE(GameCenter::localPlayer());
    EXPECT_TRUE(after([] { GameCenter::getAchievements(); }).empty());
    for (const auto& c : bridge().calls())
        EXPECT_NE(c.method, "GC_getAchievements");
}

TEST_F(DesktopGameCenterTest, AStoredResultIsAnsweredOnceAndOnlyToItsOwnMethod) {
    signIn();
    auto context = ExtensionContext::create(GameCenter::extensionId);
    ASSERT_TRUE(context);
    std::vector<StatusEvent> messages;
    platform::ScopedConnection seen =
        context->status.add([&](const StatusEvent& e) { messages.push_back(e); });
    context->call("GC_authenticateLocalPlayer");
    context->call("GC_getAchievements");
    deliver();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].level, "LoadAchievementsComplete");
    const std::string key = messages[1].code;
    EXPECT_EQ(side->storedResults(), 1u);
    EXPECT_TRUE(context->call("GC_getStoredPlayers", {key}).isNone());
    EXPECT_TRUE(context->call("GC_getStoredLeaderboard", {key}).isNone());
    EXPECT_EQ(context->call("GC_getStoredAchievements", {key}), NativeValue(std::vector<NativeValue>{}));
    EXPECT_TRUE(context->call("GC_getStoredAchievements", {key}).isNone());
    EXPECT_EQ(side->storedResults(), 0u);
}

TEST_F(DesktopGameCenterTest, RequestsBeforeTheSignInAreNotAuthenticated) {
    auto context = ExtensionContext::create(GameCenter::extensionId);
    ASSERT_TRUE(context);
    std::vector<std::string> levels;
    platform::ScopedConnection seen =
        context->status.add([&](const StatusEvent& e) { levels.push_back(e.level); });
    const std::pair<const char*, NativeArgs> requests[] = {
        {"GC_reportAchievement", {"ace", 1.0, false}},
        {"GC_reportScore", {"wins", 1}},
        {"GC_getAchievements", {}},
        {"GC_getLeaderboard", {"wins", 0, 2, 1, 25}},
        {"GC_showStandardAchievements", {}},
    };
    for (const auto& [method, args] : requests)
        context->call(method, args);
    EXPECT_TRUE(context->call("GC_getLocalPlayer").isNone());
    deliver();
    EXPECT_EQ(levels, std::vector<std::string>(std::size(requests), "NotAuthenticated"));
}

TEST_F(DesktopGameCenterTest, AnswersWaitTheScenariosDelay) {
    platform::VirtualTimeSource clock;
    platform::ScopedTimeSource useClock(clock);
    side->scenario.delayMs = 500;
    GameCenter::authenticateLocalPlayer();
    clock.advance(0.4);
    deliver();
    EXPECT_TRUE(raised.empty());
    clock.advance(0.1);
    deliver();
    EXPECT_EQ(raised, std::vector<std::string>{"authenticated"});
}

TEST_F(DesktopGameCenterTest, LeaderboardsRankTheScenariosScores) {
    const auto score = [](const char* category, int value, const char* id, bool isFriend) {
        return GCScore{category, value, std::to_string(value), 0, GCPlayer{id, id, isFriend}, 0};
    };
    side->scenario.localPlayer = GCLocalPlayer{"me", "Me"};
    side->scenario.scores = {score("wins", 10, "a", false), score("wins", 30, "b", true),
                             score("wins", 20, "me", false), score("aces", 99, "c", true),
                             score("wins", 5, "d", true)};
    signIn();
    struct Case {
        const char* name;
        std::function<void()> load;
        std::vector<std::string> ids;  // the board's scores
        int ownRank;
        int rangeMax;
    };
    const Case cases[] = {
        {"all", [] { GameCenter::getLeaderboard("wins"); }, {"b", "me", "a", "d"}, 2, 4},
        {"a range", [] { GameCenter::getLeaderboard("wins", 0, 2, 2, 2); }, {"me", "a"}, 2, 4},
        {"friends",
         [] { GameCenter::getLeaderboard("wins", GCLeaderboardPlayerScope::friends); },
         {"b", "me", "d"},
         2,
         3},
        {"own score", [] { GameCenter::getLocalPlayerScore("wins"); }, {}, 2, 4},
        {"no scores", [] { GameCenter::getLeaderboard("serves"); }, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board = {};
        ASSERT_EQ(after(c.load).size(), 1u);
        std::vector<std::string> ids;
        for (const GCScore& s : board.scores)
            ids.push_back(s.player ? s.player->id : "");
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(board.localPlayerScore ? board.localPlayerScore->rank : 0, c.ownRank);
        EXPECT_EQ(board.rangeMax, c.rangeMax);
    }
    EXPECT_EQ(board.category, "serves");
}

TEST_F(DesktopGameCenterTest, TheScenarioSectionSetsWhatItCanAndNamesWhatItCannot) {
    using json = nlohmann::json;
    struct Case {
        const char* name;
        json section;
        bool ok;
        const char* whyMentions;
        std::function<void(const DesktopGameCenter::Scenario&)> check;
    };
    const Case cases[] = {
        {"empty", json::object(), true, "",
         [](const auto& s) {
             EXPECT_FALSE(s.supported);
             EXPECT_EQ(s.signIn, Outcome::yes);
             EXPECT_TRUE(s.localPlayer);
             EXPECT_EQ(s.achievements, std::vector<GCAchievement>{});
         }},
        {"every key",
         json::parse(R"({"supported": true, "signIn": "refuse", "localPlayer": {"id": "g-1", "alias": "Kai"},
                         "achievements": [{"id": "ace", "value": 1}, {"id": "bagel", "value": 0.25}],
                         "load": "fail", "report": "none", "delayMs": 250})"),
         true, "",
         [](const auto& s) {
             EXPECT_TRUE(s.supported);
             EXPECT_EQ(s.signIn, Outcome::no);
             EXPECT_EQ(s.localPlayer, (GCLocalPlayer{"g-1", "Kai"}));
             EXPECT_EQ(s.achievements, (std::vector<GCAchievement>{{"ace", 1}, {"bagel", 0.25}}));
             EXPECT_EQ(s.load, Outcome::no);
             EXPECT_EQ(s.report, Outcome::none);
             EXPECT_EQ(s.delayMs, 250);
         }},
        {"nulls", json::parse(R"({"localPlayer": null, "achievements": null, "signIn": "none"})"), true, "",
         [](const auto& s) {
             EXPECT_FALSE(s.localPlayer);
             EXPECT_FALSE(s.achievements);
             EXPECT_EQ(s.signIn, Outcome::none);
         }},
        {"a bad flag keeps the rest", json::parse(R"({"supported": "yes", "report": "fail"})"), false,
         "supported",
         [](const auto& s) {
             EXPECT_FALSE(s.supported);
             EXPECT_EQ(s.report, Outcome::no);
         }},
        {"a bad answer word", json::parse(R"({"signIn": "maybe"})"), false, "signIn",
         [](const auto& s) { EXPECT_EQ(s.signIn, Outcome::yes); }},
        {"an achievement without a value", json::parse(R"({"achievements": [{"id": "ace"}]})"), false,
         "achievements", [](const auto& s) { EXPECT_EQ(s.achievements, std::vector<GCAchievement>{}); }},
        {"a player without an id", json::parse(R"({"localPlayer": {"alias": "Kai"}})"), false, "localPlayer",
         [](const auto& s) { EXPECT_TRUE(s.localPlayer); }},
        {"a negative delay", json::parse(R"({"delayMs": -5})"), false, "delayMs",
         [](const auto& s) { EXPECT_EQ(s.delayMs, 0); }},
        {"an unknown key", json::parse(R"({"signin": "accept"})"), false, "signin", [](const auto&) {}},
        {"not an object", json::array(), false, "not an object", [](const auto&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopGameCenter fresh;
        std::string why;
        EXPECT_EQ(fresh.configure(c.section, why), c.ok);
        if (c.ok) {
            EXPECT_EQ(why, "");
        } else {
            EXPECT_NE(why.find(c.whyMentions), std::string::npos) << why;
        }
        c.check(fresh.scenario);
    }
}

}  // namespace
}  // namespace lobwick::nativeExtensions
