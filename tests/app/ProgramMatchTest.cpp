/*
 * Checks the match configurations that the program builds from a parsed command line, without
 * playing them. One test takes the match that needs no stores and compares its two players with
 * the shipped ones. The other opens the club's stores and checks that options replace just the
 * values they name. The fixture points the process-wide storage directory at a temporary one for
 * the length of each test, and both tests look up shipped players through it as the reference.
 */
#include "app/PlayMatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppStores.h"
#include "app/CommandLine.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/services/StoreManager.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/vo/MatchConfig.h"
#include "platform/files/Paths.h"
#include "support/TempDir.h"

namespace lobwick {
namespace {

// Members are initialised before SetUp runs and destroyed after TearDown, so the old directory is
// read before it is replaced, and the temporary one exists until the old one is back.
class ProgramMatch : public ::testing::Test {
  protected:
    void SetUp() override { platform::paths::setStorageDir(dir / "data"); }
    void TearDown() override { platform::paths::setStorageDir(previous); }

    // Loads a player by id through fresh stores, independent of the match under test. The settings
    // store is declared first because the players store holds a pointer to it and must be
    // destroyed before it.
    std::shared_ptr<engine::PlayerConfig> shipped(const char* id) {
        data::SettingsStore settings;
        data::PlayersStore players(&settings);
        return players.retrievePlayer(id);
    }

    const std::filesystem::path previous = platform::paths::storageDir();
    const test::TempDir dir{"program-match"};
};

// Equal skill is shown in two links: the user's values equal the opponent's, and the opponent's
// equal the shipped character's. The user's own shipped record serves just for name, hand and
// hair.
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
    // Pointers to members let one loop body compare the same field on three players. The list
    // deduces a single type, so a field of another type has to be compared outside it, as accuracy
    // may not be added here unless its type matches.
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

// The application's match is the club menu's own, with only what the command line names changed.
TEST_F(ProgramMatch, TheApplicationsMatchIsTheClubsTopMatchWithTheCommandLinesOverrides) {
    data::StoreManager stores;
    openStores(stores, StoreSet::clubMatch);
    struct Case {
        std::vector<const char*> args;
        int sets, games;
        bool shortSets;
        const char* venue;
    };
    // The empty case gives the defaults: 1 set of 6 games at park. With --sets 3 alone, games stay
    // 6 and the venue stays park.
    for (const Case& c : {Case{{}, 1, 6, false, "park"}, Case{{"--sets", "3"}, 3, 6, false, "park"},
                          Case{{"--games", "2", "--short-sets"}, 1, 2, true, "park"},
                          Case{{"--venue", "rolandGarros", "--sets", "5"}, 5, 6, false, "rolandGarros"}}) {
        // The seed is given in each case, so it has to reach the configuration whatever other
        // options follow it.
        std::vector<const char*> argv = {"lobwick", "--headless", "--seed", "9"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
        CommandLine cl;
        ASSERT_FALSE(cl.parse(static_cast<int>(argv.size()), argv.data()));
        const auto config = applicationMatch(cl, &stores);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->gameMode, "club");
        EXPECT_EQ(config->id, "club20");
        EXPECT_EQ(config->numberOfSets(), c.sets);
        EXPECT_EQ(config->numberOfGames(), c.games);
        EXPECT_EQ(config->endSetWhenWinMoreThanHalfGames, c.shortSets);
        ASSERT_TRUE(config->venue);
        EXPECT_EQ(config->venue->id, c.venue);
        EXPECT_EQ(config->seed, std::optional<std::uint64_t>(9));
        // Its end is the club's: the club's finish and the result handler that records it.
        EXPECT_TRUE(config->finishComponent.as<engine::FinishClub>());
        EXPECT_TRUE(config->finishSystem);
        // The cast yields null for a handler of another type, so this checks the concrete class
        // and not just that a handler is set.
        EXPECT_TRUE(dynamic_cast<data::PostClubScoreHandler*>(config->postMatchScoreHandler.get()));
        // The players keep the skills of the shipped players.
        const auto opponent = shipped(config->opponent->id.c_str());
        ASSERT_TRUE(opponent);
        EXPECT_EQ(config->opponent->runSpeed, opponent->runSpeed);
    }

    // An unknown venue, or no stores, gives no match.
    CommandLine cl;
    // The parser accepts any venue name here; the unknown one is turned down later, when the match
    // is built, with a message on stderr.
    const char* argv[] = {"lobwick", "--venue", "moon"};
    ASSERT_FALSE(cl.parse(3, argv));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(applicationMatch(cl, &stores));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no venue \"moon\""), std::string::npos);
    testing::internal::CaptureStderr();
    // Capturing again keeps this call's stderr text out of the test output; the text itself is not
    // checked.
    EXPECT_FALSE(applicationMatch(CommandLine{}, nullptr));
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace lobwick
