/*
 * Builds small SQLite files in a package folder and runs the strings, players and configuration
 * stores against them. The source file has to be written before its store is constructed, because
 * a missing source is reported from the store's initialisation. The stores then work with live
 * copies in the test's own folder and may stamp the shared settings. Absent rows come back as
 * null, an empty optional, NaN or an empty string without a report, while a missing or unreadable
 * file gives the same answers and does add reports.
 */
#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/ConfigStore.h"
#include "data/db/ConfigStoreEncrypted.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/db/StringsStoreSqlite.h"
#include "data/io/ConfigCipher.h"

#include <cmath>

namespace lobwick::data::test {
namespace {

namespace fs = std::filesystem;

// Keeps two places apart: package holds the shipped source databases, and dir above it receives
// the live copies, such as en.db.
class ContentStoresTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        package = dir / "package";
        fs::create_directories(package);
        // The stores take this as a raw pointer. They are locals of the test bodies, so they are
        // gone before the fixture releases it.
        settings = std::make_unique<SettingsStore>();
    }
    // Compares the title exactly and ignores the message, so a test can expect a failure without
    // fixing its wording.
    bool reported(const std::string& title) const {
        for (const auto& [t, m] : reports())
            if (t == title) return true;
        return false;
    }
    fs::path package;
    std::unique_ptr<SettingsStore> settings;
};

