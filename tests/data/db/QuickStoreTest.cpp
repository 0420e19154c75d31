/*
 * Checks the store of friend challenges over a challenge's whole life: creation, play, upload,
 * merging with the server's copy, the hub list, the history and a change of user. Helper functions
 * build the records, and the fixture runs the store on the daily store's connection with a
 * settings store beside it. Tests drive the store through its calls and often read single columns
 * by SQL, because the records it returns leave the upload and hub flags unset. A row is known by a
 * local id, which storing writes into the record, and by a server id, which is absent until an
 * upload or a fetched copy brings one.
 */
#include "data/db/QuickStore.h"

#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/config/QuickChallengePlayerStatus.h"
#include "data/config/QuickChallengeStatus.h"
#include "data/db/DailyStore.h"
#include "data/db/Database.h"
#include "data/db/SettingsStore.h"
#include "nativeExtensions/facebook/Facebook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace lobwick::data;
using lobwick::engine::PlayerConfig;
using lobwick::nativeExtensions::Facebook;
using lobwick::nativeExtensions::FBFriend;

namespace {

using Status = QuickChallengeStatus;
using PlayerStatus = QuickChallengePlayerStatus;

constexpr std::int64_t kStart = 1566565797;  // whole seconds

// Gives nearly each field a value of its own, so a column that is skipped or swapped with a
// neighbour shows on reading back. Colours such as 0xff000000, which is 4278190080, would turn
// negative in a signed 32-bit value. twoHandedBackhand is left at its default.
std::shared_ptr<PlayerConfig> profile(const std::string& id) {
    auto p = std::make_shared<PlayerConfig>();
    p->id = id;
    p->shortName = id + " S";
    p->fullName = id + " Full";
    p->female = true;
    p->leftHanded = true;
    p->runSpeed = 21.5;
    p->serveSpeed = 88.25;
    p->smashSpeed = 70;
    p->forehandSpeed = 60.5;
    p->backhandSpeed = 55;
    p->followThroughTime = 0.35;
    p->reactionTime = 0.125;
    p->accuracy = -3;
    p->netApproachProbability = 0.4;
    p->shotPlacement = 0.75;
    p->timingAccuracy = 7;
    p->hairStyle = "bun";
    p->headGear = "cap";
    p->skinColour = 0xf1c27d;
    p->hairColour = 0xff000000;  // the top bit set
    p->hatColour = 0xffffffff;
    p->kitColour = 0x80000001;
    p->kitSecondaryColour = 0x123456;
    p->grunt = "grunt2";
    return p;
}

// Takes the side's own sets, games and points first, then those of the other side, so score(1, 6,
// 30, 0, 4, 22) is a 6-4 win. Both halves are filled, which the store demands before it writes a
// play.
std::shared_ptr<QuickChallengeScore> score(int sets, int games, int points, int oSets, int oGames,
                                           int oPoints) {
    auto s = std::make_shared<QuickChallengeScore>();
    s->player = std::make_shared<QuickChallengeSingleScore>(QuickChallengeSingleScore{sets, games, points});
    s->opponent =
        std::make_shared<QuickChallengeSingleScore>(QuickChallengeSingleScore{oSets, oGames, oPoints});
    return s;
}

// A new challenge from the user "me" to `friendId`, as the opponent picker builds it.
QuickChallenge issued(std::int64_t start = kStart, const std::string& friendId = "f1") {
    // The local and server ids stay 0 and neither side has a character or a score, as nothing has
    // been played yet.
    QuickChallenge c;
    c.status = std::string(Status::inProgress);
    c.startTime = Date::fromSeconds(static_cast<double>(start));
    c.venue = "wimbledon";
    c.numberOfSets = 1;
    c.difficulty = 3;
    c.opponent = profile("cpu");
    c.you = std::make_shared<QuickChallengePlayer>();
    c.you->id = "me";
    c.you->idType = "facebook";
    c.you->name = "Robin";
    c.you->imageUrl = "https://pics.test/me.png";
    c.you->status = std::string(PlayerStatus::challenging);
    c.friend_ = std::make_shared<QuickChallengePlayer>();
    c.friend_->id = friendId;
    c.friend_->idType = "facebook";
    c.friend_->name = "Friend " + friendId;
    c.friend_->imageUrl = "https://pics.test/" + friendId + ".png";
    c.friend_->status = std::string(PlayerStatus::challenged);
    return c;
}

// Fills in one side as if its match were over, with the score seen from that side: play(side,
// "hero", 6, 2) gives 1 set, 6 games and 24 points against 0, 2 and 8. Statuses are left alone, so
// the caller sets them where they matter.
void play(QuickChallengePlayer& side, const std::string& character, int games, int oGames) {
    side.character = profile(character);
    side.racquetHighlightColour = 0xfedcba98;
    side.racquetLowlightColour = 0x80000000;
    side.score = score(games > oGames ? 1 : 0, games, games * 4, games > oGames ? 0 : 1, oGames, oGames * 4);
}

// The server's copy of a challenge, as the service builds it from a fetched element.
QuickChallenge serverCopy(int serverId, std::string_view status = Status::inProgress) {
    // The copy has no local id, and no character on either side unless a test calls play. In a
    // merge that means the stored play is left as it is.
    QuickChallenge c = issued();
    c.serverId = serverId;
    c.status = std::string(status);
    return c;
}

void expectSameProfile(const PlayerConfig& a, const PlayerConfig& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.shortName, b.shortName);
    EXPECT_EQ(a.fullName, b.fullName);
    EXPECT_EQ(a.female, b.female);
    EXPECT_EQ(a.leftHanded, b.leftHanded);
    EXPECT_EQ(a.twoHandedBackhand, b.twoHandedBackhand);
    EXPECT_EQ(a.runSpeed, b.runSpeed);
    EXPECT_EQ(a.serveSpeed, b.serveSpeed);
    EXPECT_EQ(a.smashSpeed, b.smashSpeed);
    EXPECT_EQ(a.forehandSpeed, b.forehandSpeed);
    EXPECT_EQ(a.backhandSpeed, b.backhandSpeed);
    EXPECT_EQ(a.followThroughTime, b.followThroughTime);
    EXPECT_EQ(a.reactionTime, b.reactionTime);
    EXPECT_EQ(a.accuracy, b.accuracy);
    EXPECT_EQ(a.netApproachProbability, b.netApproachProbability);
    EXPECT_EQ(a.shotPlacement, b.shotPlacement);
    EXPECT_EQ(a.timingAccuracy, b.timingAccuracy);
    EXPECT_EQ(a.hairStyle, b.hairStyle);
    EXPECT_EQ(a.headGear, b.headGear);
    EXPECT_EQ(a.skinColour, b.skinColour);
    EXPECT_EQ(a.hairColour, b.hairColour);
    EXPECT_EQ(a.hatColour, b.hatColour);
    EXPECT_EQ(a.kitColour, b.kitColour);
    EXPECT_EQ(a.kitSecondaryColour, b.kitSecondaryColour);
    EXPECT_EQ(a.grunt, b.grunt);
}

std::vector<int> ids(const std::vector<std::shared_ptr<QuickChallenge>>& list) {
    std::vector<int> out;
    for (const auto& c : list)
        out.push_back(c->id);
    return out;
}

