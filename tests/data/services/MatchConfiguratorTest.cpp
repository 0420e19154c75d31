/*
 * Checks how a match configuration is completed before play and how a friend challenge is turned
 * into a match again. The fixture builds real stores over a small content database, and make()
 * supplies a configuration filled with recognisable values. Most tests pass that through
 * configureMatch and look at what was replaced or kept. The last one stores a match in a
 * challenge, reads it back from the database and rebuilds a match from it.
 */
#include "data/services/MatchConfigurator.h"

#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/config/Venues.h"
#include "data/db/ConfigStore.h"
#include "data/db/DailyStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/vo/QuickChallengePlayer.h"
#include "engine/utils/StringsStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace lobwick::data::test {
namespace {

// Returns the key in angle brackets, so a test sees which text was chosen and not its wording:
// slamForfeitMessage comes back as <slamForfeitMessage>.
class KeyStrings : public engine::StringsStore {
  public:
    std::string retrieve(const std::string& id) override { return "<" + id + ">"; }
};

const char* kRacquets =
    "INSERT INTO racquets (id, name, highlightColour, lowlightColour, level) VALUES ('standard', 'S', 1, 2, "
    "0),"
    " ('cheetah', 'C', 3, 4, 3);";

class MatchConfiguratorTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The content database has to be on disk before ConfigStore is opened on its folder.
        makeDb(dir / "package" / "config.db", configSql(kRacquets));
        settings = std::make_unique<SettingsStore>();
        config = std::make_unique<ConfigStore>(settings.get(), dir / "package");
        daily = std::make_unique<DailyStore>(settings.get());
        quick = std::make_unique<QuickStore>(daily->connection, settings.get());
        // The null argument is the current match store, so this configurator has no saved match to
        // work with.
        configurator =
            std::make_unique<MatchConfigurator>(settings.get(), config.get(), nullptr, quick.get());
    }
    // Sets the female flag on the player only; the opponent keeps its default. The three colours
    // differ from each other and from white, so any replacement shows up in a comparison.
    engine::MatchConfig make(const std::string& mode, int level, const char* venue, bool female) {
        engine::MatchConfig c;
        c.gameMode = mode;
        c.gameLevel = level;
        c.venue = Venues::byId(venue);
        c.player = std::make_shared<engine::PlayerConfig>();
        c.player->female = female;
        c.opponent = std::make_shared<engine::PlayerConfig>();
        for (auto* p : {c.player.get(), c.opponent.get()}) {
            p->kitColour = 0x112233;
            p->hatColour = 0x445566;
            p->kitSecondaryColour = 0x778899;
        }
        // Differs from the 1 that configureMatch is expected to leave, which proves the value gets
        // overwritten.
        c.userControlMethod = 3;
        return c;
    }
    static std::string message(const engine::MatchConfig& c) {
        auto card = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c.forfeitScorecard);
        auto field = std::dynamic_pointer_cast<platform::TextField>(card->getChildByName("message"));
        return field ? field->text() : std::string("?");
    }
    // Gives 1 for a visible warning, 0 for a hidden one and -1 when the card has no such child, so
    // a missing warning is not mistaken for a hidden one.
    static int warning(const engine::MatchConfig& c) {
        auto card = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c.forfeitScorecard);
        auto w = card->getChildByName("warning");
        return w ? (w->visible() ? 1 : 0) : -1;
    }

    KeyStrings strings;
    // Members are destroyed in reverse order, so the configurator goes before the stores whose raw
    // pointers it was given, and the settings go last.
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ConfigStore> config;
    std::unique_ptr<DailyStore> daily;
    std::unique_ptr<QuickStore> quick;
    std::unique_ptr<MatchConfigurator> configurator;
};

// A championship needs both a slam mode and the right level: au2014 at level 4 is one, while
// us2012 at level 3 and club at level 4 are not. Both slam modes share one logo and one message.
TEST_F(MatchConfiguratorTest, ConfigureMatchTable) {
    struct Case {
        const char* mode;
        int level;
        bool championship;
        const char* logo;
        const char* message;
        int warning;  // -1: the card has none
    } cases[] = {
        {"daily", 1, false, "daily", "<dailyChallengeForfeitMessage>", 1},
        {"quick", 1, false, "quick", "<friendsChallengeForfeitMessage>", -1},
        {"au2014", 4, true, "slams", "<slamForfeitMessage>", 0},
        {"us2012", 3, false, "slams", "<slamForfeitMessage>", 0},
        {"club", 4, false, "club", "<scorecardForfeitMessage>", 0},
        {"tutorial", 1, false, "tutorial", "<scorecardForfeitMessage>", 0},
        {"worldDom", 4, false, "worldDom", "<scorecardForfeitMessage>", 0},
    };
    settings->store(Id::soundVolume, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto m = make(c.mode, c.level, "park", false);
        configurator->configureMatch(m);
        EXPECT_EQ(m.isChampionship, c.championship);
        EXPECT_EQ(m.gameModeLogoName, c.logo);
        EXPECT_EQ(message(m), c.message);
        EXPECT_EQ(warning(m), c.warning);
        EXPECT_EQ(m.userControlMethod, 1);
        EXPECT_EQ(m.initialVolume, 0);
        // Holding the first card keeps it alive, so the second cannot be allocated at the same
        // address and the pointer comparison is meaningful.
        auto first = m.forfeitScorecard;
        configurator->configureMatch(m);  // twice is once, with a new card
        EXPECT_NE(m.forfeitScorecard, first);
        EXPECT_EQ(m.gameModeLogoName, c.logo);
    }
}

