/*
 * Checks that player and racquet settings which cannot be played are caught and named. A table of
 * small changes is applied to copies of the example settings, and the text from
 * playerSettingsFault must mention the expected setting, or be empty where the settings are
 * playable. The last test puts one such fault into a whole match configuration, and the world must
 * then stay uninitialised and log the reason as an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "engine/utils/playerSettingsFault.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/core/Log.h"
#include "support/engine/MatchWorldFixture.h"

namespace lobwick::engine {
namespace {

// NaN compares false with any number, so a check written as runSpeed <= 0 would let it through;
// the "unset" rows need a check that catches it as well.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct Fault {
    const char* name;
    // Changes the two copies in place. The first row changes nothing, which shows that the example
    // settings are playable to begin with.
    std::function<void(PlayerConfig&, Racquet&)> spoil;
    const char* reason;  // part of the logged reason; empty: playable
};

const Fault faults[] = {
    {"as made", [](PlayerConfig&, Racquet&) {}, ""},
    {"no run speed", [](PlayerConfig& p, Racquet&) { p.runSpeed = 0; }, "runSpeed"},
    {"unset run speed", [](PlayerConfig& p, Racquet&) { p.runSpeed = nan; }, "runSpeed"},
    {"unset reaction", [](PlayerConfig& p, Racquet&) { p.reactionTime = nan; }, "reactionTime"},
    {"unset follow-through", [](PlayerConfig& p, Racquet&) { p.followThroughTime = nan; },
     "followThroughTime"},
    {"reaction 0 plays", [](PlayerConfig& p, Racquet&) { p.reactionTime = 0; }, ""},
    {"no accuracy", [](PlayerConfig& p, Racquet&) { p.accuracy = 0; }, "accuracy"},
    {"accuracy halved below 1", [](PlayerConfig& p, Racquet& r) { p.accuracy = 1, r.accuracyFactor = 0.5; },
     "accuracy"},
    {"no timing accuracy", [](PlayerConfig& p, Racquet&) { p.timingAccuracy = 0; }, "timingAccuracy"},
    {"equal windows", [](PlayerConfig&, Racquet& r) { r.maximumWindow = r.optimalWindow = 4; }, "Window"},
    {"equal reaches", [](PlayerConfig&, Racquet& r) { r.optimalReach = r.maximumReach; }, "optimalReach"},
    {"equal serve reach", [](PlayerConfig&, Racquet& r) { r.serveOptimalReach = r.maximumReach; },
     "serveOptimalReach"},
    {"no reach", [](PlayerConfig&, Racquet& r) { r.maximumReach = 0; }, "maximumReach"},
};

TEST(PlayerSettingsFault, SettingsThatWouldStallAPlayerOrDivideByZeroAreNamed) {
    for (const Fault& f : faults) {
        auto config = exampleMatchConfig(std::make_shared<VenueConfig>("park", "Hard"));
        // Copied before being spoiled, so the configuration keeps its own values.
        PlayerConfig skills = *config->opponent;
        Racquet racquet = *config->opponentRacquet;
        f.spoil(skills, racquet);
        const std::string fault = playerSettingsFault(skills, racquet);
        // An empty reason needs the exact comparison, because find("") succeeds on any string and
        // would accept any fault.
        if (*f.reason)
            EXPECT_NE(fault.find(f.reason), std::string::npos) << f.name << ": " << fault;
        else
            EXPECT_EQ(fault, "") << f.name;
    }
}

class PlayerSettingsWorldTest : public testing::WorldTest {};

TEST_F(PlayerSettingsWorldTest, AMatchWithSuchAPlayerIsNotBuiltAndSaysWhy) {
    // Has to happen before build(), which is where the settings are judged.
    config->playerRacquet()->maximumWindow = config->playerRacquet()->optimalWindow;
    platform::LogCapture log;
    build();
    EXPECT_FALSE(world->initialised());
    EXPECT_TRUE(log.contains("the player cannot play (the racquet's maximumWindow equals its optimalWindow)",
                             platform::LogLevel::Error));
}

}  // namespace
}  // namespace lobwick::engine