// The members are declared in order of need: the daily store takes the settings store, and the
// challenge store takes the daily connection and the settings. Keep that order, since members are
// destroyed in reverse.
class QuickStoreTest : public test::DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        // The store follows the user record from its construction: the wrapper is reset first.
        Facebook::reset();
        settings = std::make_unique<SettingsStore>();
        daily = std::make_unique<DailyStore>(settings.get());
        // Without a connection the set-up ends here, as db() dereferences it unchecked.
        ASSERT_TRUE(daily->connection);
        store = std::make_unique<QuickStore>(daily->connection, settings.get());
        // Creating the tables must log nothing, so that a report seen later comes from the test's
        // own steps.
        ASSERT_TRUE(reports().empty());
    }
    // The store goes first, while the connection and the settings it was given still exist.
    // Resetting the static wrapper keeps one test's login state from reaching the next.
    void TearDown() override {
        store.reset();
        Facebook::reset();
        DataTest::TearDown();
    }

    Database& db() { return *daily->connection; }
    // One column of one row, as SQLite holds it.
    std::optional<std::int64_t> number(int id, const std::string& column) {
        // The column name is pasted in because SQL can bind values but not names, and the alias v
        // lets it be read under one fixed name. A missing row and a NULL both give nullopt, so
        // this cannot tell them apart.
        auto st = db().prepare("SELECT " + column + " AS v FROM quick WHERE id = :id");
        st.bind(":id", id);
        if (!st.step() || st.isNull("v")) return std::nullopt;
        return st.getInt64("v");
    }
    std::optional<std::string> text(int id, const std::string& column) {
        auto st = db().prepare("SELECT " + column + " AS v FROM quick WHERE id = :id");
        st.bind(":id", id);
        if (!st.step()) return std::nullopt;
        return st.getText("v");
    }
    // The whole row as text, to see that nothing changed.
    std::string dump(int id) {
        auto st = db().prepare("SELECT * FROM quick WHERE id = :id");
        st.bind(":id", id);
        std::string out;
        if (!st.step()) return "<none>";
        for (int i = 0; i < st.columnCount(); ++i)
            out += st.columnName(i) + "=" + (st.isNull(i) ? "NULL" : *st.getText(i)) + ";";
        return out;
    }
    int store1(QuickChallenge c) {
        store->storeNewChallenge(c);
        return c.id;
    }
    // Gives each row as type:id, for example facebook:me. The type is the primary key, so there is
    // one current user for each kind of login.
    std::vector<std::string> users() {
        std::vector<std::string> out;
        auto st = db().prepare("SELECT type, id FROM users ORDER BY type");
        while (st.step())
            out.push_back(*st.getText("type") + ":" + st.getText("id").value_or("NULL"));
        return out;
    }
    std::vector<std::string> reportTitles() const {
        std::vector<std::string> out;
        for (const auto& [title, message] : reports())
            out.push_back(title);
        return out;
    }

    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<DailyStore> daily;
    std::unique_ptr<QuickStore> store;
};

// Compares names, declared types and order, so a column that is added, renamed or moved fails
// here. The profile columns repeat for the computer opponent and for the characters of both sides,
// and each side adds its racquet colours and score.
TEST_F(QuickStoreTest, TheTablesAndIndexesKeepTheirFileFormat) {
    const std::vector<std::pair<std::string, std::string>> quick = {
        {"id", "INTEGER"},
        {"serverId", "INTEGER"},
        {"syncRequired", "BOOLEAN"},
        {"showInMenu", "BOOLEAN"},
        {"status", "TEXT"},
        {"startTime", "INTEGER"},
        {"venue", "TEXT"},
        {"numberOfSets", "INTEGER"},
        {"difficulty", "INTEGER"},
        {"opponentId", "TEXT"},
        {"opponentShortName", "TEXT"},
        {"opponentFullName", "TEXT"},
        {"opponentFemale", "BOOLEAN"},
        {"opponentLeftHanded", "BOOLEAN"},
        {"opponentTwoHandedBackhand", "BOOLEAN"},
        {"opponentRunSpeed", "REAL"},
        {"opponentServeSpeed", "REAL"},
        {"opponentSmashSpeed", "REAL"},
        {"opponentForehandSpeed", "REAL"},
        {"opponentBackhandSpeed", "REAL"},
        {"opponentFollowThroughTime", "REAL"},
        {"opponentReactionTime", "REAL"},
        {"opponentAccuracy", "INTEGER"},
        {"opponentNetApproachProbability", "REAL"},
        {"opponentShotPlacement", "REAL"},
        {"opponentTimingAccuracy", "INTEGER"},
        {"opponentHairStyle", "TEXT"},
        {"opponentHeadGear", "TEXT"},
        {"opponentSkinColour", "INTEGER"},
        {"opponentHairColour", "INTEGER"},
        {"opponentHatColour", "INTEGER"},
        {"opponentKitColour", "INTEGER"},
        {"opponentKitSecondaryColour", "INTEGER"},
        {"opponentGrunt", "TEXT"},
        {"youId", "TEXT"},
        {"youType", "TEXT"},
        {"youName", "TEXT"},
        {"youImage", "TEXT"},
        {"youStatus", "TEXT"},
        {"youSets", "INTEGER"},
        {"youGames", "INTEGER"},
        {"youPoints", "INTEGER"},
        {"youOpponentSets", "INTEGER"},
        {"youOpponentGames", "INTEGER"},
        {"youOpponentPoints", "INTEGER"},
        {"youCharacterId", "TEXT"},
        {"youCharacterShortName", "TEXT"},
        {"youCharacterFullName", "TEXT"},
        {"youCharacterFemale", "BOOLEAN"},
        {"youCharacterLeftHanded", "BOOLEAN"},
        {"youCharacterTwoHandedBackhand", "BOOLEAN"},
        {"youCharacterRunSpeed", "REAL"},
        {"youCharacterServeSpeed", "REAL"},
        {"youCharacterSmashSpeed", "REAL"},
        {"youCharacterForehandSpeed", "REAL"},
        {"youCharacterBackhandSpeed", "REAL"},
        {"youCharacterFollowThroughTime", "REAL"},
        {"youCharacterReactionTime", "REAL"},
        {"youCharacterAccuracy", "INTEGER"},
        {"youCharacterNetApproachProbability", "REAL"},
        {"youCharacterShotPlacement", "REAL"},
        {"youCharacterTimingAccuracy", "INTEGER"},
        {"youCharacterHairStyle", "TEXT"},
        {"youCharacterHeadGear", "TEXT"},
        {"youCharacterSkinColour", "INTEGER"},
        {"youCharacterHairColour", "INTEGER"},
        {"youCharacterHatColour", "INTEGER"},
        {"youCharacterKitColour", "INTEGER"},
        {"youCharacterKitSecondaryColour", "INTEGER"},
        {"youCharacterGrunt", "TEXT"},
        {"youCharacterRacquetHighlightColour", "INTEGER"},
        {"youCharacterRacquetLowlightColour", "INTEGER"},
        {"friendId", "TEXT"},
        {"friendType", "TEXT"},
        {"friendName", "TEXT"},
        {"friendImage", "TEXT"},
        {"friendStatus", "TEXT"},
        {"friendSets", "INTEGER"},
        {"friendGames", "INTEGER"},
        {"friendPoints", "INTEGER"},
        {"friendOpponentSets", "INTEGER"},
        {"friendOpponentGames", "INTEGER"},
        {"friendOpponentPoints", "INTEGER"},
        {"friendCharacterId", "TEXT"},
        {"friendCharacterShortName", "TEXT"},
        {"friendCharacterFullName", "TEXT"},
        {"friendCharacterFemale", "BOOLEAN"},
        {"friendCharacterLeftHanded", "BOOLEAN"},
        {"friendCharacterTwoHandedBackhand", "BOOLEAN"},
        {"friendCharacterRunSpeed", "REAL"},
        {"friendCharacterServeSpeed", "REAL"},
        {"friendCharacterSmashSpeed", "REAL"},
        {"friendCharacterForehandSpeed", "REAL"},
        {"friendCharacterBackhandSpeed", "REAL"},
        {"friendCharacterFollowThroughTime", "REAL"},
        {"friendCharacterReactionTime", "REAL"},
        {"friendCharacterAccuracy", "INTEGER"},
        {"friendCharacterNetApproachProbability", "REAL"},
        {"friendCharacterShotPlacement", "REAL"},
        {"friendCharacterTimingAccuracy", "INTEGER"},
        {"friendCharacterHairStyle", "TEXT"},
        {"friendCharacterHeadGear", "TEXT"},
        {"friendCharacterSkinColour", "INTEGER"},
        {"friendCharacterHairColour", "INTEGER"},
        {"friendCharacterHatColour", "INTEGER"},
        {"friendCharacterKitColour", "INTEGER"},
        {"friendCharacterKitSecondaryColour", "INTEGER"},
        {"friendCharacterGrunt", "TEXT"},
        {"friendCharacterRacquetHighlightColour", "INTEGER"},
        {"friendCharacterRacquetLowlightColour", "INTEGER"},
    };
    auto columns = [&](const std::string& table) {
        std::vector<std::pair<std::string, std::string>> out;
        auto st = db().prepare("PRAGMA table_info(" + table + ")");
        while (st.step())
            out.emplace_back(*st.getText("name"), *st.getText("type"));
        return out;
    };
    auto primaryKey = [&](const std::string& table) {
        auto st = db().prepare("SELECT name FROM pragma_table_info('" + table + "') WHERE pk = 1");
        return st.step() ? *st.getText("name") : std::string();
    };
    EXPECT_EQ(columns("quick"), quick);
    EXPECT_EQ(primaryKey("quick"), "id");
    EXPECT_EQ(columns("users"),
              (std::vector<std::pair<std::string, std::string>>{{"type", "TEXT"}, {"id", "TEXT"}}));
    EXPECT_EQ(primaryKey("users"), "type");

    auto indexColumns = [&](const std::string& index) {
        std::vector<std::string> out;
        auto st = db().prepare("SELECT name FROM pragma_index_info('" + index + "') ORDER BY seqno");
        while (st.step())
            out.push_back(*st.getText("name"));
        return out;
    };
    // Leaves out the indexes that SQLite makes by itself, which it names with a sqlite_ prefix.
    // Sorting by name gives a fixed order to compare.
    auto st = db().prepare(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'quick' AND name NOT LIKE "
        "'sqlite_%' ORDER BY name");
    std::vector<std::string> indexes;
    while (st.step())
        indexes.push_back(*st.getText("name"));
    EXPECT_EQ(indexes, (std::vector<std::string>{"menu", "server", "sync"}));
    // The index begins with the flag the hub list filters on and goes on with the start time it
    // sorts by, so it can serve both. Swapping the two columns would lose that.
    EXPECT_EQ(indexColumns("menu"), (std::vector<std::string>{"showInMenu", "startTime"}));
    EXPECT_EQ(indexColumns("sync"), (std::vector<std::string>{"syncRequired"}));
    EXPECT_EQ(indexColumns("server"), (std::vector<std::string>{"serverId"}));
    EXPECT_TRUE(users().empty());
}

