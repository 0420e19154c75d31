/*
 * Follows a scenario's playGames section from its file to the sign-in made at start-up.
 * playGamesSection picks the section out of the JSON file, and usePlayGamesSection hands it to a
 * newly created application, whose ScriptedPlayGames records the calls it gets. The section must
 * be given before the host steps, because the second step is the extensions' own. Each table row
 * then compares calls, signed-in state and log.
 */
#include "app/DevicePlayGames.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Lobwick.h"
#include "app/LobwickFixture.h"
#include "data/config/AppConfig.h"
#include "data/utils/ErrorLog.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"
#include "platform/core/Log.h"
#include "platform/files/Paths.h"
#include "platform/host/HeadlessHost.h"
#include "shell/App.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

using nativeExtensions::ScriptedPlayGames;

TEST(DevicePlayGames, TheSectionIsReadFromTheScenarioFileWhenThereIsOne) {
    const test::TempDir dir("device-play-games");
    std::ofstream(dir / "with.json") << R"({"playGames": {"available": true}, "gameCenter": {}})";
    std::ofstream(dir / "without.json") << R"({"gameCenter": {"supported": true}})";
    std::ofstream(dir / "broken.json") << R"({"playGames": )";
    platform::LogCapture logs;
    EXPECT_EQ(playGamesSection((dir / "with.json").string()),
              nlohmann::json::parse(R"({"available": true})"));
    // No section, broken JSON, a missing file and an empty path all come back as null, so a caller
    // has one case to handle for them.
    EXPECT_TRUE(playGamesSection((dir / "without.json").string()).is_null());
    EXPECT_TRUE(playGamesSection((dir / "broken.json").string()).is_null());
    EXPECT_TRUE(playGamesSection((dir / "missing.json").string()).is_null());
    EXPECT_TRUE(playGamesSection("").is_null());
}

// The application started as a run starts it, with the scenario's section given before its
// extensions' step.
class DevicePlayGamesRun : public test::LobwickFixture {
  protected:
    void SetUp() override { LobwickFixture::SetUp(); }
    void TearDown() override { LobwickFixture::TearDown(); }
    ScriptedPlayGames* startWith(const nlohmann::json& section) {
        // Runs once per table row on the same host, so the earlier application is shut down before
        // another takes its place.
        if (main) main->shutdown();
        main = Lobwick::create(host, {});
        usePlayGamesSection(main->app(), section);
        host.step();
        host.step();  // the extensions' step
        // Null if the application holds some other implementation, which the test checks before it
        // reads calls. The pointer leads into the current application, so it must not be used
        // after the next startWith.
        return dynamic_cast<ScriptedPlayGames*>(&main->app().playGames());
    }
};

TEST_F(DevicePlayGamesRun, TheStartUpSignInSeesTheScenariosAnswer) {
    struct Case {
        const char* name;
        const char* section;
        std::vector<std::string> calls;
        bool signedIn;
        const char* logged;  // "" for nothing
    };
    // Without available there is no signIn call at all; an earlier signedIn survives an attempt
    // that gets no answer.
    const Case cases[] = {
        {"no section", "null", {}, false, ""},
        {"not on the device", R"({"available": false, "signIn": "accept"})", {}, false, ""},
        {"accepted", R"({"available": true, "signIn": "accept"})", {"signIn"}, true, ""},
        {"refused", R"({"available": true, "signIn": "refuse"})", {"signIn"}, false, ""},
        {"signed in before, never answers",
         R"({"available": true, "signedIn": true, "signIn": "none"})",
         {"signIn"},
         true,
         ""},
        {"a bad value, the rest used",
         R"({"available": true, "signIn": "later"})",
         {"signIn"},
         true,
         "\"signIn\" is not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each row, so a warning from one cannot satisfy or fail another.
        platform::LogCapture logs;
        ScriptedPlayGames* games = startWith(nlohmann::json::parse(c.section));
        ASSERT_NE(games, nullptr);
        ASSERT_EQ(main->step(), 3);
        EXPECT_EQ(games->calls, c.calls);
        EXPECT_EQ(games->signedIn, c.signedIn);
        if (*c.logged) {
            EXPECT_TRUE(logs.contains(c.logged, platform::LogLevel::Warning));
        } else {
            EXPECT_FALSE(logs.contains("playGames", platform::LogLevel::Warning));
        }
    }
}

}  // namespace
}  // namespace lobwick
