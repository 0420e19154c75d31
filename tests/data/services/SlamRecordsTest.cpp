/*
 * Builds one sound draw record per test and checks how it, and damaged copies of it, are read
 * back. The fixture opens the settings, players and current-match stores, plays a first round and
 * keeps the seeds, the seed map and the parsed JSON. The first two tests hand record text straight
 * to rebuildSlamDraw; the last goes through the database, with saveSlam writing the rows and
 * MatchConfigurator reading them. Seeds count from 1 and containers from 0, so the user's seed 7
 * is seeds[6] throughout.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/SettingsStore.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/SlamRecords.h"
#include "data/services/StoreManager.h"
#include "data/vo/SlamStatus.h"
#include "platform/display/Sprite.h"
#include "platform/random/RandomSource.h"

// Stored slam records read back over the shipped players database: what rebuilds, what is refused
// and why, and that a refused record costs no saved row.
namespace lobwick::data::test {
namespace {

class SlamRecordsTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        const std::filesystem::path package = std::filesystem::path(LOBWICK_BINARY_DIR) / "package";
        // The settings store comes first because the stores after it borrow from it: the players
        // store takes its pointer and the match store its connection.
        sm.settingsStore = std::make_unique<SettingsStore>();
        sm.playersStore = std::make_unique<PlayersStore>(sm.settingsStore.get(), package);
        sm.currentMatchStore = std::make_unique<CurrentMatchStore>(sm.settingsStore->connection);
        sm.matchConfigurator = std::make_shared<MatchConfigurator>(sm.settingsStore.get(), nullptr,
                                                                   sm.currentMatchStore.get(), nullptr);
        sm.matchConfigurator->setStoreManager(&sm);

        // A 2019 women's draw with the user at seed 7, its first round played by the computer.
        auto rows = sm.playersStore->retrieveSlamGender("us2019", "female");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with fewer
        // than 16 seeds, and seeds[6] below stays in range.
        ASSERT_TRUE(rows && rows->size() == 16u);
        for (auto& row : *rows)
            seeds.push_back(std::make_shared<SeedConfig>(row));
        // A fixed seed, so that the computer's results do not vary between runs. The source is
        // declared before the draw that holds its address and is therefore destroyed after it.
        platform::SeededRandomSource random(11);
        SlamStatus draw(3, seeds, *seeds[6], nullptr, &random);
        draw.prepareFirstRoundOpponent();
        // The work is done in the condition: each call plays one match, until a call returns
        // false.
        while (draw.playNextMatch()) {
        }
        seedMap = draw.seedMap;
        sound = nlohmann::json::parse(draw.toJson());
    }

    // Nothing is checked here, so a test can pass any text, or a seed outside 1 to 16.
    StoredSlamRecord stored(const std::string& status, int seed = 7) const {
        return {"us2019", "female", seed, status};
    }
    // The saved slam rows as the draw screen leaves them before a match.
    void saveSlam(const std::string& status) {
        CurrentMatchData d;
        d.slamId = "us2019";
        d.slamGender = "female";
        d.slamSeed = 7;
        // The seed and the player id must name the same entrant: seed 7 is seeds[6].
        d.slamPlayerId = seeds[6]->playerId;
        d.slamStatus = status;
        ASSERT_TRUE(sm.currentMatchStore->storeSlam(d));
    }

    StoreManager sm;
    std::vector<std::shared_ptr<SeedConfig>> seeds;
    // Indexed by seed, with entry 0 unused. A value is a first-round position counted from 1, so
    // seed s stands in rounds[0][seedMap[s] - 1].
    std::array<int, 17> seedMap{};
    // The unharmed record. Tests change copies of it and compare rebuilt draws with it.
    nlohmann::json sound;
};

TEST_F(SlamRecordsTest, ASoundRecordRebuildsTheSeedsAndTheDrawOnTheGivenArt) {
    auto art = std::make_shared<platform::Sprite>();
    auto line = std::make_shared<platform::Sprite>();
    // The name ties the art to a slot: this child is expected on rounds[0][0] further down.
    line->setName("inline1_1");
    art->addChild(line);
    std::string why;
    // Asks for 5 sets where the fixture's draw was made with 3, so the check on setsPerMatch can
    // tell which of the two was used.
    auto draw = rebuildSlamDraw(*sm.playersStore, stored(sound.dump()), 5, art, why);
    ASSERT_TRUE(draw) << why;
    ASSERT_EQ(draw->seeds.size(), 16u);
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_EQ(draw->seeds[k]->seed, int(k) + 1);
        EXPECT_EQ(draw->seeds[k]->playerId, seeds[k]->playerId) << "seed " << k + 1;
        EXPECT_EQ(draw->seeds[k]->slamId, "us2019");
        EXPECT_EQ(draw->seeds[k]->gender, "female");
        ASSERT_TRUE(draw->seeds[k]->player);
    }
    // Pointers are compared here and for the players below: the user and the status must share the
    // objects in seeds, not hold equal copies of them.
    EXPECT_EQ(draw->you, draw->seeds[6]);
    EXPECT_TRUE(draw->you->isYou);
    EXPECT_EQ(draw->status->seedMap, seedMap);
    EXPECT_EQ(draw->status->setsPerMatch, 5) << "the sets are the reader's, not the record's";
    EXPECT_EQ(draw->status->players, draw->seeds);
    EXPECT_EQ(draw->status->rounds[0][0].inlineSprite, line);
    // Writing the rebuilt draw out again lets every slot be compared in the stored form, including
    // slots of rounds not yet played.
    const auto rebuilt = nlohmann::json::parse(draw->status->toJson());
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t i = 0; i < sound["rounds"][r].size(); ++i)
            for (const char* key : {"player", "score", "played", "won"})
                EXPECT_EQ(rebuilt["rounds"][r][i][key], sound["rounds"][r][i][key]) << r << " " << i << key;
    // The opponent mark is not among the four keys compared above, so it is checked on the match
    // itself.
    auto next = draw->status->getNextPlayerMatch();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->player2->isOpponent);
}

// Each case departs from the sound record in one respect. Reasons count rounds and slots from 1
// while the edits index from 0, so r["rounds"][2][1] is reported as slot 2 of round 3. Seed map
// entries keep their index, which is already the seed. The last two cases leave the record alone
// and pass a seed just outside 1 to 16.
TEST_F(SlamRecordsTest, MalformedRecordsAreRefusedWithTheirReason) {
    using Edit = std::function<void(nlohmann::json&)>;
    const struct Case {
        const char* what;
        Edit edit;  // on the sound record; none: `text` is the whole record
        const char* text;
        int seed;
        // Searched for inside the message, so the wording around it may change without breaking
        // the case.
        const char* reason;  // part of the reason given
    } cases[] = {
        {"not JSON", nullptr, "{\"rounds\": [", 7, "not JSON"},
        {"not an object", nullptr, "[1, 2, 3]", 7, "not an object"},
        {"an empty text", nullptr, "", 7, "not JSON"},
        {"a seed map of 16", [](auto& r) { r["seedMap"].erase(16); }, nullptr, 7, "not 17 numbers"},
        {"a seed map of 18", [](auto& r) { r["seedMap"].push_back(0); }, nullptr, 7, "not 17 numbers"},
        {"entry 0 is 3", [](auto& r) { r["seedMap"][0] = 3; }, nullptr, 7, "entry 0 is 3"},
        {"a repeated position", [](auto& r) { r["seedMap"][5] = r["seedMap"][6]; }, nullptr, 7, "twice"},
        {"a position 17", [](auto& r) { r["seedMap"][9] = 17; }, nullptr, 7, "entry 9"},
        {"a position 0 for a seed", [](auto& r) { r["seedMap"][2] = 0; }, nullptr, 7, "entry 2"},
        {"a seed map of texts", [](auto& r) { r["seedMap"][4] = "9"; }, nullptr, 7, "entry 4"},
        {"a quarter-final of 7", [](auto& r) { r["rounds"][1].erase(7); }, nullptr, 7, "round 2"},
        {"a first round of 17", [](auto& r) { r["rounds"][0].push_back(r["rounds"][0][0]); }, nullptr, 7,
         "round 1"},
        {"three rounds", [](auto& r) { r["rounds"].erase(3); }, nullptr, 7, "four rounds"},
        {"no rounds", [](auto& r) { r.erase("rounds"); }, nullptr, 7, "four rounds"},
        {"a slot that is no object", [](auto& r) { r["rounds"][2][1] = 4; }, nullptr, 7, "slot 2 of round 3"},
        {"4 rounds complete", [](auto& r) { r["roundsComplete"] = 4; }, nullptr, 7, "roundsComplete"},
        {"-1 rounds complete", [](auto& r) { r["roundsComplete"] = -1; }, nullptr, 7, "roundsComplete"},
        {"2.5 rounds complete", [](auto& r) { r["roundsComplete"] = 2.5; }, nullptr, 7, "roundsComplete"},
        {"rounds complete missing", [](auto& r) { r.erase("roundsComplete"); }, nullptr, 7, "roundsComplete"},
        {"a score as text", [](auto& r) { r["rounds"][0][3]["score"] = "2"; }, nullptr, 7, "score"},
        {"a negative score", [](auto& r) { r["rounds"][0][3]["score"] = -1; }, nullptr, 7, "score"},
        {"played as text", [](auto& r) { r["rounds"][0][0]["played"] = "yes"; }, nullptr, 7, "\"played\""},
        {"won as a number", [](auto& r) { r["rounds"][1][0]["won"] = 1; }, nullptr, 7, "\"won\""},
        {"a colour as a number", [](auto& r) { r["rounds"][0][0]["inline"]["colorTransform"] = 255; },
         nullptr, 7, "\"inline\""},
        {"a player as a number", [](auto& r) { r["rounds"][1][2]["player"] = 5; }, nullptr, 7, "player"},
        {"a first-round slot without a player", [](auto& r) { r["rounds"][0][4]["player"] = nullptr; },
         nullptr, 7, "slot 5 names no player"},
        {"a first-round slot with an empty id", [](auto& r) { r["rounds"][0][9]["player"] = ""; }, nullptr, 7,
         "slot 10 names no player"},
        {"an unknown player", [](auto& r) { r["rounds"][0][2]["player"] = "nobody"; }, nullptr, 7, "nobody"},
        {"a player twice in the first round",
         [](auto& r) { r["rounds"][0][3]["player"] = r["rounds"][0][2]["player"]; }, nullptr, 7, "twice"},
        {"stored seed 0", [](auto&) {}, nullptr, 0, "seed 0"},
        {"stored seed 17", [](auto&) {}, nullptr, 17, "seed 17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Edited cases have a null text, and building a std::string from a null pointer is
        // undefined.
        std::string text = c.text ? c.text : "";
        if (c.edit) {
            // A fresh copy for each case, so edits do not add up.
            nlohmann::json r = sound;
            c.edit(r);
            text = r.dump();
        }
        std::string why;
        // Both halves matter: a record refused for another reason than the intended one fails on
        // the next line.
        EXPECT_FALSE(rebuildSlamDraw(*sm.playersStore, stored(text, c.seed), 1, nullptr, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    // What a sound record may lack or spell otherwise still reads.
    const struct {
        const char* what;
        Edit edit;
    } lenient[] = {
        {"no seed map (an older record)",
         [&](auto& r) {
             // Without a map the reader has to assume the master map, so the first round must be
             // put in that order too, or the record would contradict itself.
             r.erase("seedMap");
             // Its first round then lies by the master map.
             nlohmann::json first = nlohmann::json::array();
             // For each position p, finds the seed the master map puts there and appends the slot
             // that seed holds in this record. If the master map had seed 5 at position 3 and this
             // record had it at 12, slot index 11 would become the third entry.
             for (int p = 1; p <= 16; ++p)
                 for (int s = 1; s <= 16; ++s)
                     if (SlamStatus::masterSeedMap[std::size_t(s)] == p)
                         first.push_back(r["rounds"][0][std::size_t(seedMap[std::size_t(s)] - 1)]);
             // Replaced only after the loop, which still reads the old order.
             r["rounds"][0] = first;
         }},
        {"a whole score written 2.0", [](auto& r) { r["rounds"][0][3]["score"] = 2.0; }},
        {"an unknown colour name", [](auto& r) { r["rounds"][0][0]["inline"]["colorTransform"] = "pink"; }},
        {"a later round naming nobody seeded", [](auto& r) { r["rounds"][1][0]["player"] = "nobody"; }},
        {"no setsPerMatch", [](auto& r) { r.erase("setsPerMatch"); }},
    };
    for (const auto& c : lenient) {
        SCOPED_TRACE(c.what);
        nlohmann::json r = sound;
        c.edit(r);
        std::string why;
        EXPECT_TRUE(rebuildSlamDraw(*sm.playersStore, stored(r.dump()), 1, nullptr, why)) << why;
    }
}

TEST_F(SlamRecordsTest, AMalformedSavedSlamIsNotReopenedButLoggedAndKept) {
    // Three depths of damage: text that is not JSON, a seed map that contradicts itself, and a
    // well-formed record whose player the database does not know.
    nlohmann::json repeated = sound;
    repeated["seedMap"][5] = repeated["seedMap"][6];
    nlohmann::json unknown = sound;
    unknown["rounds"][0][0]["player"] = "nobody";
    for (const std::string& status : {std::string("not a draw"), repeated.dump(), unknown.dump()}) {
        SCOPED_TRACE(status.substr(0, 30));
        saveSlam(status);
        // A new configurator for each status, so nothing an earlier one has read can influence the
        // result.
        MatchConfigurator fresh(sm.settingsStore.get(), nullptr, sm.currentMatchStore.get(), nullptr);
        fresh.setStoreManager(&sm);
        // Counted beforehand because reports pile up over the loop; each refusal must add exactly
        // one.
        const std::size_t before = reports().size();
        EXPECT_FALSE(fresh.getSlamDrawView());
        const auto r = reports();
        ASSERT_EQ(r.size(), before + 1);
        EXPECT_EQ(r.back().first, "MatchConfigurator.getSlamDrawView");
        EXPECT_NE(r.back().second.find("us2019 female"), std::string::npos) << r.back().second;

        // Every row stays for a later build that reads it.
        MatchConfigurator again(sm.settingsStore.get(), nullptr, sm.currentMatchStore.get(), nullptr);
        // Read by another instance after the refusal, so the values come from the database and not
        // from anything the first one kept in memory.
        const auto rows = again.restoreData();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->slamStatus, status);
        EXPECT_EQ(rows->slamSeed, 7);
        EXPECT_TRUE(again.hasStoredSlam());
    }
    // The sound record reopens from the same rows.
    saveSlam(sound.dump());
    // Uses the fixture's own configurator, which has not been asked for a draw before.
    auto draw = sm.matchConfigurator->getSlamDrawView();
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->you->seed, 7);
    EXPECT_EQ(draw->status->setsPerMatch, 1) << "a new player's slams are one set a match";
}

}  // namespace
}  // namespace lobwick::data::test