// Storing writes the new row id back into the record it was given, and later calls find the row by
// that id. Numbering starts at 1, which leaves 0 to mean not stored.
TEST_F(QuickStoreTest, ANewChallengeTakesTheNextRowIdAndReadsBackUnplayed) {
    QuickChallenge first = issued();
    store->storeNewChallenge(first);
    QuickChallenge second = issued(kStart + 60, "f2");
    store->storeNewChallenge(second);
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);

    auto r = store->retrieveChallenge(first.id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->id, 1);
    // The column holds NULL until the server has given an id, as checked further down, and a NULL
    // reads back as 0.
    EXPECT_EQ(r->serverId, 0);
    EXPECT_EQ(r->status, Status::inProgress);
    EXPECT_EQ(r->startTime, Date::fromSeconds(kStart));
    EXPECT_EQ(r->venue, "wimbledon");
    EXPECT_EQ(r->numberOfSets, 1);
    EXPECT_EQ(r->difficulty, 3);
    ASSERT_TRUE(r->opponent);
    expectSameProfile(*r->opponent, *first.opponent);
    // The flags carry only a merge's values into its write; reads leave them false.
    EXPECT_FALSE(r->syncRequired);
    EXPECT_FALSE(r->showInMenu);
    // Both sides come back present but unplayed: no character, no score, and a highlight colour of
    // 0 where the column is NULL.
    for (const auto& [read, written] : {std::pair{r->you, first.you}, std::pair{r->friend_, first.friend_}}) {
        ASSERT_TRUE(read);
        EXPECT_EQ(read->id, written->id);
        EXPECT_EQ(read->idType, "facebook");
        EXPECT_EQ(read->name, written->name);
        EXPECT_EQ(read->imageUrl, written->imageUrl);
        EXPECT_EQ(read->status, written->status);
        EXPECT_FALSE(read->character);
        EXPECT_FALSE(read->score);
        EXPECT_EQ(read->racquetHighlightColour, 0u);
    }
    EXPECT_EQ(number(1, "serverId"), std::nullopt);
    // A new challenge is shown in the hub but is not queued for upload. A play, a forfeit or a
    // decline is what sets the mark.
    EXPECT_EQ(number(1, "syncRequired"), 0);
    EXPECT_EQ(number(1, "showInMenu"), 1);
    EXPECT_EQ(number(1, "youCharacterRacquetHighlightColour"), std::nullopt);
    EXPECT_EQ(ids(store->retrieveMenu()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(store->hasChallenges());
    // An unknown id gives null and, as the next line shows, is not logged as an error.
    EXPECT_EQ(store->retrieveChallenge(3), nullptr);
    EXPECT_TRUE(reports().empty());
}

// Times go in as milliseconds and are stored as seconds, so 1566565797999 is kept as 1566565797
// and reads back without the 999 ms. 2147483648 is the first second that a signed 32-bit number
// cannot hold.
TEST_F(QuickStoreTest, StartTimesAreWholeSecondsInSixtyFourBits) {
    struct Case {
        double ms;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {kStart * 1000.0 + 999, kStart},    // the fraction is cut
        {2147483648000.0, 2147483648},      // past 2038
        {4102444800000.0 + 1, 4102444800},  // 2100
        {-1500, -1},                        // cut toward zero
    };
    for (const auto& c : cases) {
        QuickChallenge q = issued();
        q.startTime = Date{c.ms};
        store->storeNewChallenge(q);
        ASSERT_GT(q.id, 0);
        EXPECT_EQ(number(q.id, "startTime"), c.seconds) << c.ms;
        auto r = store->retrieveChallenge(q.id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->startTime, Date::fromSeconds(static_cast<double>(c.seconds))) << c.ms;
    }
}

// Whether a side has a score on reading depends on its character. With a character stored, score
// columns that are still NULL read as zeros; without one the score is null, as on the friend's
// side here.
TEST_F(QuickStoreTest, PlayerInfoGivesAScoreOfZerosUntilTheMatchIsStored) {
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    c.you->character = profile("hero");
    c.you->racquetHighlightColour = 0xffeeddcc;
    c.you->racquetLowlightColour = 0x80000000;
    // Writes the character and the racquet colours but no score, and does not queue the row. A
    // match that has been started but not finished is thus not uploaded.
    store->updateChallengeWithPlayerInfo(c);

    auto r = store->retrieveChallenge(c.id);
    ASSERT_TRUE(r && r->you->character && r->you->score);
    expectSameProfile(*r->you->character, *c.you->character);
    EXPECT_EQ(r->you->racquetHighlightColour, 0xffeeddccu);
    EXPECT_EQ(r->you->racquetLowlightColour, 0x80000000u);
    ASSERT_TRUE(r->you->score->player && r->you->score->opponent);
    for (const auto* half : {r->you->score->player.get(), r->you->score->opponent.get()}) {
        EXPECT_EQ(half->sets, 0);
        EXPECT_EQ(half->games, 0);
        EXPECT_EQ(half->points, 0);
    }
    EXPECT_FALSE(r->friend_->character);
    EXPECT_FALSE(r->friend_->score);
    // Unsigned in the file too: the top bit does not make a negative number.
    EXPECT_EQ(number(c.id, "youCharacterRacquetHighlightColour"), 0xffeeddccLL);
    EXPECT_EQ(number(c.id, "youCharacterHairColour"), 0xff000000LL);
    EXPECT_EQ(number(c.id, "youSets"), std::nullopt);
    EXPECT_EQ(store->retrieveSync(), nullptr);

    c.status = std::string(Status::complete);
    c.you->status = std::string(PlayerStatus::winner);
    c.friend_->status = std::string(PlayerStatus::loser);
    c.you->score = score(1, 6, 30, 0, 4, 22);
    // updateChallengePlayed stores the score together with the challenge's status and the statuses
    // of both sides, and marks the row for upload. The row keeps its place in the hub.
    store->updateChallengePlayed(c);
    r = store->retrieveChallenge(c.id);
    ASSERT_TRUE(r && r->you->score);
    EXPECT_EQ(r->status, Status::complete);
    EXPECT_EQ(r->you->status, PlayerStatus::winner);
    EXPECT_EQ(r->friend_->status, PlayerStatus::loser);
    EXPECT_EQ(r->you->score->player->games, 6);
    EXPECT_EQ(r->you->score->player->points, 30);
    EXPECT_EQ(r->you->score->opponent->sets, 0);
    EXPECT_EQ(r->you->score->opponent->games, 4);
    EXPECT_EQ(r->you->score->opponent->points, 22);
    // The result text gives the games of the two sides, the user's first. For this single set the
    // points do not appear in it.
    EXPECT_EQ(r->you->score->result(), "6-4");
    auto queued = store->retrieveSync();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->id, c.id);
    EXPECT_EQ(number(c.id, "showInMenu"), 1);
    EXPECT_TRUE(reports().empty());
}

