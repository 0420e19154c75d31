/*
 * Checks the content that ships in the package: the texts of three languages, the players with
 * their ladders and slam draws, and the configuration in its plain and encrypted forms. The data
 * is read through the stores themselves, so a row that a store cannot turn into an object fails
 * here as well. For the texts, ids come from a scan of the sources, from a list of menu titles and
 * from running a match world and its statistics cards. A recording store notes each id asked for
 * and each that came back empty.
 */
#include "data/DataTest.h"
#include "data/config/AppConfig.h"
#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/MenuNames.h"
#include "data/config/Venues.h"
#include "data/db/ConfigStore.h"
#include "data/db/ConfigStoreEncrypted.h"
#include "data/db/PlayersStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "engine/Tennis.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/ScorecardDisplay1.h"
#include "engine/components/match/ScorecardDisplay3.h"
#include "engine/components/match/ScorecardDisplay5.h"
#include "engine/display/BitmapButton.h"
#include "engine/utils/ScreenSize.h"
#include "engine/utils/exampleMatchConfig.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace lobwick::data::test {
namespace {

namespace fs = std::filesystem;

// The shipped databases as the build wrote them into the package directory.
class ShippedContentTest : public DataTest {};

// Records every id asked for and every one that has no text.
class RecordingStrings : public StringsStoreSqlite {
  public:
    // The language is given outright, so the result does not depend on the machine. Constructing
    // the object is also what puts it behind engine::StringsStore::get; the tests pass it to
    // nobody, so it has to stay alive while lookups are made.
    explicit RecordingStrings(const std::string& language)
        : StringsStoreSqlite(nullptr, [language] { return std::vector<std::string>{language}; }) {}
    // Passes the text on unchanged. An empty text counts as missing, whether the row is absent or
    // blank.
    std::string retrieve(const std::string& id) override {
        std::string text = StringsStoreSqlite::retrieve(id);
        asked.insert(id);
        if (text.empty()) missing.insert(id);
        return text;
    }
    std::set<std::string> asked, missing;
};

// Text ids the program's code looks up by name.
std::set<std::string> idsLookedUpInSources() {
    // Two levels up from the fixtures directory, then into src: /repo/tests/fixtures leads to
    // /repo/src. The path must not end in a slash, since parent_path would then spend one step on
    // removing it.
    const fs::path src = fs::path(LOBWICK_TEST_FIXTURES).parent_path().parent_path() / "src";
    // Finds ids written as literals, either as the argument of StringsStore::get or as the second
    // argument of buttonOf. Ids put together at run time, and calls broken across lines before the
    // literal, do not match.
    const std::regex call(
        R"re(StringsStore::get\("([A-Za-z0-9_]+)"\)|buttonOf\("[A-Za-z]+", "([A-Za-z0-9_]+)"\))re");
    std::set<std::string> ids;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        // Kept in a named string because the regex iterator and its matches point into it.
        const std::string text = ss.str();
        // One of the two groups has matched, depending on which alternative was found, so the id
        // is taken from whichever it is.
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            ids.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
    return ids;
}

// Ids that the source scan cannot see because they are constants or are built from parts.
std::vector<std::string> menuTitles() {
    std::vector<std::string> ids{std::string(MenuNames::friendChallenge),
                                 std::string(MenuNames::club),
                                 std::string(MenuNames::worldDom),
                                 std::string(MenuNames::slams),
                                 std::string(MenuNames::dailyChallenge),
                                 std::string(MenuNames::quillmoor),
                                 std::string(MenuNames::promo)};
    // Four countries by six years give 24 ids, such as menuSlamAus2012. Each combination must have
    // a text.
    for (const char* country : {"Aus", "Fra", "Eng", "Usa"})
        for (int year : {2012, 2013, 2014, 2015, 2017, 2019})
            ids.push_back(std::string("menuSlam") + country + std::to_string(year));
    return ids;
}

TEST_F(ShippedContentTest, EveryLanguageHoldsTheSameIdsWithTexts) {
    std::map<std::string, std::set<std::string>> idsByLanguage;
    for (const char* lang : {"en", "fr", "es"}) {
        const fs::path file = platform::paths::findPackageFile(std::string(lang) + "/strings.db");
        ASSERT_FALSE(file.empty()) << lang;
        Database db(file, OpenMode::ReadOnly);
        auto st = db.prepare("SELECT id, value FROM strings");
        while (st.step()) {
            idsByLanguage[lang].insert(*st.getText(0));
            EXPECT_FALSE(st.getText(1).value_or("").empty()) << lang << " " << *st.getText(0);
        }
    }
    // Without a minimum, three empty tables would pass the comparisons that follow.
    EXPECT_GT(idsByLanguage["en"].size(), 200u);
    EXPECT_EQ(idsByLanguage["fr"], idsByLanguage["en"]);
    EXPECT_EQ(idsByLanguage["es"], idsByLanguage["en"]);
}

TEST_F(ShippedContentTest, TheCodesLookupsAndTheMatchWorldsCardsFindTextsInEveryLanguage) {
    const auto sourceIds = idsLookedUpInSources();
    ASSERT_GT(sourceIds.size(), 10u) << "the source scan found the lookups";
    engine::ScreenSize::init(1334, 750, nullptr, 326);
    for (const char* lang : {"en", "fr", "es"}) {
        SCOPED_TRACE(lang);
        RecordingStrings strings(lang);
        for (const auto& id : sourceIds)
            engine::StringsStore::get(id);
        for (const auto& id : menuTitles())
            engine::StringsStore::get(id);

        // A match world on automatic play, a few frames of it, and the statistics cards.
        auto stage = std::make_shared<platform::Stage>(1334, 750, 326);
        // Each language builds its own stage, so the screen size has to be pointed at the new one
        // before a world is laid out on it.
        engine::ScreenSize::init(1334, 750, stage.get(), 326);
        auto root = std::make_shared<platform::Sprite>();
        stage->addChild(root);
        auto world = std::make_shared<engine::Tennis>(root);
        world->initialise(engine::exampleMatchConfig(Venues::byId("park")), false, true);
        ASSERT_TRUE(world->initialised());
        // The argument is a time that rises from 1/60 to 10/60 of a second, not the length of a
        // step.
        for (int i = 1; i <= 10; ++i)
            world->gameTick().frame(i / 60.0);
        // Belongs to the world, so the cards have to be filled before the world is disposed of.
        auto* participants = world->gameEngine().getEntityByName("match")->get<engine::Participants>();
        ASSERT_TRUE(participants);
        std::vector<std::shared_ptr<engine::ScorecardDisplay>> cards{
            std::make_shared<engine::ScorecardDisplay1>(), std::make_shared<engine::ScorecardDisplay3>(),
            std::make_shared<engine::ScorecardDisplay5>()};
        for (auto& card : cards) {
            card->setScore(*participants, "club");
            // The buttons are created by hand so that their labels are looked up too.
            card->createReplayBtn();
            card->createContinueBtn();
        }
        world->dispose();

        // The message is evaluated only on failure, when the set has at least one entry to show.
        EXPECT_TRUE(strings.missing.empty()) << *strings.missing.begin();
        // Shows that lookups really reached the recording store; otherwise an empty missing set
        // would prove nothing.
        EXPECT_TRUE(strings.asked.count("scorecardTap"));
        EXPECT_TRUE(strings.asked.count("scorecardForfeitConfirm"));
        EXPECT_TRUE(reports().empty()) << reports().front().first;
    }
}

TEST_F(ShippedContentTest, PlayersHoldEveryModeAndEverySlamDraw) {
    PlayersStore players(nullptr);
    ConfigStore config(nullptr);
    ASSERT_TRUE(players.retrieveMatch("tutorial"));
    auto tutorial = players.retrieveMode("tutorial");
    ASSERT_TRUE(tutorial);
    // The players and the configuration are separate databases, and the level at which the
    // tutorial ends has to agree between them.
    EXPECT_EQ(static_cast<double>(tutorial->back()->gameLevel), config.retrieve(Id::tutorialFinalMatchLevel));
    auto club = players.retrieveMode("club");
    ASSERT_TRUE(club);
    EXPECT_EQ(club->size() % 2, 0u);
    // A level above the number of club matches could never be reached, and the next mode would
    // stay locked.
    EXPECT_LE(config.retrieve(Id::casualSetLevelToUnlockWorldDom), static_cast<double>(club->size()));
    auto worldDom = players.retrieveMode("worldDom");
    ASSERT_TRUE(worldDom);
    EXPECT_EQ(worldDom->size(), 32u);
    EXPECT_TRUE(players.retrieveMatch("worldDom31"));
    EXPECT_TRUE(players.retrieveMatch("worldDom32"));
    EXPECT_LE(config.retrieve(Id::worldDomLevelToUnlockSlams), 32.0);

    for (const auto* ladder : {&*tutorial, &*club, &*worldDom}) {
        for (std::size_t i = 0; i < ladder->size(); ++i) {
            const auto& m = *(*ladder)[i];
            SCOPED_TRACE(m.id);
            // Levels count from 1 in ladder order, so index 0 is level 1 and index 31 is level 32.
            EXPECT_EQ(m.gameLevel, static_cast<int>(i) + 1);
            ASSERT_TRUE(m.venue);
            ASSERT_TRUE(m.opponent);
            EXPECT_TRUE(m.player->userControlled);
            // One NaN among the addends makes the whole sum NaN, so a single check covers all nine
            // numbers.
            EXPECT_FALSE(std::isnan(m.opponent->runSpeed + m.opponent->serveSpeed + m.opponent->smashSpeed +
                                    m.opponent->forehandSpeed + m.opponent->backhandSpeed +
                                    m.opponent->followThroughTime + m.opponent->reactionTime +
                                    m.opponent->netApproachProbability + m.opponent->shotPlacement));
            EXPECT_FALSE(m.opponent->hairStyle.empty());
            if (i > 0) {
                // Accuracy may stay level from one opponent to the next but must not fall. The
                // first opponent has nobody to be compared with.
                EXPECT_GE(m.opponent->accuracy, (*ladder)[i - 1]->opponent->accuracy);
            }
        }
        // The ladders end clearly harder than they start.
        if (ladder->size() > 2) {
            const auto& first = *ladder->front()->opponent;
            const auto& last = *ladder->back()->opponent;
            EXPECT_GT(last.accuracy + last.timingAccuracy, first.accuracy + first.timingAccuracy + 3);
        }
    }
    EXPECT_GT(worldDom->back()->opponent->reactionTime, 0);
    // A shorter reaction time means a harder opponent: the last of worldDom must be quicker than
    // the first of the club, but still above zero.
    EXPECT_LT(worldDom->back()->opponent->reactionTime, club->front()->opponent->reactionTime);

    for (const auto& slam : GameModes::slams) {
        for (const char* gender : {"male", "female"}) {
            SCOPED_TRACE(std::string(slam) + " " + gender);
            auto seeds = players.retrieveSlamGender(std::string(slam), gender);
            ASSERT_TRUE(seeds);
            // Stops here on a wrong size, because the loop below indexes up to 15.
            ASSERT_EQ(seeds->size(), 16u);
            for (int i = 0; i < 16; ++i) {
                EXPECT_EQ((*seeds)[static_cast<std::size_t>(i)].seed, i + 1);
                ASSERT_TRUE((*seeds)[static_cast<std::size_t>(i)].player);
                EXPECT_EQ((*seeds)[static_cast<std::size_t>(i)].player->female,
                          std::string(gender) == "female");
            }
        }
    }
    ASSERT_TRUE(players.retrieveFriendsChallengeOpponents());
    for (const char* gender : {"male", "female"}) {
        auto pack = players.retrieveFriendsChallengePlayers(gender);
        ASSERT_TRUE(pack);
        for (const auto& p : *pack)
            ASSERT_TRUE(p);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(ShippedContentTest, ConfigurationHoldsEveryKeyAndTheRacquetsInBothForms) {
    ConfigStore plain(nullptr);
    ConfigStoreEncrypted encrypted(nullptr);
    for (auto key :
         {Id::configVersion, Id::ratingDisabled, Id::ratingMaxTimesToAsk, Id::ratingMatchesInterval,
          Id::matchesToStartShowMenuBanner, Id::matchesToAlwaysShowMenuBanner,
          Id::matchesToStartShowMatchBanner, Id::matchesToAlwaysShowMatchBanner,
          Id::isInterstitialTriggerAtMatchEnd, Id::isInterstitialAllowedLate, Id::isInterstitialDisabled,
          Id::isMulliganDisabled, Id::isMulliganAllowedOnDailyChallenge, Id::casualSetLevelToUnlockWorldDom,
          Id::tutorialFinalMatchLevel, Id::worldDomLevelToUnlockSlams}) {
        // NaN would mean the key is missing from the plain form. The encrypted form needs no check
        // of its own, since NaN equals nothing.
        EXPECT_FALSE(std::isnan(plain.retrieve(key))) << key;
        EXPECT_EQ(encrypted.retrieve(key), plain.retrieve(key)) << key;
    }
    // Created before the racquets are read, so that the lookups for their names and descriptions
    // land in it.
    RecordingStrings strings("fr");
    auto racquets = plain.retrieveAllRacquets();
    ASSERT_EQ(racquets.size(), 8u);
    EXPECT_EQ(racquets.front()->id, Id::racquetStandard);
    EXPECT_EQ(racquets.back()->id, Id::racquetUltimaX900R);
    for (std::size_t i = 0; i < racquets.size(); ++i) {
        // Racquets come sorted by level without gaps, from 1 for the standard one to 8 for the
        // last.
        EXPECT_EQ(racquets[i]->level, static_cast<int>(i) + 1);
        EXPECT_FALSE(racquets[i]->nameLocalised.empty());
        EXPECT_FALSE(racquets[i]->descriptionLocalised.empty());
    }
    EXPECT_EQ(encrypted.retrieveAllRacquets().size(), 8u);
    EXPECT_TRUE(strings.missing.empty());
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace lobwick::data::test