// Preferences are tried in order with the region dropped and the case ignored, and English is the
// fallback. With de-DE, es-ES the first has no match, so es wins. A lone "e" gives en, which shows
// that a partial code is not matched.
TEST(StringsLanguageTest, ChoosesTheFirstAvailableLanguage) {
    using L = std::vector<std::string>;
    const std::pair<L, std::string> cases[] = {
        {{"fr-CA"}, "fr"},          {{"de-DE", "es-ES"}, "es"},
        {{"pt-BR"}, "en"},          {{"de-DE"}, "en"},
        {{"it-IT", "es-MX"}, "es"}, {{}, "en"},
        {{"FR_fr"}, "fr"},          {{"e"}, "en"},
        {{"es_ES.UTF-8"}, "es"},
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(StringsStoreSqlite::chooseLanguage(list), expected) << (list.empty() ? "(empty)" : list[0]);
}

// The lambda captures device by reference, so assigning a new list changes what the store sees at
// the next checkLanguage call.
TEST_F(ContentStoresTest, StringsFollowTheDeviceLanguageEachWithItsOwnFileAndStamp) {
    makeDb(package / "en" / "strings.db", stringsSql("INSERT INTO strings VALUES ('hello', 'Hello');"));
    makeDb(package / "fr" / "strings.db", stringsSql("INSERT INTO strings VALUES ('hello', 'Bonjour');"));
    std::vector<std::string> device{"en-US"};
    StringsStoreSqlite store(
        settings.get(), [&] { return device; }, package);
    // The static get reaches the store just built with no further registration, so constructing it
    // is enough to make it the current one.
    EXPECT_EQ(engine::StringsStore::get("hello"), "Hello");
    EXPECT_EQ(store.retrieve("no such id"), "");
    EXPECT_EQ(settings->retrieve("languageDownloadeden"), 1566565797);
    // The French file is in the package too, but it gets no stamp until its language is chosen.
    EXPECT_TRUE(std::isnan(settings->retrieve("languageDownloadedfr")));

    // A value different from the one the store writes makes a second write visible: had the return
    // to English stamped again, the last check would read 1566565797.
    settings->store("languageDownloadeden", 1566600000);
    device = {"fr-FR"};
    store.checkLanguage();
    EXPECT_EQ(store.currentLanguage(), "fr");
    EXPECT_EQ(store.retrieve("hello"), "Bonjour");
    EXPECT_EQ(settings->retrieve("languageDownloadedfr"), 1566565797);
    device = {"en-GB"};
    store.checkLanguage();
    EXPECT_EQ(store.retrieve("hello"), "Hello");
    // The English file was already live, so its stamp stays.
    EXPECT_EQ(settings->retrieve("languageDownloadeden"), 1566600000);
    // Switching languages leaves the earlier live copy in place, so both files exist at the end.
    EXPECT_TRUE(fs::exists(dir / "en.db"));
    EXPECT_TRUE(fs::exists(dir / "fr.db"));
    EXPECT_TRUE(reports().empty());
}

TEST_F(ContentStoresTest, StringsWithoutAnyFileAnswerEmptyAndReport) {
    StringsStoreSqlite store(
        settings.get(), [] { return std::vector<std::string>{"es"}; }, package);
    EXPECT_EQ(store.retrieve("hello"), "");
    ASSERT_FALSE(reports().empty());
    // The initialisation report comes before the one for the failed lookup, hence index 0.
    EXPECT_EQ(reports()[0], (std::pair<std::string, std::string>{"StringStoreSqlite.init",
                                                                 "Language source file not found"}));
    EXPECT_TRUE(reported("StringsStoreSqlite.retrieve"));
    // No stamp is written when there was nothing to copy.
    EXPECT_TRUE(std::isnan(settings->retrieve("languageDownloadedes")));
}

// The rows are out of order on purpose: club2 precedes club1 and seed 2 precedes seed 1, so the
// order tests can't pass by insertion order alone. 'ghost' has no players row and serves as the
// dangling reference. Inserts without a column list depend on the column order in playersSql.
const char* kPlayers =
    "INSERT INTO players (id, shortName, fullName, female, leftHanded, runSpeed, accuracy, hairStyle, "
    "kitColour)"
    " VALUES ('you', 'You', 'Your Self', 0, 1, 1.5, 7, 'short', 16711680),"
    "        ('a', 'Ava', 'Ava Quill', 1, 0, 1.1, 3, 'bun', 255),"
    "        ('b', 'Bo', 'Bo Fenn', 0, 0, 1.2, 4, 'spiky', 65280);"
    "INSERT INTO matches VALUES ('club2', 'club', 2, 'park', 'you', 'b', 1, 3, 1),"
    "                           ('club1', 'club', 1, 'training', 'you', 'a', 1, 2, 0),"
    "                           ('club3', 'club', 3, 'nowhere', 'you', 'ghost', 1, 4, 0),"
    "                           ('wd1', 'worldDom', 1, 'wimbledon', 'ghost', 'a', 1, 6, 0);"
    "INSERT INTO slams VALUES ('au2019', 'b', 2, 'male'), ('au2019', 'a', 1, 'female'),"
    "                         ('au2019', 'b', 1, 'male'), ('au2019', 'a', 2, 'female');"
    "INSERT INTO friends VALUES ('b', 'opponents', 3), ('a', 'opponents', 1), ('a', 'female', 0),"
    "                           ('ghost', 'female', 0);";

TEST_F(ContentStoresTest, PlayersStoreAnswersRecordsAndNullForNothing) {
    makeDb(package / "players.db", playersSql(kPlayers));
    PlayersStore store(settings.get(), package);

    auto you = store.retrievePlayer("you");
    ASSERT_TRUE(you);
    EXPECT_EQ(you->fullName, "Your Self");
    EXPECT_TRUE(you->leftHanded);
    EXPECT_EQ(you->runSpeed, 1.5);
    EXPECT_EQ(you->accuracy, 7);
    // 16711680 in the row is 0xFF0000.
    EXPECT_EQ(you->kitColour, 0xFF0000u);
    // A character fetched by itself is not user controlled; the flag is set when it is the player
    // of a match, as checked for club2 below.
    EXPECT_FALSE(you->userControlled);
    EXPECT_TRUE(std::isnan(you->serveSpeed));  // NULL column
    EXPECT_EQ(store.retrievePlayer("nobody"), nullptr);
    EXPECT_EQ(store.retrieveMatch("nomatch"), nullptr);
    EXPECT_FALSE(store.retrieveMode("daily"));
    EXPECT_FALSE(store.retrieveSlam("fr2012"));
    EXPECT_FALSE(store.retrieveFriendsChallengePlayers("male"));
    // Five lookups that found nothing have run by now, so an absent row is not an error. This
    // check has to stay ahead of the wd1 lookup, which does report.
    EXPECT_TRUE(reports().empty());

    auto m = store.retrieveMatch("club2");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->gameMode, "club");
    EXPECT_EQ(m->gameLevel, 2);
    ASSERT_TRUE(m->venue);
    EXPECT_EQ(m->venue->id, "park");
    EXPECT_TRUE(m->player->userControlled);
    EXPECT_EQ(m->opponent->id, "b");
    // The club2 row ends in 1, 3, 1: one set, three games, and the early finish switched on.
    EXPECT_EQ(m->numberOfSets(), 1);
    EXPECT_EQ(m->numberOfGames(), 3);
    EXPECT_TRUE(m->endSetWhenWinMoreThanHalfGames);

    // Unknown venue and missing opponent: the match stays, without them.
    auto odd = store.retrieveMatch("club3");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->venue, nullptr);
    EXPECT_EQ(odd->opponent, nullptr);

    auto club = store.retrieveMode("club");
    ASSERT_TRUE(club);
    std::vector<std::string> ids;
    for (const auto& c : *club)
        ids.push_back(c->id);
    // Inserted as 2, 1, 3 and returned by rising level; club3 stays in the list despite its
    // missing opponent.
    EXPECT_EQ(ids, (std::vector<std::string>{"club1", "club2", "club3"}));

    // A fixed match whose own character is missing fails, and so does its whole mode.
    EXPECT_EQ(store.retrieveMatch("wd1"), nullptr);
    EXPECT_TRUE(reported("PlayersStore.retrieveMatch"));
    EXPECT_FALSE(store.retrieveMode("worldDom"));
    EXPECT_TRUE(reported("PlayersStore.retrieveMode"));
}