// Each refused write has to leave the row as it was and add exactly one report, so the store must
// check what it needs before it changes a column.
TEST_F(QuickStoreTest, AWriteMissingWhatItNeedsWritesNothingAndIsLogged) {
    struct Case {
        const char* what;
        std::function<void(QuickChallenge&)> spoil;
        std::function<void(QuickStore&, QuickChallenge&)> write;
    };
    const Case cases[] = {
        {"player info without a character", [](QuickChallenge& c) { c.you->character = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengeWithPlayerInfo(c); }},
        {"player info without the user", [](QuickChallenge& c) { c.you = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengeWithPlayerInfo(c); }},
        {"a play without a score", [](QuickChallenge& c) { c.you->score = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengePlayed(c); }},
        {"a play with half a score", [](QuickChallenge& c) { c.you->score->opponent = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengePlayed(c); }},
        {"a play without a character", [](QuickChallenge& c) { c.you->character = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengePlayed(c); }},
        {"a play without the friend", [](QuickChallenge& c) { c.friend_ = nullptr; },
         [](QuickStore& s, QuickChallenge& c) { s.updateChallengePlayed(c); }},
    };
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        store->storeNewChallenge(c);
        // Taken before play fills in the record. The record is then complete and spoil takes away
        // one part, so a refusal can be traced to that part.
        const std::string before = dump(c.id);
        play(*c.you, "hero", 6, 2);
        c.status = std::string(Status::inProgress);
        c.you->status = std::string(PlayerStatus::played);
        k.spoil(c);
        const auto reported = reports().size();
        k.write(*store, c);
        EXPECT_EQ(dump(c.id), before) << k.what;
        EXPECT_EQ(reports().size(), reported + 1) << k.what;
    }

    // New rows are shown in the hub, so the length of that list is enough to see whether a refused
    // challenge was stored after all.
    const auto rows = store->retrieveMenu().size();
    for (auto spoil :
         {std::function<void(QuickChallenge&)>([](QuickChallenge& c) { c.you = nullptr; }),
          std::function<void(QuickChallenge&)>([](QuickChallenge& c) { c.friend_ = nullptr; })}) {
        QuickChallenge c = issued();
        spoil(c);
        store->storeNewChallenge(c);
        // The id is still 0, the value a record has before it is stored.
        EXPECT_EQ(c.id, 0);
    }
    EXPECT_EQ(store->retrieveMenu().size(), rows);
}

TEST_F(QuickStoreTest, GivingUpRefusingHidingAndDeletingTouchOnlyTheirColumns) {
    struct Case {
        const char* what;
        std::function<void(QuickStore&, const QuickChallenge&)> write;
        std::optional<std::string> status, youStatus;  // none: the row is gone
        std::int64_t showInMenu, syncRequired;
    };
    // A forfeit and a decline set the challenge's and the user's status, take the row out of the
    // hub and queue it so that the server learns of it. Hiding only clears the hub flag. Deleting
    // removes the row at once, and nothing is queued for the server.
    const Case cases[] = {
        {"forfeit", [](QuickStore& s, const QuickChallenge& c) { s.forfeitChallenge(c); }, "cancelled",
         "cancelled", 0, 1},
        {"decline", [](QuickStore& s, const QuickChallenge& c) { s.declineChallenge(c); }, "declined",
         "declined", 0, 1},
        {"hide", [](QuickStore& s, const QuickChallenge& c) { s.removeChallengeFromMenu(c); }, "inprogress",
         "challenging", 0, 0},
        {"delete", [](QuickStore& s, const QuickChallenge& c) { s.deleteChallenge(c); }, std::nullopt,
         std::nullopt, 0, 0},
    };
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        store->storeNewChallenge(c);
        QuickChallenge other = issued();
        store->storeNewChallenge(other);
        const std::string untouched = dump(other.id);
        // The record's own statuses are not what a forfeit or decline writes.
        c.status = std::string(Status::complete);
        c.you->status = std::string(PlayerStatus::winner);
        // Runs on two rows and one unknown id: the row meant, a neighbour that must stay as it is,
        // and an id that is not in the table. A statement without its id condition would change
        // the neighbour.
        k.write(*store, c);
        // An id no row holds changes nothing and is no failure.
        QuickChallenge missing = issued();
        missing.id = 999;
        k.write(*store, missing);

        EXPECT_EQ(dump(other.id), untouched) << k.what;
        // A deleted row has no columns left to compare, so the case ends here once the neighbour
        // is cleared away too.
        if (!k.status) {
            EXPECT_EQ(store->retrieveChallenge(c.id), nullptr) << k.what;
            store->deleteChallenge(other);
            continue;
        }
        EXPECT_EQ(text(c.id, "status"), k.status) << k.what;
        EXPECT_EQ(text(c.id, "youStatus"), k.youStatus) << k.what;
        // The friend's status is not the user's to change, so a forfeit or decline leaves it at
        // challenged.
        EXPECT_EQ(text(c.id, "friendStatus"), "challenged") << k.what;
        EXPECT_EQ(number(c.id, "showInMenu"), k.showInMenu) << k.what;
        EXPECT_EQ(number(c.id, "syncRequired"), k.syncRequired) << k.what;
        EXPECT_TRUE(store->retrieveChallenge(c.id)) << k.what;  // kept for the history and counts
        store->deleteChallenge(c);
        store->deleteChallenge(other);
    }
    EXPECT_TRUE(reports().empty());
    EXPECT_FALSE(store->hasChallenges());
}

