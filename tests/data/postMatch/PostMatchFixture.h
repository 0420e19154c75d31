/*
 * Provides the common ground for post-match handler tests: a builder for finished results, a small
 * players database and a fixture that wires a store manager over real files. A test builds a match
 * with match() and a score with result(), passes both to a handler through play(), and then reads
 * the counters with setting() and the unlocks with reached(). The stores share connections and
 * hold pointers to one another, so the order in which SetUp() creates them matters.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ContentFixtures.h"
#include "data/DataTest.h"
#include "data/config/Id.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/DailyStore.h"
#include "data/db/QuickStore.h"
#include "data/services/AchievementService.h"
#include "data/services/Achievements.h"
#include "data/services/DailyService.h"
#include "data/services/MatchConfigurator.h"
#include "data/services/QuickService.h"
#include "data/services/StoreManager.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "nativeExtensions/gameCenter/ScriptedPlayGames.h"

namespace lobwick::data::test {

using nativeExtensions::ScriptedPlayGames;

// A finished match as the match world reports it, built from the games of each set, user first.
struct Result {
    engine::ScoreConfig you, them;
    engine::Score youScore, themScore;
};

// Fills both sides from one list of pairs and derives the totals. For 6-3, 4-6, 6-2 the user gets
// 2 sets and 16 games, the opponent 1 set and 11 games. The list may hold at most five pairs, one
// for each set field. A pair with equal games counts as a set for the opponent, so give decided
// sets only.
inline Result result(std::vector<std::pair<int, int>> sets, int youPoints = 0, int themPoints = 0) {
    Result r;
    // These point into the local r and are used only before it is returned.
    int* youSets[] = {&r.you.set1, &r.you.set2, &r.you.set3, &r.you.set4, &r.you.set5};
    int* themSets[] = {&r.them.set1, &r.them.set2, &r.them.set3, &r.them.set4, &r.them.set5};
    for (std::size_t k = 0; k < sets.size(); ++k) {
        auto [a, b] = sets[k];
        *youSets[k] = a;
        *themSets[k] = b;
        r.youScore.totalGames += a;
        r.themScore.totalGames += b;
        (a > b ? r.youScore.sets : r.themScore.sets) += 1;
    }
    r.youScore.totalPoints = youPoints;
    r.themScore.totalPoints = themPoints;
    // A second serve somewhere, so that firstServe stays out of tests that are not about it.
    r.you.serve1Total = 10;
    // Nine first serves in out of ten leaves one second serve.
    r.you.serve1In = 9;
    return r;
}

// Characters "you", "a", "b", "c"; club matches club1 and club2; world-domination wd1 and wd2;
// slam au2014 with seeds a (1) and b (2) in both genders' lists.
inline const std::string kPostMatchPlayers =
    "INSERT INTO players (id, fullName, shortName, female) VALUES ('you', 'Your Self', 'You', 0),"
    " ('a', 'ANNA ALBA', 'Alba', 1), ('b', 'bo bright', 'Bright', 0), ('c', 'Cy Cole', 'Cole', 0);"
    "INSERT INTO matches VALUES ('club1', 'club', 1, 'park', 'you', 'a', 1, 6, 0),"
    " ('club2', 'club', 2, 'park', 'you', 'b', 1, 6, 0),"
    " ('wd1', 'worldDom', 1, 'park', 'you', 'a', 1, 6, 0), ('wd2', 'worldDom', 2, 'park', 'you', 'b', 1, 6, "
    "0);"
    "INSERT INTO slams VALUES ('au2014', 'a', 1, 'female'), ('au2014', 'b', 2, 'male');";

// A store manager over a fresh storage directory with real SQLite files, the players database
// above, and the unlock-only game service signed in, so every achievement reached is recorded.
class PostMatchTest : public DataTest {
  protected:
    // The settings store comes first because the others take its connection or a pointer to it.
    // The daily store must exist before the quick store, which shares its connection, and the
    // quick store before its service. The players file is written before the store that is given
    // its directory.
    void SetUp() override {
        DataTest::SetUp();
        package = dir / "package";
        makeDb(package / "players.db", playersSql(kPostMatchPlayers));
        sm.settingsStore = std::make_unique<SettingsStore>();
        sm.progressStore = std::make_unique<ProgressStore>();
        sm.playersStore = std::make_unique<PlayersStore>(sm.settingsStore.get(), package);
        sm.achievementsStore = std::make_unique<AchievementsStore>(sm.settingsStore->connection);
        sm.currentMatchStore = std::make_unique<CurrentMatchStore>(sm.settingsStore->connection);
        sm.dailyStore = std::make_shared<DailyStore>(sm.settingsStore.get());
        // Gets the address of the manager itself, so sm has to stay where it is for the whole
        // test.
        sm.dailyService = std::make_shared<DailyService>(&sm);
        sm.quickStore = std::make_shared<QuickStore>(sm.dailyStore->connection, sm.settingsStore.get());
        sm.quickService = std::make_shared<QuickService>(sm.quickStore.get(), sm.settingsStore.get());
        // Signed in before any handler runs, since an unlock made while signed out would not be
        // recorded and reached() would miss it.
        playGames.available = playGames.signedIn = true;
        sm.achievementService = std::make_shared<AchievementService>(*sm.achievementsStore, &playGames);
        sm.matchConfigurator = std::make_shared<MatchConfigurator>(
            sm.settingsStore.get(), nullptr, sm.currentMatchStore.get(), sm.quickStore.get());
    }

    // Builds a match of "you", under the user's control, against "a". The player objects are new
    // on each call, so a test may change a name or an opponent without touching another match.
    engine::MatchConfig match(const std::string& id, const std::string& mode, int sets = 1, int level = 1) {
        engine::MatchConfig c;
        c.id = id;
        c.gameMode = mode;
        c.gameLevel = level;
        c.setNumberOfSets(sets);
        c.player = std::make_shared<engine::PlayerConfig>();
        c.player->id = "you";
        c.player->userControlled = true;
        c.opponent = std::make_shared<engine::PlayerConfig>();
        c.opponent->id = "a";
        return c;
    }

    template <class Handler>
    void play(Handler& h, const engine::MatchConfig& c, const Result& r) {
        // Gives the user's side before the opponent's, both for the set scores and for the totals;
        // swapping them would turn a win into a defeat.
        h.storeScore(c, r.you, r.them, r.youScore, r.themScore);
    }

    double setting(std::string_view key) const { return sm.settingsStore->retrieve(key); }
    // Achievements reached so far, by member name.
    std::vector<std::string> reached() const {
        // Holds pointers to the id constants and compares by value below. An id that is not in
        // this table, such as ace or hitWinner, is left out without notice, so an empty answer
        // says nothing about those.
        static const std::vector<std::pair<const std::string*, const char*>> names{
            {&Achievements::bagel, "bagel"},
            {&Achievements::breadstick, "breadstick"},
            {&Achievements::firstServe, "firstServe"},
            {&Achievements::tennisClub, "tennisClub"},
            {&Achievements::firstRound, "firstRound"},
            {&Achievements::topDog, "topDog"},
            {&Achievements::dblBagel, "dblBagel"},
            {&Achievements::dailyChallenge3Days, "dailyChallenge3Days"},
            {&Achievements::seed16th, "seed16th"},
            {&Achievements::trpBagel, "trpBagel"},
            {&Achievements::seedSlam, "seedSlam"},
            {&Achievements::dominate, "dominate"},
            {&Achievements::triStar, "triStar"}};
        // Names come in the order of unlocking, and an achievement unlocked twice appears twice,
        // so a test on one round clears playGames.unlocked first.
        std::vector<std::string> out;
        for (const auto& id : playGames.unlocked)
            for (const auto& [member, name] : names)
                if (*member == id) out.emplace_back(name);
        return out;
    }

    std::filesystem::path package;
    // Declared before sm so that it is destroyed after it: the achievement service owned by sm
    // keeps this object's address.
    ScriptedPlayGames playGames;
    StoreManager sm;
};

}  // namespace lobwick::data::test