TEST_F(MatchConfiguratorTest, WhiteKitAtTheGrassChampionshipOnly) {
    auto male = make("club", 1, "wimbledon", false);
    configurator->configureMatch(male);
    for (auto* p : {male.player.get(), male.opponent.get()}) {
        EXPECT_EQ(p->kitColour, 0xFFFFFFu);
        EXPECT_EQ(p->hatColour, 0xFFFFFFu);
        EXPECT_EQ(p->kitSecondaryColour, 0xFFFFFFu);
    }
    // Only the player's flag differs from the male case, yet the opponent's secondary colour now
    // survives as well. The player's flag therefore decides it for both sides, while the main kit
    // colour still turns white.
    auto female = make("club", 1, "wimbledon", true);
    configurator->configureMatch(female);
    EXPECT_EQ(female.opponent->kitColour, 0xFFFFFFu);
    EXPECT_EQ(female.player->kitSecondaryColour, 0x778899u);
    EXPECT_EQ(female.opponent->kitSecondaryColour, 0x778899u);
    auto elsewhere = make("club", 1, "rolandGarros", false);
    configurator->configureMatch(elsewhere);
    EXPECT_EQ(elsewhere.player->kitColour, 0x112233u);
    EXPECT_EQ(elsewhere.opponent->hatColour, 0x445566u);
}

// The settings persist from one case to the next, so the case with nothing stored must come first.
// An id without a row in racquets, such as "nothing", falls back to the standard one. The opponent
// stays on the standard racquet even when the player has the cheetah.
TEST_F(MatchConfiguratorTest, RacquetsFromTheSettingWithTheStandardAsFallback) {
    struct Case {
        std::optional<std::string> setting;
        const char* player;
    } cases[] = {
        {std::nullopt, "standard"}, {"", "standard"}, {"nothing", "standard"}, {"cheetah", "cheetah"}};
    for (const auto& c : cases) {
        if (c.setting) settings->storeString(Id::currentRacquet, *c.setting);
        auto m = make("club", 1, "park", false);
        configurator->configureMatch(m);
        ASSERT_TRUE(m.playerRacquet());
        EXPECT_EQ(m.playerRacquet()->id, c.player);
        ASSERT_TRUE(m.opponentRacquet);
        EXPECT_EQ(m.opponentRacquet->id, "standard");
    }
}

TEST_F(MatchConfiguratorTest, FriendChallengeThereAndBack) {
    QuickChallenge challenge;
    // Deliberately not the venue of the match stored below, which is "park". The rebuilt match
    // must come back with parkGrass, taken from the challenge.
    challenge.venue = "parkGrass";
    challenge.opponent = std::make_shared<engine::PlayerConfig>();
    challenge.opponent->id = "cpu";
    challenge.opponent->fullName = "Cee Pee";
    challenge.you = std::make_shared<QuickChallengePlayer>();
    challenge.friend_ = std::make_shared<QuickChallengePlayer>();
    // Must run before storeChallenge, since it creates the row and the id that the later lookup
    // uses.
    quick->storeNewChallenge(challenge);

    auto m = make("quick", 1, "park", true);
    m.player->id = "me";
    m.player->fullName = "Mee";
    m.player->hairStyle = "bob";
    // The flag is true here, false on the character kept in the challenge, and true again on the
    // rebuilt player, so rebuilding has to set it itself.
    m.player->userControlled = true;
    auto racquet = std::make_shared<engine::Racquet>();
    racquet->highlightColour = 0xABCDEF;
    racquet->lowlightColour = 0x123456;
    m.setPlayerRacquet(racquet);
    configurator->storeChallenge(m, challenge);
    EXPECT_FALSE(challenge.you->character->userControlled);

    auto stored = quick->retrieveChallenge(challenge.id);
    ASSERT_TRUE(stored);
    auto rebuilt = configurator->getMatchConfigFromQuickChallengeData(*stored);
    // The match id is the challenge's local id written as text.
    EXPECT_EQ(rebuilt->id, std::to_string(challenge.id));
    EXPECT_EQ(rebuilt->gameMode, "quick");
    EXPECT_EQ(rebuilt->gameLevel, 1);
    EXPECT_EQ(rebuilt->numberOfSets(), 1);
    ASSERT_TRUE(rebuilt->venue);
    EXPECT_EQ(rebuilt->venue->id, "parkGrass");
    EXPECT_EQ(rebuilt->player->fullName, "Mee");
    EXPECT_EQ(rebuilt->player->hairStyle, "bob");
    EXPECT_TRUE(rebuilt->player->female);
    EXPECT_TRUE(rebuilt->player->userControlled);
    EXPECT_EQ(rebuilt->playerRacquet()->highlightColour, 0xABCDEFu);
    EXPECT_EQ(rebuilt->playerRacquet()->lowlightColour, 0x123456u);
    // The racquet above was given colours only; this checks the reach the rebuilt one ends up
    // with.
    EXPECT_EQ(rebuilt->playerRacquet()->optimalReach, 1);
    EXPECT_EQ(rebuilt->opponent->fullName, "Cee Pee");
    EXPECT_FALSE(rebuilt->opponent->userControlled);
    // Rebuilding alone assigns the opponent no racquet, whereas the earlier tests get one from
    // configureMatch.
    EXPECT_EQ(rebuilt->opponentRacquet, nullptr);
    EXPECT_FALSE(rebuilt->finishSystem);
}

}  // namespace
}  // namespace lobwick::data::test