// pushToServerComplete ends an upload. Without the sent record it clears the mark whatever the row
// holds; with it, the mark goes only if the row still matches. Otherwise a forfeit made while the
// upload ran would drop out of the queue unsent.
TEST_F(QuickStoreTest, AnUploadClearsTheMarkOnlyWhileTheRowHoldsWhatWasSent) {
    struct Case {
        const char* what;
        int serverId;
        bool withSent;
        std::function<void(QuickStore&, QuickChallenge&)> meanwhile;
        std::int64_t syncRequired;
        std::optional<std::int64_t> serverIdAfter;
    };
    const auto nothing = [](QuickStore&, QuickChallenge&) {};
    // In the fifth case the mark stays set but the server id 55 is stored all the same, since the
    // row is known to the server from then on. A server id of 0 means none came, and the column
    // stays NULL.
    const Case cases[] = {
        {"no server id", 0, false, nothing, 0, std::nullopt},
        {"a first upload's server id", 55, false, nothing, 0, 55},
        {"a forfeit while the unchecked upload ran", 55, false,
         [](QuickStore& s, QuickChallenge& c) { s.forfeitChallenge(c); }, 0, 55},
        {"the row still as sent", 55, true, nothing, 0, 55},
        {"a forfeit while the upload ran", 55, true,
         [](QuickStore& s, QuickChallenge& c) { s.forfeitChallenge(c); }, 1, 55},
        {"a decline while the upload ran", 0, true,
         [](QuickStore& s, QuickChallenge& c) { s.declineChallenge(c); }, 1, std::nullopt},
    };
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        store->storeNewChallenge(c);
        play(*c.you, "hero", 6, 1);
        c.you->status = std::string(PlayerStatus::played);
        store->updateChallengePlayed(c);
        // Taken once the play is stored, so it equals the row. The copy is shallow and shares its
        // two sides with c, so a step in between has to change the row through the store and not
        // edit those sides.
        const QuickChallenge sent = c;
        k.meanwhile(*store, c);
        store->pushToServerComplete(c.id, k.serverId, k.withSent ? &sent : nullptr);
        EXPECT_EQ(number(c.id, "syncRequired"), k.syncRequired) << k.what;
        EXPECT_EQ(number(c.id, "serverId"), k.serverIdAfter) << k.what;
    }

    // A later upload without a server id keeps the one stored.
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    store->pushToServerComplete(c.id, 77);
    // The 0 must not overwrite 77. If the link were lost, the next fetched copy with that server
    // id would find no row and be inserted as a new challenge.
    store->pushToServerComplete(c.id, 0);
    EXPECT_EQ(number(c.id, "serverId"), 77);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, TheUploadQueueGivesTheLowestMarkedRowNotParked) {
    std::vector<QuickChallenge> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(issued());
        store->storeNewChallenge(rows.back());
    }
    EXPECT_EQ(store->retrieveSync(), nullptr);
    // The rows are marked from the last to the second, so the expected answers can come from
    // ordering by id but not from the order of marking. The first row stays unmarked.
    store->forfeitChallenge(rows[3]);
    store->declineChallenge(rows[2]);
    play(*rows[1].you, "hero", 6, 0);
    store->updateChallengePlayed(rows[1]);

    struct Case {
        std::vector<int> parked;
        int expected;  // 0: none
    };
    // Parked ids are passed over in that one call and nothing is remembered: the last case gets
    // the second row again, although earlier cases parked it. Parking a row that is not marked has
    // no effect.
    const Case cases[] = {
        {{}, rows[1].id},
        {{rows[1].id}, rows[2].id},
        {{rows[1].id, rows[2].id}, rows[3].id},
        {{rows[1].id, rows[2].id, rows[3].id}, 0},
        {{rows[0].id}, rows[1].id},
    };
    for (const auto& k : cases) {
        auto next = store->retrieveSync(k.parked);
        EXPECT_EQ(next ? next->id : 0, k.expected) << k.parked.size() << " parked";
    }
    for (const auto& r : rows)
        store->pushToServerComplete(r.id);
    EXPECT_EQ(store->retrieveSync(), nullptr);
}