TEST_F(ContentStoresTest, SlamSeedsAndFriendPacksComeInTheirOrder) {
    makeDb(package / "players.db", playersSql(kPlayers));
    PlayersStore store(settings.get(), package);
    auto slam = store.retrieveSlam("au2019");
    ASSERT_TRUE(slam);
    std::vector<std::string> order;
    for (const auto& s : *slam)
        order.push_back(std::to_string(s.seed) + s.gender + s.playerId + (s.player ? "" : "?"));
    // Sorted by seed first and gender second, so both first seeds come before either second seed.
    // A "?" at the end of an entry would mark a seed whose character was not found.
    EXPECT_EQ(order, (std::vector<std::string>{"1femalea", "1maleb", "2femalea", "2maleb"}));
    auto men = store.retrieveSlamGender("au2019", "male");
    ASSERT_TRUE(men);
    ASSERT_EQ(men->size(), 2u);
    EXPECT_EQ((*men)[0].seed, 1);
    EXPECT_EQ((*men)[1].seed, 2);

    auto opponents = store.retrieveFriendsChallengeOpponents();
    ASSERT_TRUE(opponents);
    ASSERT_EQ(opponents->size(), 2u);
    // Opponents keep the order of their rows: b with difficulty 3 comes before a with difficulty
    // 1.
    EXPECT_EQ((*opponents)[0].player->id, "b");
    EXPECT_EQ((*opponents)[0].difficulty, 3);
    EXPECT_EQ((*opponents)[1].player->id, "a");
    auto women = store.retrieveFriendsChallengePlayers("female");
    ASSERT_TRUE(women);
    // The ghost row still takes up a place, so callers must check the entries for null.
    ASSERT_EQ(women->size(), 2u);
    EXPECT_EQ((*women)[0]->id, "a");
    EXPECT_EQ((*women)[1], nullptr);  // a pack entry without its character
}

TEST_F(ContentStoresTest, PlayersStoreWithoutAFileReportsEachQuery) {
    PlayersStore store(settings.get(), package);
    // Using at(0) turns an empty report list into an exception, which the test framework records
    // as a failure, instead of an out-of-range read.
    EXPECT_EQ(reports().at(0),
              (std::pair<std::string, std::string>{"PlayerStore.init", "Players source file not found"}));
    EXPECT_EQ(store.retrievePlayer("you"), nullptr);
    EXPECT_FALSE(store.retrieveSlamGender("au2019", "male"));
    // Unlike an absent row, a missing file makes the query report under its own name, although the
    // answer is null in both cases.
    EXPECT_TRUE(reported("PlayersStore.retrievePlayer"));
    EXPECT_TRUE(reported("PlayersStore.retrieveSlamGender"));
}

// Racquet levels are inserted as 3, 1, 2 to exercise the sorting, and 'plain' has empty texts to
// exercise the skipped lookup.
const char* kConfig =
    "INSERT INTO config VALUES ('configVersion', 3), ('isInterstitialDisabled', 0), ('ratingMaxTimesToAsk', "
    "2);"
    "INSERT INTO racquets (id, name, description, highlightColour, powerFactor, displayPower, level) VALUES"
    " ('cheetah', 'racquetCheetah', 'racquetCheetahDescription', 255, 1.2, 6, 3),"
    " ('standard', 'racquetStandard', '', 16711680, 1, 4, 1),"
    " ('plain', '', '', 0, 1, 1, 2);";

// The brackets tell a looked-up text from a raw id. An empty id would come back as "<>", so an
// empty localised text shows that no lookup was used.
class FixedStrings : public engine::StringsStore {
  public:
    std::string retrieve(const std::string& id) override { return "<" + id + ">"; }
};

