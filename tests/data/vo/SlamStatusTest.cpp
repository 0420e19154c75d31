/*
 * Exercises SlamStatus, a knockout draw of sixteen seeds, from single computer matches up to a
 * whole draw written out and read back. Scripted draws pin exact thresholds and swaps, while
 * seeded sources serve the statistics and full runs. Draw takes a round in order: computerMatches
 * plays until the user's pair is left, playYours reports that pair, and updateDisplay paints
 * BracketArt, whose children the checks read by name. The flags isYou, isOpponent and lost sit on
 * SeedConfig objects shared by the draw's slots and the test, so separate draws need separate
 * seeds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/vo/SlamStatus.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/display/Sprite.h"
#include "platform/random/RandomSource.h"
#include "platform/text/TextField.h"

namespace lobwick::data::test {
namespace {

using platform::ColorTransform;

// Hands out the values it was given, in turn.
class ScriptedRandom final : public platform::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    // Running past the script is recorded as a failure instead of reading beyond the vector; the
    // 0.5 merely lets the code under test finish.
    double next() override {
        if (taken >= _values.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.5;
        }
        return _values[taken++];
    }
    // Public so that tests can check how many draws were consumed as well as what they led to.
    std::size_t taken = 0;

  private:
    std::vector<double> _values;
};

// Five equal draws make weightedRandom's mean exactly `mean`; then the draw of r.
std::vector<double> resolving(double mean, double rDraw) {
    return {mean, mean, mean, mean, mean, rDraw};
}

// The id is the same on the seed and on its player and does not depend on the slam: seed 3 is "p3"
// in each of them.
std::shared_ptr<SeedConfig> seedOf(const std::string& slam, int s) {
    auto seed = std::make_shared<SeedConfig>();
    seed->slamId = slam;
    seed->playerId = "p" + std::to_string(s);
    seed->seed = s;
    seed->gender = "female";
    seed->player = std::make_shared<engine::PlayerConfig>();
    seed->player->id = seed->playerId;
    return seed;
}

std::vector<std::shared_ptr<SeedConfig>> seedsOf(const std::string& slam) {
    // Seed s ends up at index s - 1, an offset the tests rely on throughout: seeds[11] is seed 12.
    std::vector<std::shared_ptr<SeedConfig>> seeds;
    for (int s = 1; s <= 16; ++s)
        seeds.push_back(seedOf(slam, s));
    return seeds;
}

// A stand-in for the bracket art: every named child of a `SlamDrawSprite`, grouped by round.
struct BracketArt {
    BracketArt() {
        // The slot count halves from round to round: 16 >> 0 is 16, then 8, 4 and 2 for the final.
        // The shift binds tighter than the comparison, so it needs no brackets of its own.
        for (int r = 1; r <= 4; ++r) {
            auto group = std::make_shared<platform::Sprite>();
            root->addChild(group);
            for (int i = 1; i <= 16 >> (r - 1); ++i) {
                const std::string at = std::to_string(r) + "_" + std::to_string(i);
                add(*group, std::make_shared<platform::Sprite>(), "inline" + at);
                // The final has lines but no outlines or score fields, and checks on round 4 must
                // leave those out.
                if (r == 4) continue;
                add(*group, std::make_shared<platform::Sprite>(), "outline" + at);
                auto field = std::make_shared<platform::TextField>();
                add(*group, field, "score" + at);
                fields[field->name()] = field;
            }
        }
    }
    // The child goes into the group and into the lookup map as the same object, so a test sees
    // whatever the draw does to the art.
    void add(platform::DisplayObjectContainer& group, platform::DisplayObjectPtr child,
             const std::string& name) {
        child->setName(name);
        group.addChild(child);
        named[name] = child;
    }
    // at() throws on a misspelt name, where operator[] of the map would insert a null pointer that
    // is then dereferenced.
    platform::DisplayObject& operator[](const std::string& name) { return *named.at(name); }
    std::string text(const std::string& name) { return fields.at(name)->text(); }

    // Default member initialisers run before the constructor's body, so root already exists when
    // the body adds groups to it.
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::map<std::string, platform::DisplayObjectPtr> named;
    std::map<std::string, std::shared_ptr<platform::TextField>> fields;
};

// Takes a round counted from 1 but a slot counted from 0: at(1, 2) is "1_3".
std::string at(int round, std::size_t slot) {
    return std::to_string(round) + "_" + std::to_string(slot + 1);
}

// --- computer matches

TEST(AiResolveMatch, ThresholdUpsetsAndScoreLines) {
    // Bounds are inclusive, so a row sits at a bound or just below it, and its partner lies this
    // little above. The step must stay far smaller than the gaps between bounds.
    const double e = 1e-9;
    // With seed 1 over seed 16, c is 0 and r is the scripted draw itself.
    const double c1 = 0.0;
    // Seed 8 beating 9: c = 0.15 - 0.01; seed 9 beating 8: 0.15 + 0.01.
    const double c8 = 0.14, c9 = 0.16;
    // To trace a row, compare the mean with p for the winner, then compute r = c + draw * (1 - c)
    // and look it up. For 8 v 9 just below p, seed 8 wins with c = 0.14, so r = 0.14 + 0.5 * 0.86
    // = 0.57, which lies between 0.3 and 0.6 and gives 6-3. In 1 v 16 just above p, c is 0.30 and
    // r = 0.65, so seed 16 wins 6-4. Scores are listed by player, not by winner.
    struct Row {
        const char* what;
        int a, b, sets;
        std::vector<double> draws;
        int score1, score2;
    } rows[] = {
        // p = 0.53 for 8 v 9 and 0.95 for 1 v 16; player 1 wins below it.
        {"8 v 9 just below p", 8, 9, 1, resolving(0.53 - e, 0.5), 6, 3},
        {"8 v 9 just above p", 8, 9, 1, resolving(0.53 + e, 0.5), 3, 6},
        {"1 v 16 just below p", 1, 16, 1, resolving(0.95 - e, 0.5), 6, 3},
        {"1 v 16 just above p", 1, 16, 1, resolving(0.95 + e, 0.5), 4, 6},
        {"16 v 1: p is 0.05", 16, 1, 1, resolving(0.05 - e, 0.5), 6, 4},
        // c from the winner's seed: r = c + draw * (1 - c) meets the 0.3 bound exactly.
        {"seed 8 wins, r at 0.3", 8, 9, 1, resolving(0.5, (0.3 - c8) / (1 - c8) - e), 6, 2},
        {"seed 8 wins, r above 0.3", 8, 9, 1, resolving(0.5, (0.3 - c8) / (1 - c8) + e), 6, 3},
        {"seed 9 wins, r at 0.3", 8, 9, 1, resolving(0.6, (0.3 - c9) / (1 - c9) - e), 2, 6},
        {"seed 9 wins, r above 0.3", 8, 9, 1, resolving(0.6, (0.3 - c9) / (1 - c9) + e), 3, 6},
        {"seed 16's upset: c 0.30, r exactly 0.30", 1, 16, 1, resolving(0.99, 0), 2, 6},
        {"seed 16's upset: r above 0.30", 1, 16, 1, resolving(0.99, e), 3, 6},
        // One set, every bound at and just above.
        {"r 0.9", 1, 16, 1, resolving(0.5, 0.9), 6, 4},
        {"r above 0.9", 1, 16, 1, resolving(0.5, 0.9 + e), 7, 5},
        {"r 0.6", 1, 16, 1, resolving(0.5, 0.6), 6, 3},
        {"r above 0.6", 1, 16, 1, resolving(0.5, 0.6 + e), 6, 4},
        {"r 0.3", 1, 16, 1, resolving(0.5, 0.3), 6, 2},
        {"r above 0.3", 1, 16, 1, resolving(0.5, 0.3 + e), 6, 3},
        {"r 0.15", 1, 16, 1, resolving(0.5, 0.15), 6, 1},
        {"r above 0.15", 1, 16, 1, resolving(0.5, 0.15 + e), 6, 2},
        {"r 0.05", 1, 16, 1, resolving(0.5, 0.05), 6, 0},
        {"r above 0.05", 1, 16, 1, resolving(0.5, 0.05 + e), 6, 1},
        {"r 0", 1, 16, 1, resolving(0.5, c1), 6, 0},
        // Three sets.
        {"3 sets, r 0.5", 1, 16, 3, resolving(0.5, 0.5), 2, 0},
        {"3 sets, r above 0.5", 1, 16, 3, resolving(0.5, 0.5 + e), 2, 1},
        {"3 sets, upset", 1, 16, 3, resolving(0.99, 0.9), 1, 2},
        // Five sets, and any other count as five.
        {"5 sets, r 0.7", 1, 16, 5, resolving(0.5, 0.7), 3, 1},
        {"5 sets, r above 0.7", 1, 16, 5, resolving(0.5, 0.7 + e), 3, 2},
        {"5 sets, r 0.4", 1, 16, 5, resolving(0.5, 0.4), 3, 0},
        {"5 sets, r above 0.4", 1, 16, 5, resolving(0.5, 0.4 + e), 3, 1},
        {"2 sets count as 5", 1, 16, 2, resolving(0.5, 0.8), 3, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // A new script for each row, so that the count of draws taken starts at 0 and no value
        // leaks into the next match.
        ScriptedRandom random(row.draws);
        SlamMatchResult m;
        m.player1 = seedOf("au2012", row.a);
        m.player2 = seedOf("au2012", row.b);
        aiResolveMatch(row.sets, m, &random);
        EXPECT_EQ(m.score1, row.score1);
        EXPECT_EQ(m.score2, row.score2);
        EXPECT_EQ(random.taken, 6u) << "five draws for the winner, one for the score";
    }
}

TEST(AiResolveMatch, SeededOddsFollowTheSeeds) {
    // The fixed seed matters for the count of upsets below: 20000 tries at 8 in a million give
    // 0.16 expected losses, so zero is likely but not certain for another seed. The tolerances are
    // about four standard errors wide: for the win rate, sqrt(0.589 * 0.411 / 20000) is about
    // 0.0035 against 0.015.
    platform::SeededRandomSource random(20270101);
    constexpr int n = 20000;
    int eightWins = 0, oneLosses = 0, bagels = 0;
    for (int i = 0; i < n; ++i) {
        SlamMatchResult m;
        m.player1 = seedOf("au2012", 8);
        m.player2 = seedOf("au2012", 9);
        aiResolveMatch(1, m, &random);
        ASSERT_NE(m.score1, m.score2) << "a computer match never ends level";
        if (m.score1 > m.score2) ++eightWins;

        SlamMatchResult top;
        top.player1 = seedOf("au2012", 1);
        top.player2 = seedOf("au2012", 16);
        aiResolveMatch(1, top, &random);
        if (top.score1 < top.score2) ++oneLosses;
        if (top.score1 == 6 && top.score2 == 0) ++bagels;
    }
    // 0.589 for one seed of difference (the mean of five uniforms below 0.53).
    EXPECT_NEAR(eightWins / double(n), 0.589, 0.015);
    // About 8 in a million.
    EXPECT_EQ(oneLosses, 0);
    // c is 0 when seed 1 wins, so r is uniform and 6-0 takes r up to 0.05.
    EXPECT_NEAR(bagels / double(n), 0.05, 0.006);
}

// --- the seed map

TEST(SlamSeedMap, TheTopFourNeverMoveAndLaterEditionsShuffleTheRest) {
    const std::vector<int> master(SlamStatus::masterSeedMap.begin(), SlamStatus::masterSeedMap.end());
    // Entry s of the map is the first-round position of seed s, counted from 1, and entry 0 is a
    // filler. The part that can be shuffled therefore starts at index 5, for seed 5.
    std::vector<int> masterRest(master.begin() + 5, master.end());
    std::sort(masterRest.begin(), masterRest.end());
    for (const std::string slam : {"au2012", "fr2013", "en2014", "us2015", "au2017", "fr2019"}) {
        SCOPED_TRACE(slam);
        // The slam id ends in its year from the third character on; of the editions listed, fr2013
        // and au2012 keep the master order.
        const bool shuffled = slam.substr(2) != "2012" && slam.substr(2) != "2013";
        std::set<std::array<int, 17>> maps;
        std::set<int> seedOnesOpponents;
        for (std::uint64_t k = 1; k <= 20; ++k) {
            platform::SeededRandomSource random(k);
            auto seeds = seedsOf(slam);
            SlamStatus draw(1, seeds, *seeds[0], nullptr, &random);
            const auto& map = draw.seedMap;
            // Positions 1 and 16 put seeds 1 and 2 in opposite halves, so they can meet in the
            // final at the earliest. Seeds 3 and 4 at 8 and 9 complete the halves, and seed 1 can
            // meet seed 3 in round 3.
            EXPECT_EQ((std::vector<int>(map.begin(), map.begin() + 5)), (std::vector<int>{0, 1, 16, 8, 9}));
            std::vector<int> rest(map.begin() + 5, map.end());
            if (!shuffled) {
                EXPECT_EQ(rest, std::vector<int>(master.begin() + 5, master.end()));
            }
            std::sort(rest.begin(), rest.end());
            EXPECT_EQ(rest, masterRest) << "seeds 5 to 16 take the other twelve positions";
            for (int s = 1; s <= 16; ++s)
                EXPECT_EQ(
                    draw.rounds[0][static_cast<std::size_t>(map[static_cast<std::size_t>(s)] - 1)].player,
                    seeds[static_cast<std::size_t>(s - 1)]);
            maps.insert(map);
            // Seed 1 stands at index 0, so index 1 holds its first opponent.
            seedOnesOpponents.insert(draw.rounds[0][1].player->seed);
        }
        if (shuffled) {
            // Loose bounds on 20 sources: they prove that the draws vary without demanding that no
            // two coincide.
            EXPECT_GT(maps.size(), 10u) << "each draw is shuffled anew";
            EXPECT_GT(seedOnesOpponents.size(), 3u);
            // Seeds 2 to 4 have fixed positions elsewhere, so no seed above 5 can be drawn next to
            // seed 1.
            EXPECT_GE(*seedOnesOpponents.begin(), 5);
        } else {
            EXPECT_EQ(maps.size(), 1u);
            EXPECT_EQ(seedOnesOpponents, std::set<int>{16});
        }
    }
}

// Follows the shuffle swap by swap. Entries 5 to 16 are visited in order with one draw apiece, and
// the partner may be any of the twelve, including entries already visited.
TEST(SlamSeedMap, EachOfEntriesFiveToSixteenSwapsWithADrawnEntry) {
    const auto& m = SlamStatus::masterSeedMap;
    struct Case {
        const char* what;
        // The extra 0.01 in values such as 1.01 / 12 keeps the product clear of a whole number,
        // where rounding could drop it to the entry before: 1.01 floors to 1 and picks entry 6.
        std::vector<double> draws;
        std::array<int, 17> expected;
    } cases[] = {
        // j = 5 + floor(draw * 12): draws that pick i itself change nothing.
        {"every entry kept",
         {0.01, 1.01 / 12, 2.01 / 12, 3.01 / 12, 4.01 / 12, 5.01 / 12, 6.01 / 12, 7.01 / 12, 8.01 / 12,
          9.01 / 12, 10.01 / 12, 11.01 / 12},
         m},
        // Every draw 0 swaps entry i with entry 5: entry 5 carries each along to the next.
        {"every swap with entry 5",
         std::vector<double>(12, 0.0),
         {m[0], m[1], m[2], m[3], m[4], m[16], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13],
          m[14], m[15]}},
        // The largest draw gives 16.
        {"entry 5 with 16, then kept",
         {0.999999, 1.01 / 12, 2.01 / 12, 3.01 / 12, 4.01 / 12, 5.01 / 12, 6.01 / 12, 7.01 / 12, 8.01 / 12,
          9.01 / 12, 10.01 / 12, 11.01 / 12},
         {m[0], m[1], m[2], m[3], m[4], m[16], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14],
          m[15], m[5]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.draws);
        auto seeds = seedsOf("us2019");
        SlamStatus draw(1, seeds, *seeds[0], nullptr, &random);
        EXPECT_EQ(draw.seedMap, c.expected);
        EXPECT_EQ(random.taken, 12u);
    }
    // The script is empty, so a single draw would already fail the test inside next().
    ScriptedRandom none({});
    auto seeds = seedsOf("en2013");
    SlamStatus draw(1, seeds, *seeds[0], nullptr, &none);
    EXPECT_EQ(none.taken, 0u) << "a 2013 draw draws nothing";
}

// --- a whole draw

// A draw with its art and the user at one seed; computer matches from a seeded source.
struct Draw {
    Draw(int sets, int yourSeed, const std::string& slam = "au2012", std::uint64_t seed = 7)
        : random(seed),
          seeds(seedsOf(slam)),
          you(seeds[static_cast<std::size_t>(yourSeed - 1)]),
          status(sets, seeds, *you, art.root, &random) {
        // The opponent has to be tagged before the first drawing, or its line would not start out
        // in the user's colour.
        status.prepareFirstRoundOpponent();
        status.updateDisplay();
    }
    int computerMatches() {
        // Stops when playNextMatch has nothing left that it may play. While the user is still in,
        // that is the end of the current round's other pairs; once the user is out, the loop runs
        // on through the remaining rounds.
        int n = 0;
        while (status.playNextMatch())
            ++n;
        return n;
    }
    // The user's match against whoever the draw gives: games of the one set and sets won.
    std::shared_ptr<SeedConfig> playYours(int yourGames, int theirGames, int yourSets, int theirSets) {
        auto next = status.getNextPlayerMatch();
        // The ASSERT macros need a function that returns void, so a missing match is reported here
        // and the caller gets null.
        if (!next) {
            ADD_FAILURE() << "no match for the user";
            return nullptr;
        }
        // The user comes first in the match whatever slot it holds, even as seed 16 in the lower
        // slot of the first pair.
        EXPECT_EQ(next->player1, you);
        EXPECT_EQ(next->score1 + next->score2, 0);
        engine::MatchConfig config;
        config.player = you->player;
        config.opponent = next->player2->player;
        config.setNumberOfSets(status.setsPerMatch);
        engine::ScoreConfig yourStats, theirStats;
        // Games and sets are both passed on, and the draw's number of sets decides which of them
        // it shows and judges by.
        yourStats.set1 = yourGames;
        theirStats.set1 = theirGames;
        engine::Score yours, theirs;
        yours.sets = yourSets;
        theirs.sets = theirSets;
        status.updatePlayerMatchResult(config, yourStats, theirStats, yours, theirs);
        status.updateDisplay();
        return next->player2;
    }
    // Where a player stands in a round, as the art's slot suffix.
    std::string slotOf(const std::shared_ptr<SeedConfig>& p, int round) {
        // Gives an empty string when the player did not reach the round, so callers must test for
        // that before using the suffix as an art name.
        const auto& slots = status.rounds[static_cast<std::size_t>(round - 1)];
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].player == p) return at(round, i);
        return "";
    }
    const ColorTransform& line(const std::string& suffix) { return art["inline" + suffix].colorTransform(); }
    // Every played pair's winner stands in the next round, and every slot is drawn from its flags.
    void checkBracket() {
        for (std::size_t r = 0; r < 4; ++r) {
            const auto& round = status.rounds[r];
            // Neighbouring slots form a pair, and slot i / 2 of the next round takes the winner:
            // indexes 6 and 7 both lead to 3.
            for (std::size_t i = 0; i < round.size(); i += 2) {
                if (!round[i].played) continue;
                EXPECT_TRUE(round[i + 1].played);
                EXPECT_NE(round[i].won, round[i + 1].won) << "one winner of pair " << at(int(r) + 1, i);
                // The final has no next round to look its winner up in.
                if (r < 3) {
                    EXPECT_EQ(status.rounds[r + 1][i / 2].player,
                              (round[i].won ? round[i] : round[i + 1]).player);
                }
            }
            for (std::size_t i = 0; i < round.size(); ++i) {
                const auto& n = round[i];
                const std::string s = at(int(r) + 1, i);
                EXPECT_EQ(art["inline" + s].visible(), n.player != nullptr) << s;
                // The flag belongs to the shared seed, not to the slot, so a beaten player must be
                // grey in earlier rounds too, including those it won.
                if (n.player && n.player->lost) {
                    EXPECT_EQ(line(s), SlamStatus::otherLose) << "beaten is grey: " << s;
                }
                // BracketArt has no score or outline for the final, and looking one up would
                // throw.
                if (r == 3) continue;
                EXPECT_EQ(art.text("score" + s), n.played ? std::to_string(n.score) : "") << s;
                EXPECT_EQ(art["outline" + s].visible(), n.played && n.won) << s;
            }
        }
    }

    // Members are initialised in the order they are declared here. The status takes the seeds, the
    // user, the art's root and the address of the random source, so it has to stay last.
    platform::SeededRandomSource random;
    BracketArt art;
    std::vector<std::shared_ptr<SeedConfig>> seeds;
    std::shared_ptr<SeedConfig> you;
    SlamStatus status;
};

// Walks one draw from the first drawing to the title, and checks flags, colours and the whole
// bracket both before and after the user's match in each round.
TEST(SlamDraw, TheUserWinsThroughFourRounds) {
    // Seed 5 starts at position 3 and meets seed 12 at position 4.
    Draw d(1, 5);
    auto opponent = d.seeds[11];
    EXPECT_TRUE(d.you->isYou);
    EXPECT_EQ(d.slotOf(d.you, 1), "1_3");
    EXPECT_EQ(d.line("1_3"), SlamStatus::youColour);
    EXPECT_EQ(d.line("1_4"), SlamStatus::youColour) << "the first opponent is red from the first drawing";
    EXPECT_EQ(d.line("1_1"), SlamStatus::otherWin);
    EXPECT_FALSE(d.art["inline2_1"].visible());
    d.checkBracket();

    // The rounds have 8, 4, 2 and 1 pairs, and one pair in each is the user's, which leaves these
    // for the computer.
    const int computer[] = {7, 3, 1, 0};
    std::vector<std::shared_ptr<SeedConfig>> beaten;
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(d.computerMatches(), computer[round - 1]);
        EXPECT_EQ(d.status.roundsComplete, round - 1) << "the user's pair keeps the round open";
        d.status.updateDisplay();
        d.checkBracket();
        auto next = d.status.getNextPlayerMatch();
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->player2->isOpponent);
        // Taken before the user's match so that the sets can be compared after the final. A
        // finalist keeps its tag when beaten, so the two sets have to be equal, not smaller by
        // one.
        const std::set<std::shared_ptr<SeedConfig>> taggedBefore = [&] {
            std::set<std::shared_ptr<SeedConfig>> t;
            for (auto& s : d.seeds)
                if (s->isOpponent) t.insert(s);
            return t;
        }();

        auto them = d.playYours(6, 4, 1, 0);
        beaten.push_back(them);
        EXPECT_EQ(d.status.roundsComplete, round);
        EXPECT_TRUE(them->lost);
        d.checkBracket();
        // Every slot the beaten opponent held turns grey; the user's path stays red.
        for (int r = 1; r <= round; ++r)
            if (auto s = d.slotOf(them, r); !s.empty()) {
                EXPECT_EQ(d.line(s), SlamStatus::otherLose) << s;
            }
        if (round < 4) {
            const std::string yours = d.slotOf(d.you, round);
            EXPECT_EQ(d.art["outline" + yours].colorTransform(), SlamStatus::youColour);
            EXPECT_EQ(d.art.text("score" + yours), "6");
            EXPECT_EQ(d.line(d.slotOf(d.you, round + 1)), SlamStatus::youColour);
            // The new opponent is tagged and red in every slot it holds.
            auto newOpponent = d.status.getNextPlayerMatch();
            if (newOpponent && newOpponent->player2) {
                EXPECT_TRUE(newOpponent->player2->isOpponent);
                for (int r = 1; r <= round + 1; ++r)
                    if (auto s = d.slotOf(newOpponent->player2, r); !s.empty()) {
                        EXPECT_EQ(d.line(s), SlamStatus::youColour) << s;
                    }
            }
        } else {
            std::set<std::shared_ptr<SeedConfig>> taggedAfter;
            for (auto& s : d.seeds)
                if (s->isOpponent) taggedAfter.insert(s);
            EXPECT_EQ(taggedAfter, taggedBefore) << "nobody is tagged after the final";
        }
    }
    // The bracket position decides which of the two final slots the user gets, so either is
    // accepted.
    EXPECT_EQ(d.status.rounds[3][0].player == d.you || d.status.rounds[3][1].player == d.you, true);
    EXPECT_EQ(beaten.back()->lost, true);
    EXPECT_TRUE(d.status.isOver());
    EXPECT_FALSE(d.you->lost);
    EXPECT_FALSE(d.status.playNextMatch());
    EXPECT_FALSE(d.status.getNextPlayerMatch());
    // A set of four shows that no opponent was met twice.
    EXPECT_EQ(std::set<std::shared_ptr<SeedConfig>>(beaten.begin(), beaten.end()).size(), 4u);
}

// The user has to be strictly ahead to go through; level figures such as 6-6 in games or 2-2 in
// sets put the user out. In the row with 4-6 games but 2-1 sets, the sets count and the user wins.
TEST(SlamDraw, TheUsersResultShowsGamesOrSetsAndATieGoesToTheOpponent) {
    struct Case {
        const char* what;
        int sets;
        int yourGames, theirGames, yourSets, theirSets;
        int shownYours, shownTheirs;
        bool youWin;
    } cases[] = {
        {"one set shows games", 1, 7, 6, 1, 0, 7, 6, true},
        {"one set level", 1, 6, 6, 0, 0, 6, 6, false},
        {"one set lost", 1, 3, 6, 0, 1, 3, 6, false},
        {"three sets show sets", 3, 4, 6, 2, 1, 2, 1, true},
        {"three sets lost", 3, 6, 2, 1, 2, 1, 2, false},
        {"five sets show sets", 5, 6, 7, 3, 2, 3, 2, true},
        {"five sets level", 5, 6, 0, 2, 2, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Seed 16 puts the user in the lower slot, so this also shows that the scores are written
        // to the right slots although the user comes first in the match.
        Draw d(c.sets, 16);
        EXPECT_EQ(d.computerMatches(), 7);
        auto them = d.playYours(c.yourGames, c.theirGames, c.yourSets, c.theirSets);
        ASSERT_TRUE(them);
        EXPECT_EQ(them->seed, 1) << "seed 16 meets seed 1";
        // Seed 16 holds the lower slot of the first pair.
        EXPECT_EQ(d.art.text("score1_2"), std::to_string(c.shownYours));
        EXPECT_EQ(d.art.text("score1_1"), std::to_string(c.shownTheirs));
        EXPECT_EQ(d.status.roundsComplete, 1);
        EXPECT_EQ(d.you->lost, !c.youWin);
        EXPECT_EQ(them->lost, c.youWin);
        EXPECT_EQ(d.status.rounds[1][0].player, c.youWin ? d.you : them);
        // Losing ends the draw for the user at once, although the computer still has three rounds
        // to play.
        EXPECT_EQ(d.status.isOver(), !c.youWin);
        d.checkBracket();
        if (c.youWin) continue;
        // Out of the draw: the user is grey everywhere, nobody new is tagged, and the computer
        // plays the rest to the end.
        EXPECT_EQ(d.line("1_2"), SlamStatus::otherLose);
        EXPECT_FALSE(d.status.getNextPlayerMatch());
        // No pair is held back for the user any more, so quarter-finals, semi-finals and final run
        // through in one go.
        EXPECT_EQ(d.computerMatches(), 4 + 2 + 1);
        EXPECT_EQ(d.status.roundsComplete, 4);
        int tagged = 0;
        for (auto& s : d.seeds)
            tagged += s->isOpponent;
        // The one tag left is that of the opponent who beat the user.
        EXPECT_EQ(tagged, 1);
        d.status.updateDisplay();
        d.checkBracket();
    }
}

TEST(SlamDraw, AResultForAPairNotInTheRoundChangesNothing) {
    Draw d(1, 5);
    d.computerMatches();
    engine::MatchConfig config;
    config.player = d.you->player;
    config.opponent = d.seeds[0]->player;  // seed 1 is not the user's opponent
    config.setNumberOfSets(1);
    engine::ScoreConfig a, b;
    a.set1 = 6;
    engine::Score sa, sb;
    // Comparing the whole record catches a change to any stored slot, flag or counter, not just to
    // the two players named.
    const std::string before = d.status.toJson();
    d.status.updatePlayerMatchResult(config, a, b, sa, sb);
    EXPECT_EQ(d.status.toJson(), before);
    EXPECT_TRUE(d.status.getNextPlayerMatch());
}

// --- colours and the stored record

TEST(SlamColours, NamesGiveFlatColoursThatKeepTheAlpha) {
    struct Case {
        const char* name;
        const ColorTransform& expected;
        double r, g, b;
    } cases[] = {
        {"youColour", SlamStatus::youColour, 255, 0, 0},
        {"otherWin", SlamStatus::otherWin, 255, 255, 255},
        {"otherLose", SlamStatus::otherLose, 153, 153, 153},
        {"", SlamStatus::otherLose, 153, 153, 153},
        {"red", SlamStatus::otherLose, 153, 153, 153},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name other than the three, such as "red", falls back to otherLose instead of failing.
        const auto& t = SlamStatus::getColorTransform(c.name);
        EXPECT_EQ(t, c.expected);
        EXPECT_EQ(t.redOffset, c.r);
        EXPECT_EQ(t.greenOffset, c.g);
        EXPECT_EQ(t.blueOffset, c.b);
        // With the channel multipliers at 0, just the offsets remain, so the art's own colours
        // vanish; the alpha multiplier of 1 leaves its transparency alone.
        EXPECT_EQ(t.redMultiplier + t.greenMultiplier + t.blueMultiplier, 0);
        EXPECT_EQ(t.alphaMultiplier, 1);
    }
}

TEST(SlamRecord, WrittenAndReadBackOntoAFreshDrawAndArt) {
    // A 2019 draw half-way: round 1 won by the user, one quarter-final played.
    Draw d(1, 9, "us2019", 3);
    // Leaves the draw in a mixed state, with a full round, one pair played in the next and empty
    // slots after that, so that the record covers all three.
    d.computerMatches();
    d.playYours(6, 2, 1, 0);
    ASSERT_TRUE(d.status.playNextMatch());
    d.status.updateDisplay();
    const auto record = nlohmann::json::parse(d.status.toJson());

    EXPECT_EQ(record["seedMap"], nlohmann::json(d.status.seedMap));
    EXPECT_EQ(record["roundsComplete"], 1);
    EXPECT_EQ(record["setsPerMatch"], 1);
    ASSERT_EQ(record["rounds"].size(), 4u);
    for (const auto& slot : record["rounds"][3]) {
        // The final has no such art, so the record holds null for it instead of leaving the key
        // out.
        EXPECT_TRUE(slot["scoreField"].is_null());
        EXPECT_TRUE(slot["outline"].is_null());
        EXPECT_TRUE(slot["player"].is_null());
        EXPECT_EQ(slot["inline"], (nlohmann::json{{"visible", false}, {"colorTransform", nullptr}}))
            << "a still empty slot's line was never coloured";
    }
    const auto yourSlot = d.slotOf(d.you, 2);
    ASSERT_FALSE(yourSlot.empty());
    // The suffix counts from 1 and the array from 0: "2_5" leaves "5" after substr(2), which is
    // index 4.
    const auto& yours = record["rounds"][1][std::stoul(yourSlot.substr(2)) - 1];
    EXPECT_EQ(yours["player"], d.you->playerId);
    EXPECT_EQ(yours["inline"]["colorTransform"], "youColour");

    // Onto fresh seeds (no flags) and a scratch art never drawn.
    auto seeds = seedsOf("us2019");
    BracketArt scratch;
    // Starts with everything shown, so a slot that should be hidden passes only if reading the
    // record really hides it.
    for (auto& [name, child] : scratch.named)
        child->setVisible(true);
    // A source with another seed, so that the order has to come from the record and not from a
    // repeat of the same shuffle.
    platform::SeededRandomSource other(99);
    SlamStatus read(1, seeds, *seeds[8], scratch.root, &other);
    read.updateFromStoredData(record);

    EXPECT_EQ(read.seedMap, d.status.seedMap);
    EXPECT_EQ(read.roundsComplete, 1);
    for (std::size_t s = 0; s < 16; ++s) {
        SCOPED_TRACE("seed " + std::to_string(s + 1));
        EXPECT_EQ(seeds[s]->isYou, d.seeds[s]->isYou);
        EXPECT_EQ(seeds[s]->lost, d.seeds[s]->lost);
        // A beaten opponent is grey whatever its tag; the one to meet next is tagged again.
        if (!seeds[s]->lost) {
            EXPECT_EQ(seeds[s]->isOpponent, d.seeds[s]->isOpponent);
        }
    }
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t i = 0; i < read.rounds[r].size(); ++i) {
            const auto& a = d.status.rounds[r][i];
            const auto& b = read.rounds[r][i];
            const std::string s = at(int(r) + 1, i);
            SCOPED_TRACE(s);
            // The two draws hold different SeedConfig objects for the same players, so ids are
            // compared instead of pointers.
            EXPECT_EQ(a.player ? a.player->playerId : "", b.player ? b.player->playerId : "");
            EXPECT_EQ(a.score, b.score);
            EXPECT_EQ(a.played, b.played);
            EXPECT_EQ(a.won, b.won);
            for (const std::string part : {"inline", "outline"}) {
                if (r == 3 && part == "outline") continue;
                EXPECT_EQ(scratch[part + s].visible(), d.art[part + s].visible()) << part;
                // What was never coloured reads back grey.
                const auto& drawn = d.art[part + s].colorTransform();
                EXPECT_EQ(scratch[part + s].colorTransform(),
                          drawn.isIdentity() ? SlamStatus::otherLose : drawn)
                    << part;
            }
            if (r < 3) {
                EXPECT_EQ(scratch.text("score" + s), d.art.text("score" + s));
            }
        }
    // This slot was made visible above and has no player yet, so reading must both hide it and
    // turn its null colour into grey.
    EXPECT_FALSE(scratch["inline4_1"].visible());
    EXPECT_EQ(scratch["inline4_1"].colorTransform(), SlamStatus::otherLose);
    // The read draw plays on as the written one would.
    EXPECT_EQ(read.getNextPlayerMatch()->player2->playerId, d.status.getNextPlayerMatch()->player2->playerId);
}

TEST(SlamRecord, ARecordWithoutASeedMapIsReadWithTheMasterMap) {
    Draw d(1, 3, "au2013");
    auto record = nlohmann::json::parse(d.status.toJson());
    record.erase("seedMap");
    // The record comes from another slam, but its player ids p1 to p16 exist here as well.
    auto seeds = seedsOf("fr2019");
    platform::SeededRandomSource random(5);
    SlamStatus read(1, seeds, *seeds[2], nullptr, &random);
    ASSERT_NE(read.seedMap, SlamStatus::masterSeedMap) << "a 2019 draw is made shuffled";
    read.updateFromStoredData(record);
    EXPECT_EQ(read.seedMap, SlamStatus::masterSeedMap);
    for (int s = 1; s <= 16; ++s)
        EXPECT_EQ(read.rounds[0][static_cast<std::size_t>(
                                     SlamStatus::masterSeedMap[static_cast<std::size_t>(s)] - 1)]
                      .player->seed,
                  s);
    // The tag is not carried over from the other draw's objects; reading sets it again on these
    // seeds. Seed 3 stands at position 8, so its opponent is the one at position 7.
    EXPECT_TRUE(seeds[13]->isOpponent) << "seed 3 meets seed 14";
}

TEST(SlamRecord, LaterRoundsNamingAnUnknownPlayerLeaveTheSlotEmpty) {
    Draw d(1, 3, "au2013");
    d.computerMatches();
    d.playYours(6, 1, 1, 0);
    auto record = nlohmann::json::parse(d.status.toJson());
    // The first slot of round 2 belongs to the winner of positions 1 and 2, not to the user, who
    // stands at position 8.
    record["rounds"][1][0]["player"] = "nobody";
    auto seeds = seedsOf("au2013");
    SlamStatus read(1, seeds, *seeds[2]);
    read.updateFromStoredData(record);
    EXPECT_EQ(read.rounds[1][0].player, nullptr);
    // One unknown name must not stop the slots after it from being filled.
    EXPECT_TRUE(read.rounds[1][1].player);
}

}  // namespace
}  // namespace lobwick::data::test