TEST_F(QuickStoreTest, ARowWaitingForUploadWinsOverTheServersCopy) {
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    // Links the row to server id 10 first, so that the copy below finds it. The upload also clears
    // the mark, and the play that follows sets it again.
    store->pushToServerComplete(c.id, 10);
    play(*c.you, "hero", 6, 3);
    c.you->status = std::string(PlayerStatus::played);
    store->updateChallengePlayed(c);
    const std::string before = dump(c.id);

    // The copy differs in venue, statuses and the friend's play, so merging even one of them would
    // change the dump. The user's play has not reached the server yet, so the whole copy is passed
    // over, and without a report as this is a normal case.
    QuickChallenge copy = serverCopy(10, Status::declined);
    copy.venue = "rolandGarros";
    copy.you->status = std::string(PlayerStatus::declined);
    play(*copy.friend_, "rival", 6, 0);
    store->updateFromServer(copy);
    EXPECT_EQ(dump(c.id), before);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, AMergedRowKeepsOrLosesItsHubPlaceByTheServersStatus) {
    struct Case {
        std::string_view status;
        bool hiddenBefore;
        std::int64_t showInMenu;
    };
    // A merge can take a row out of the hub but does not bring one back. A visible row stays for
    // in progress, complete and cancelled and goes for declined; a row hidden earlier stays hidden
    // even if the server still has it in progress.
    const Case cases[] = {
        {Status::inProgress, false, 1}, {Status::complete, false, 1}, {Status::cancelled, false, 1},
        {Status::declined, false, 0},   {Status::complete, true, 0},  {Status::inProgress, true, 0},
    };
    // Each case takes a server id of its own, because the rows of earlier cases stay in the table
    // and the copy is matched by that id.
    int serverId = 100;
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        store->storeNewChallenge(c);
        store->pushToServerComplete(c.id, ++serverId);
        if (k.hiddenBefore) store->removeChallengeFromMenu(c);

        QuickChallenge copy = serverCopy(serverId, k.status);
        copy.friend_->status = std::string(PlayerStatus::played);
        copy.friend_->name = "Renamed";
        // Both flags start as the opposite of what is expected, so the store cannot simply take
        // them from the copy. It works them out and writes them back into the copy, where the
        // caller can read them.
        copy.showInMenu = !k.showInMenu;
        copy.syncRequired = true;
        store->updateFromServer(copy);
        EXPECT_EQ(number(c.id, "showInMenu"), k.showInMenu) << k.status << k.hiddenBefore;
        EXPECT_EQ(number(c.id, "syncRequired"), 0) << k.status;
        EXPECT_EQ(copy.showInMenu, k.showInMenu == 1) << k.status;
        EXPECT_FALSE(copy.syncRequired);
        EXPECT_EQ(text(c.id, "status"), std::string(k.status));
        EXPECT_EQ(text(c.id, "friendName"), "Renamed");
        EXPECT_EQ(number(c.id, "serverId"), serverId);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, AMergeKeepsThePlayOfASideSentWithoutACharacter) {
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    play(*c.you, "hero", 6, 3);
    c.you->status = std::string(PlayerStatus::played);
    store->updateChallengePlayed(c);
    store->pushToServerComplete(c.id, 20);

    // The copy has a new status for the user's side but no character, so that side takes the
    // status and keeps its stored character, colours and score. The friend's side has a character
    // and is written with its play.
    QuickChallenge copy = serverCopy(20, Status::complete);
    copy.you->status = std::string(PlayerStatus::winner);
    copy.friend_->status = std::string(PlayerStatus::loser);
    play(*copy.friend_, "rival", 2, 6);
    store->updateFromServer(copy);

    auto r = store->retrieveChallenge(c.id);
    ASSERT_TRUE(r && r->you->character && r->friend_->character);
    EXPECT_EQ(r->you->character->id, "hero");
    EXPECT_EQ(r->you->score->player->games, 6);
    EXPECT_EQ(r->you->racquetLowlightColour, 0x80000000u);
    EXPECT_EQ(r->you->status, PlayerStatus::winner);
    EXPECT_EQ(r->friend_->character->id, "rival");
    // A score is kept as seen from its own side: the friend's 2 games against 6 are stored as they
    // came and not turned round to fit the user's.
    EXPECT_EQ(r->friend_->score->player->games, 2);
    EXPECT_EQ(r->friend_->score->opponent->games, 6);
    EXPECT_EQ(r->friend_->racquetHighlightColour, 0xfedcba98u);
    EXPECT_EQ(r->serverId, 20);
    EXPECT_EQ(r->id, c.id);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, AServerChallengeNewHereIsInsertedShownOnlyWhileInProgress) {
    struct Case {
        std::string_view status;
        bool friendPlayed;
        std::int64_t showInMenu;
    };
    // Unlike a merged row, which keeps its hub place when complete or cancelled, a challenge that
    // has already ended when it first arrives goes in hidden. It is still stored, whatever its
    // status.
    const Case cases[] = {
        {Status::inProgress, false, 1}, {Status::inProgress, true, 1}, {Status::complete, true, 0},
        {Status::cancelled, false, 0},  {Status::declined, false, 0},
    };
    int serverId = 300;
    for (const auto& k : cases) {
        QuickChallenge copy = serverCopy(++serverId, k.status);
        if (k.friendPlayed) play(*copy.friend_, "rival", 6, 4);
        store->updateFromServer(copy);
        const int id = store->getChallengeIDByServerID(serverId);
        ASSERT_GT(id, 0) << k.status;
        EXPECT_EQ(number(id, "showInMenu"), k.showInMenu) << k.status;
        EXPECT_EQ(number(id, "syncRequired"), 0) << k.status;
        EXPECT_EQ(copy.showInMenu, k.showInMenu == 1) << k.status;
        // A side that has not played is stored as NULL columns and not as zeros, which is what
        // makes it read back without a character.
        EXPECT_EQ(number(id, "youSets"), std::nullopt) << k.status;
        EXPECT_EQ(number(id, "youCharacterRacquetHighlightColour"), std::nullopt) << k.status;
        auto r = store->retrieveChallenge(id);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, std::string(k.status));
        EXPECT_FALSE(r->you->character);
        EXPECT_EQ(static_cast<bool>(r->friend_->character), k.friendPlayed) << k.status;
        if (k.friendPlayed) {
            EXPECT_EQ(r->friend_->score->player->games, 6);
        }
        expectSameProfile(*r->opponent, *copy.opponent);
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, AnInvalidServerCopyIsSkippedWithAReason) {
    struct Case {
        const char* what;
        std::function<void(QuickChallenge&)> spoil;
        const char* reason;
    };
    // The reason is looked for inside the report's message. Text values stand there in quotes, so
    // an empty one can still be seen as "".
    const Case cases[] = {
        {"no user side", [](QuickChallenge& c) { c.you = nullptr; }, "no user side"},
        {"no friend side", [](QuickChallenge& c) { c.friend_ = nullptr; }, "no friend side"},
        {"a venue of another mode", [](QuickChallenge& c) { c.venue = "park"; }, "venue \"park\""},
        {"no venue", [](QuickChallenge& c) { c.venue.clear(); }, "venue \"\""},
        {"an unknown status", [](QuickChallenge& c) { c.status = "finished"; }, "status \"finished\""},
        {"an unknown user status", [](QuickChallenge& c) { c.you->status = "won"; }, "user status \"won\""},
        {"no friend status", [](QuickChallenge& c) { c.friend_->status.clear(); }, "friend status \"\""},
        {"two sets", [](QuickChallenge& c) { c.numberOfSets = 2; }, "2 sets"},
        {"no sets", [](QuickChallenge& c) { c.numberOfSets = 0; }, "0 sets"},
        {"difficulty 0", [](QuickChallenge& c) { c.difficulty = 0; }, "difficulty 0"},
        {"difficulty 9", [](QuickChallenge& c) { c.difficulty = 9; }, "difficulty 9"},
        {"a character without a score",
         [](QuickChallenge& c) {
             // play sets both the character and the score, and taking the score away leaves a side
             // that is half played. A side with neither is valid and means that it has not played.
             play(*c.friend_, "rival", 6, 1);
             c.friend_->score = nullptr;
         },
         "played without a score"},
    };
    int serverId = 500;
    for (const auto& k : cases) {
        QuickChallenge copy = serverCopy(++serverId);
        k.spoil(copy);
        const auto reported = reports().size();
        store->updateFromServer(copy);
        EXPECT_EQ(store->getChallengeIDByServerID(serverId), -1) << k.what;
        // This has to stop the test on a mismatch, because the next line calls back(), which is
        // undefined on an empty list.
        ASSERT_EQ(reports().size(), reported + 1) << k.what;
        EXPECT_NE(reports().back().second.find(k.reason), std::string::npos)
            << k.what << ": " << reports().back().second;
    }
    // An invalid copy does not overwrite a stored row either, and the next copy still merges.
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    store->pushToServerComplete(c.id, 600);
    const std::string before = dump(c.id);
    // Only the venue is wrong, while the status is valid and new. An unchanged dump thus shows
    // that no part of the copy was written before it was refused.
    QuickChallenge bad = serverCopy(600, Status::complete);
    bad.venue = "moon";
    store->updateFromServer(bad);
    EXPECT_EQ(dump(c.id), before);
    QuickChallenge good = serverCopy(601);
    // Together with serverCopy's defaults this shows that 1 and 5 sets and difficulties 3 and 8
    // are accepted, next to the refused 2 sets and difficulty 9.
    good.numberOfSets = 5;
    good.difficulty = 8;
    store->updateFromServer(good);
    EXPECT_GT(store->getChallengeIDByServerID(601), 0);
}

TEST_F(QuickStoreTest, ServerIdsMapToTheLowestLocalIdOrMinusOne) {
    QuickChallenge a = issued(), b = issued(), c = issued();
    for (auto* q : {&a, &b, &c})
        store->storeNewChallenge(*q);
    // Two rows get the same server id, and the one with the lower local id has to be found. The
    // first row has none, yet asking for 0 or a negative id does not find it.
    store->pushToServerComplete(b.id, 40);
    store->pushToServerComplete(c.id, 40);
    struct Case {
        int serverId;
        int expected;
    };
    const Case cases[] = {{40, b.id}, {41, -1}, {0, -1}, {-5, -1}};
    for (const auto& k : cases)
        EXPECT_EQ(store->getChallengeIDByServerID(k.serverId), k.expected) << k.serverId;
}