TEST_F(ContentStoresTest, ConfigValuesAndRacquets) {
    makeDb(package / "config.db", configSql(kConfig));
    // This is never passed to the config store, which finds it through the engine's current
    // strings store, so it must be alive while racquets are read.
    FixedStrings strings;
    ConfigStore store(settings.get(), package);
    EXPECT_EQ(store.retrieve(Id::configVersion), 3);
    EXPECT_EQ(store.retrieve(Id::ratingMaxTimesToAsk), 2);
    // kConfig has no row for this key. NaN is unequal to everything, which lets callers compare
    // flags with 1 without a separate test for absence.
    const double missing = store.retrieve(Id::isMulliganDisabled);
    EXPECT_TRUE(std::isnan(missing));
    EXPECT_FALSE(missing == 1);  // a missing flag is off
    EXPECT_TRUE(missing != 1);   // and "not disabled" holds

    auto all = store.retrieveAllRacquets();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->id, "standard");
    EXPECT_EQ(all[1]->id, "plain");
    EXPECT_EQ(all[2]->id, "cheetah");
    EXPECT_EQ(all[0]->nameLocalised, "<racquetStandard>");
    EXPECT_EQ(all[0]->descriptionLocalised, "");
    EXPECT_EQ(all[1]->nameLocalised, "");
    EXPECT_EQ(all[2]->descriptionLocalised, "<racquetCheetahDescription>");
    EXPECT_EQ(all[2]->powerFactor, 1.2);
    EXPECT_EQ(all[2]->highlightColour, 255u);
    EXPECT_EQ(all[2]->maximumReach, 3);  // NULL column keeps the record's own value
    auto one = store.retrieveRacquet("cheetah");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->level, 3);
    EXPECT_EQ(store.retrieveRacquet("nope"), nullptr);
    EXPECT_TRUE(reports().empty());
}

TEST_F(ContentStoresTest, ConfigWithoutRowsOrFile) {
    // A valid file with empty tables is a normal state and gives an empty list with no report.
    makeDb(package / "config.db", configSql(""));
    {
        // The inner scope destroys this store before the files below are removed.
        ConfigStore store(settings.get(), package);
        EXPECT_TRUE(store.retrieveAllRacquets().empty());
        EXPECT_TRUE(reports().empty());
    }
    // The live copy and its package source both go, so the next store has neither to open.
    fs::remove(dir / "config.db");
    fs::remove(package / "config.db");
    ConfigStore none(settings.get(), package);
    EXPECT_TRUE(std::isnan(none.retrieve(Id::configVersion)));
    EXPECT_TRUE(none.retrieveAllRacquets().empty());
    EXPECT_EQ(none.retrieveRacquet("standard"), nullptr);
    // Nothing was reported up to the removal, so the first entry belongs to the second store.
    EXPECT_EQ(reports().at(0), (std::pair<std::string, std::string>{"ConfigStore.init !exists",
                                                                    "Config source file not found"}));
    EXPECT_TRUE(reported("ConfigStore.primeCache"));
    EXPECT_TRUE(reported("ConfigStore.retrieveAllRacquets"));
    EXPECT_TRUE(reported("ConfigStore.retrieveRacquet"));
}

TEST_F(ContentStoresTest, EncryptedConfigOpensOnlyWithItsKey) {
    // The key is the first 16 bytes of SHA-1 of the pass phrase.
    const auto abc = configCipher::encryptionKey("abc");
    const std::uint8_t expected[16] = {0xa9, 0x99, 0x3e, 0x36, 0x47, 0x06, 0x81, 0x6a,
                                       0xba, 0x3e, 0x25, 0x71, 0x78, 0x50, 0xc2, 0x6c};
    // The length of abc sets how many bytes are compared.
    EXPECT_TRUE(std::equal(abc.begin(), abc.end(), expected));

    Database image = Database::memory();
    image.exec("PRAGMA page_size = 1024;" + configSql(kConfig));
    // The test seals with a derived key while the store below is given the phrase, so both sides
    // must derive the same key.
    writeBytes(package / "config.enc.db",
               configCipher::seal(image.image(), configCipher::encryptionKey("Right0PassPhrase")));
    {
        ConfigStoreEncrypted store(settings.get(), package, "Right0PassPhrase");
        EXPECT_EQ(store.retrieve(Id::configVersion), 3);
        EXPECT_EQ(store.retrieveAllRacquets().size(), 3u);
        EXPECT_TRUE(reports().empty());
    }
    ConfigStoreEncrypted wrong(settings.get(), package, "Wrong0PassPhrase");
    // A wrong phrase doesn't throw: the value reads as NaN and the failure shows up as a report.
    EXPECT_TRUE(std::isnan(wrong.retrieve(Id::configVersion)));
    EXPECT_TRUE(reported("ConfigStore.primeCache"));
    for (const auto& [t, m] : reports()) {
        // Both phrases end in PassPhrase, so this one search catches either of them leaking into a
        // message.
        EXPECT_EQ(m.find("PassPhrase"), std::string::npos) << m;
    }
}

}  // namespace
}  // namespace lobwick::data::test
