#include "app/PlayMatch.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/CommandLine.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "engine/vo/MatchConfig.h"
#include "platform/files/Paths.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

class ProgramMatch : public ::testing::Test {
  protected:
    void SetUp() override { platform::paths::setStorageDir(dir / "data"); }
    void TearDown() override { platform::paths::setStorageDir(previous); }

    std::shared_ptr<engine::PlayerConfig> shipped(const char* id) {
        data::SettingsStore settings;
        data::PlayersStore players(&settings);
        return players.retrievePlayer(id);
    }

    const std::filesystem::path previous = platform::paths::storageDir();
    const test::TempDir dir{"program-match"};
};

TEST_F(ProgramMatch, IsAClubMatchOfTheShippedPlayersWithTheSameSkillOnBothSides) {
    CommandLine cl;
    const char* argv[] = {"lobwick", "--headless", "--autoplay",   "--sets",  "5",
                          "--games", "4",          "--short-sets", "--venue", "wimbledon"};
    ASSERT_FALSE(cl.parse(10, argv));
    const auto config = programMatchConfig(cl, 1);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->gameMode, "club");
    ASSERT_TRUE(config->player && config->opponent);

    // The opponent is the shipped character as it is; the user keeps name, look and hand.
    const auto opponent = shipped(config->opponent->id.c_str());
    const auto user = shipped(config->player->id.c_str());
    ASSERT_TRUE(opponent && user);
    EXPECT_TRUE(config->player->userControlled);
    EXPECT_EQ(config->player->fullName, user->fullName);
    EXPECT_EQ(config->player->leftHanded, user->leftHanded);
    EXPECT_EQ(config->player->hairStyle, user->hairStyle);
    EXPECT_EQ(config->opponent->fullName, opponent->fullName);
    EXPECT_NE(config->player->fullName, config->opponent->fullName);

    const engine::PlayerConfig& a = *config->player;
    const engine::PlayerConfig& b = *config->opponent;
    for (auto field : {&engine::PlayerConfig::runSpeed, &engine::PlayerConfig::serveSpeed,
                       &engine::PlayerConfig::smashSpeed, &engine::PlayerConfig::forehandSpeed,
                       &engine::PlayerConfig::backhandSpeed, &engine::PlayerConfig::followThroughTime,
                       &engine::PlayerConfig::reactionTime, &engine::PlayerConfig::netApproachProbability,
                       &engine::PlayerConfig::shotPlacement}) {
        EXPECT_EQ(a.*field, b.*field);
        EXPECT_EQ(b.*field, (*opponent).*field);
    }
    EXPECT_EQ(a.accuracy, b.accuracy);
    EXPECT_EQ(a.timingAccuracy, b.timingAccuracy);
    ASSERT_TRUE(config->playerRacquet() && config->opponentRacquet);
    EXPECT_EQ(config->playerRacquet()->id, config->opponentRacquet->id);

    // The command line's match format and venue.
    EXPECT_EQ(config->numberOfSets(), 5);
    EXPECT_EQ(config->numberOfGames(), 4);
    EXPECT_TRUE(config->endSetWhenWinMoreThanHalfGames);
    ASSERT_TRUE(config->venue);
    EXPECT_EQ(config->venue->id, "wimbledon");
    // Set up for that venue as a club match is: white kits there.
    EXPECT_EQ(config->player->kitColour, 0xFFFFFFu);
    EXPECT_EQ(config->opponent->kitColour, 0xFFFFFFu);
}

}  // namespace
}  // namespace lobwick