TEST_F(QuickStoreTest, EachRowCountsByTheRulesWhereverItStands) {
    struct Case {
        const char* what;
        const char* status;
        const char* youStatus;
        const char* friendStatus;
        bool hidden;
        int wins, losses, draws;
    };
    // Winner, loser and draw count by the user's status. In a cancelled challenge the side marked
    // cancelled has given up: the friend's mark is a win for the user, the user's own a loss, and
    // a row with both counts once as each. Declined rows count for nothing, nor does a cancelled
    // one without a user status.
    const Case cases[] = {
        {"a win", "complete", "winner", "loser", true, 1, 0, 0},
        {"a win still in the hub", "complete", "winner", "loser", false, 1, 0, 0},
        {"a loss", "complete", "loser", "winner", true, 0, 1, 0},
        {"a draw", "complete", "draw", "draw", true, 0, 0, 1},
        {"the friend gave up", "cancelled", "played", "cancelled", true, 1, 0, 0},
        {"the user gave up", "cancelled", "cancelled", "played", true, 0, 1, 0},
        {"both gave up", "cancelled", "cancelled", "cancelled", true, 1, 1, 0},
        {"declined by the user", "declined", "declined", "challenging", true, 0, 0, 0},
        {"declined by the friend", "declined", "challenging", "declined", true, 0, 0, 0},
        {"no user status", "cancelled", "", "cancelled", true, 0, 0, 0},
        {"open", "inprogress", "played", "challenged", false, 0, 0, 0},
    };
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        c.status = k.status;
        c.you->status = k.youStatus;
        c.friend_->status = k.friendStatus;
        store->storeNewChallenge(c);
        // Hiding is the only thing that differs between the first two cases, and both count as a
        // win, so the hub flag has no part in the totals.
        if (k.hidden) store->removeChallengeFromMenu(c);
        EXPECT_EQ(store->getHistoryNumWins(), k.wins) << k.what;
        EXPECT_EQ(store->getHistoryNumLoses(), k.losses) << k.what;
        EXPECT_EQ(store->getHistoryNumDraws(), k.draws) << k.what;
        // Removed so that the next case is counted on its own.
        store->deleteChallenge(c);
    }

    // Over a whole table the counts add up.
    for (const auto& k : cases) {
        QuickChallenge c = issued();
        c.status = k.status;
        c.you->status = k.youStatus;
        c.friend_->status = k.friendStatus;
        store->storeNewChallenge(c);
    }
    // The wins are the two complete ones, the one where the friend gave up and the one where both
    // did. The losses are the plain loss, the one where the user gave up and, again, the one where
    // both did.
    EXPECT_EQ(store->getHistoryNumWins(), 4);
    EXPECT_EQ(store->getHistoryNumLoses(), 3);
    EXPECT_EQ(store->getHistoryNumDraws(), 1);
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, TheHistoryListsAFriendOnceARowHasLeftTheHubUndeclined) {
    // Stores one row with the given start and statuses and hides it if asked. A name replaces the
    // friend's usual name and picture address, so the listing shows which row it took them from.
    auto add = [&](const std::string& friendId, std::int64_t start, const char* status, const char* you,
                   const char* them, bool hidden, const std::string& name = "") {
        QuickChallenge c = issued(start, friendId);
        c.status = status;
        c.you->status = you;
        c.friend_->status = them;
        if (!name.empty()) {
            c.friend_->name = name;
            c.friend_->imageUrl = "https://pics.test/" + name + ".png";
        }
        store->storeNewChallenge(c);
        if (hidden) store->removeChallengeFromMenu(c);
    };
    // Only a declined row has left the hub, and an open one is in it.
    add("declinedOnly", kStart, "declined", "declined", "challenging", true);
    add("declinedOnly", kStart + 1, "inprogress", "challenging", "challenged", false);
    // Every row still in the hub, one of them already won.
    add("inHub", kStart, "complete", "winner", "loser", false);
    // Listed: the numbers cover every row, the name comes from the newest.
    add("listed", kStart + 10, "complete", "winner", "loser", true, "Middle");
    // The newest by start time, though not the last one stored, and still in the hub. It gives the
    // listing its name all the same, and its loser status counts as a loss although the challenge
    // is in progress.
    add("listed", kStart + 30, "inprogress", "loser", "winner", false, "Newest");
    add("listed", kStart, "cancelled", "challenging", "cancelled", true, "Oldest");
    add("listed", kStart + 20, "declined", "declined", "challenging", true, "Declined");
    add("gaveUp", kStart, "cancelled", "cancelled", "played", true);

    // Keyed by friend, as the order of the list is not checked here.
    std::map<std::string, QuickChallengeHistoryData> found;
    for (const auto& h : store->retrieveHistory())
        found[h->friendId] = *h;
    ASSERT_EQ(found.size(), 2u);
    ASSERT_TRUE(found.count("listed"));
    const auto& listed = found["listed"];
    EXPECT_EQ(listed.friendName, "Newest");
    EXPECT_EQ(listed.friendImage, "https://pics.test/Newest.png");
    // One win is the complete row and the other the challenge that the friend cancelled. The
    // declined row adds nothing.
    EXPECT_EQ(listed.numWins, 2);
    EXPECT_EQ(listed.numLoses, 1);
    EXPECT_EQ(listed.numDraws, 0);
    ASSERT_TRUE(found.count("gaveUp"));
    EXPECT_EQ(found["gaveUp"].numWins, 0);
    EXPECT_EQ(found["gaveUp"].numLoses, 1);
    EXPECT_EQ(found["gaveUp"].friendName, "Friend gaveUp");
    EXPECT_TRUE(reports().empty());
}

TEST_F(QuickStoreTest, TheLatestResultsAreTheTwentyNewestFinishedHiddenRows) {
    std::vector<int> finished;
    for (int i = 0; i < 25; ++i) {
        QuickChallenge c = issued(kStart + i * 100);
        // Rows 0, 3, 6 and so on are cancelled and the others complete, so both ways of finishing
        // have to be let in.
        c.status = i % 3 ? "complete" : "cancelled";
        store->storeNewChallenge(c);
        store->removeChallengeFromMenu(c);
        finished.push_back(c.id);
    }
    // Newer, but declined, still shown or still open: never among them.
    for (const char* status : {"declined", "complete", "inprogress"}) {
        // The last finished row starts 2400 seconds after kStart and these start at 10000, so one
        // let in by mistake would head the list.
        QuickChallenge c = issued(kStart + 10000);
        c.status = status;
        store->storeNewChallenge(c);
        // Each of the three fails one condition: the declined and the open row are hidden but have
        // the wrong status, and the complete one is still in the hub.
        if (std::string(status) != "complete") store->removeChallengeFromMenu(c);
    }
    // Walks the ids backwards and stops after 20, giving the rows of i = 24 down to i = 5, newest
    // first. The five oldest are cut off.
    const std::vector<int> newest(finished.rbegin(), finished.rbegin() + 20);
    EXPECT_EQ(ids(store->retrieveHistoryLatestChallenges()), newest);
}

TEST_F(QuickStoreTest, RowsStartedTogetherGoNewestIdFirstInTheResultsAndOldestFirstInTheHub) {
    // Stored first, so it has the lowest id but the latest start. It comes last in the hub list,
    // which shows that the start time is compared before the id.
    QuickChallenge later = issued(kStart + 50);
    store->storeNewChallenge(later);
    QuickChallenge a = issued(kStart), b = issued(kStart);
    store->storeNewChallenge(a);
    store->storeNewChallenge(b);
    EXPECT_EQ(ids(store->retrieveMenu()), (std::vector<int>{a.id, b.id, later.id}));
    for (auto* c : {&a, &b, &later})
        store->deleteChallenge(*c);
    // The results run the other way on both keys: latest start first, then the higher id. The id
    // as second key gives rows with equal starts a fixed order, without which the cut at 20 could
    // vary.
    QuickChallenge x = issued(kStart), y = issued(kStart), z = issued(kStart + 50);
    for (auto* c : {&x, &y, &z}) {
        c->status = "complete";
        store->storeNewChallenge(*c);
        store->removeChallengeFromMenu(*c);
    }
    EXPECT_EQ(ids(store->retrieveHistoryLatestChallenges()), (std::vector<int>{z.id, y.id, x.id}));
}

TEST_F(QuickStoreTest, ALoginOfAnotherUserDropsTheirRowsAndTheLastSyncTime) {
    // Stores a challenge whose user side has the given kind and id, which decide whose row it is.
    auto row = [&](const char* type, const char* id) {
        QuickChallenge c = issued();
        c.you->idType = type;
        c.you->id = id;
        store->storeNewChallenge(c);
        return c.id;
    };
    auto has = [&](int id) { return store->retrieveChallenge(id) != nullptr; };
    const int mine = row("facebook", "me");
    const int earlier = row("facebook", "old");
    // Has the same id as the row before but no facebook kind. A facebook login clears rows of its
    // own kind only, so this one outlasts both changes of user.
    const int otherKind = row("", "old");
    // The sync time belongs to one user's challenges. It has to fall back to 0 when the user
    // changes, and a value other than 0 here makes that visible.
    settings->store(Id::friendChallengesLastSync, 500);

    // A record without an id is no login.
    Facebook::userInfoLoadComplete.dispatch(FBFriend{});
    EXPECT_TRUE(users().empty());
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 500);
    EXPECT_TRUE(has(earlier));

    // The first login ever is a change of user; a listener that joined later sees it done.
    double seenBySyncer = -1;
    // The start value of -1 tells a listener that was not called from one that read 0. The lambda
    // refers to locals of this test, so the signal must not be dispatched after the body has
    // ended.
    Facebook::userInfoLoadComplete.add(
        [&](const FBFriend&) { seenBySyncer = settings->retrieve(Id::friendChallengesLastSync); });
    Facebook::userInfoLoadComplete.dispatch(FBFriend{"me", "Robin", "", true});
    EXPECT_EQ(users(), (std::vector<std::string>{"facebook:me"}));
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 0);
    EXPECT_EQ(seenBySyncer, 0);
    EXPECT_TRUE(has(mine));
    EXPECT_FALSE(has(earlier));
    EXPECT_TRUE(has(otherKind));

    // The same user again changes nothing.
    settings->store(Id::friendChallengesLastSync, 700);
    const int stray = row("facebook", "old2");
    Facebook::userInfoLoadComplete.dispatch(FBFriend{"me", "Robin", "", true});
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 700);
    // The row stays although old2 is not the current user. Rows are cleared when the user changes
    // and not at each login, which is why the next change takes it.
    EXPECT_TRUE(has(stray));

    // Another user: every other facebook user's rows go, queued ones too.
    QuickChallenge queued = *store->retrieveChallenge(mine);
    // Marks the row for upload, so that the check for an empty queue below proves that waiting
    // rows are dropped with their user and are not uploaded under the next one.
    store->forfeitChallenge(queued);
    const int theirs = row("facebook", "new");
    Facebook::userInfoLoadComplete.dispatch(FBFriend{"new", "Sam", "", true});
    EXPECT_EQ(users(), (std::vector<std::string>{"facebook:new"}));
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 0);
    EXPECT_FALSE(has(mine));
    EXPECT_FALSE(has(stray));
    EXPECT_TRUE(has(theirs));
    EXPECT_TRUE(has(otherKind));
    EXPECT_EQ(store->retrieveSync(), nullptr);
    EXPECT_TRUE(reports().empty());
}

// With nothing to work on, each call has to give its empty answer and not throw: an id of 0, null,
// an empty list, a count of 0, false or -1.
TEST_F(QuickStoreTest, WithTheTablesGoneEveryOperationGivesItsNeutralResult) {
    QuickChallenge c = issued();
    store->storeNewChallenge(c);
    play(*c.you, "hero", 6, 0);
    store->updateChallengePlayed(c);
    settings->store(Id::friendChallengesLastSync, 900);
    db().exec("DROP TABLE quick; DROP TABLE users");

    // Takes the store as a parameter so that the same calls run on one that has lost its tables
    // and on one that was given no connection. c has a valid id and a full play, so the calls are
    // not refused for a missing part.
    auto everything = [&](QuickStore& s) {
        QuickChallenge fresh = issued();
        s.storeNewChallenge(fresh);
        EXPECT_EQ(fresh.id, 0);
        s.updateChallengeWithPlayerInfo(c);
        s.updateChallengePlayed(c);
        s.pushToServerComplete(c.id, 3, &c);
        s.forfeitChallenge(c);
        s.declineChallenge(c);
        s.deleteChallenge(c);
        s.removeChallengeFromMenu(c);
        QuickChallenge copy = serverCopy(9);
        s.updateFromServer(copy);
        EXPECT_EQ(s.retrieveChallenge(c.id), nullptr);
        EXPECT_TRUE(s.retrieveMenu().empty());
        EXPECT_TRUE(s.retrieveHistoryLatestChallenges().empty());
        EXPECT_TRUE(s.retrieveHistory().empty());
        EXPECT_EQ(s.getHistoryNumWins(), 0);
        EXPECT_EQ(s.getHistoryNumLoses(), 0);
        EXPECT_EQ(s.getHistoryNumDraws(), 0);
        EXPECT_EQ(s.retrieveSync(), nullptr);
        EXPECT_FALSE(s.hasChallenges());
        EXPECT_EQ(s.getChallengeIDByServerID(3), -1);
        // Called directly and not through the signal, so that it reaches the store under test. Of
        // its steps the reset of the sync time needs no table, and it is the one checked after
        // each run.
        s.facebookLoggedIn(FBFriend{"someone", "", "", false});
    };
    EXPECT_NO_THROW(everything(*store));
    EXPECT_FALSE(reports().empty());
    // The login follow's settings step runs though the table steps failed.
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 0);

    // A store without a connection: the same neutral answers.
    settings->store(Id::friendChallengesLastSync, 900);
    Facebook::reset();
    // The settings are still passed in, so a login can reset the sync time even though there is no
    // database for the challenges.
    QuickStore unopened(nullptr, settings.get());
    EXPECT_NO_THROW(everything(unopened));
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 0);
}

// An unreleased build's own tables may be on a device: they stay, and nothing breaks.
TEST_F(QuickStoreTest, OlderTablesOfAnotherShapeBreakNothing) {
    // The store is let go before its tables are replaced, and a new one is then built on top of
    // them, as happens when the game starts with such a file.
    store.reset();
    Facebook::reset();
    // These tables lack the start time and the separate profile columns, and users has no type, so
    // the store's statements do not fit them. The row put in gets id 1, and below it has to read
    // back as null and not as a half-filled challenge.
    db().exec(
        "DROP TABLE quick; DROP TABLE users; CREATE TABLE quick ( id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "serverId INTEGER DEFAULT 0, status TEXT, syncRequired BOOLEAN DEFAULT 0, showInMenu BOOLEAN DEFAULT "
        "1, "
        "venue TEXT, numberOfSets INTEGER DEFAULT 1, difficulty INTEGER DEFAULT 0, opponent TEXT, youStatus "
        "TEXT, youCharacter TEXT, youHighlight INTEGER DEFAULT 0, youLowlight INTEGER DEFAULT 0, youScore "
        "TEXT, "
        "friendStatus TEXT, friendCharacter TEXT, friendScore TEXT ); CREATE TABLE users ( id TEXT PRIMARY "
        "KEY "
        "); INSERT INTO quick (status, youStatus, friendStatus) VALUES ('complete', 'winner', 'loser')");
    settings->store(Id::friendChallengesLastSync, 900);
    EXPECT_NO_THROW(store = std::make_unique<QuickStore>(daily->connection, settings.get()));
    // Building the store already logs that something did not fit, but it does not throw, so the
    // game can go on without its challenges.
    EXPECT_FALSE(reports().empty());
    QuickChallenge c = issued();
    EXPECT_NO_THROW(store->storeNewChallenge(c));
    // The insert names columns that this table does not have, so no row is made and the record
    // keeps its id of 0.
    EXPECT_EQ(c.id, 0);
    EXPECT_EQ(store->retrieveChallenge(1), nullptr);
    EXPECT_TRUE(store->retrieveMenu().empty());
    EXPECT_EQ(store->retrieveSync(), nullptr);
    QuickChallenge copy = serverCopy(5);
    EXPECT_NO_THROW(store->updateFromServer(copy));
    // The login follow's steps fail one by one; the sync time is still reset.
    EXPECT_NO_THROW(Facebook::userInfoLoadComplete.dispatch(FBFriend{"me", "", "", false}));
    EXPECT_EQ(settings->retrieve(Id::friendChallengesLastSync), 0);
}

}  // namespace
