/*
 * Runs a sixteen-player knockout draw from the seeding to the final, shows it on the clips of a
 * bracket and stores it as JSON. The constructor seats the seeds; playNextMatch settles one
 * computer match per call, and updatePlayerMatchResult enters the user's own. Both put the winner
 * into the next round, and checkRoundComplete then moves roundsComplete on when the round is
 * played out. The SeedConfig objects are shared by the player list and the slots, so a flag set
 * through one is seen through the other. Results do not reach the clips until updateDisplay is
 * called.
 */
#include "data/vo/SlamStatus.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/config/GameModes.h"
#include "data/utils/JsonInts.h"
#include "engine/utils/weightedRandom.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/random/RandomSource.h"
#include "platform/text/TextField.h"

namespace lobwick::data {

namespace {

// Slots per round. Slots i and i + 1, with i even, play each other, and the winner moves to slot i
// / 2 of the next round.
constexpr std::array<std::size_t, 4> kRoundSizes{16, 8, 4, 2};
constexpr std::int32_t kMaxScore = std::numeric_limits<std::int32_t>::max();

platform::RandomSource& source(platform::RandomSource* random) {
    return random ? *random : platform::randomSource();
}

// The art's children may sit inside groups of the bracket: looked up depth first.
platform::DisplayObjectPtr findNamed(const platform::DisplayObjectContainer& in, const std::string& name) {
    // A direct child is preferred to a deeper one of the same name.
    if (auto direct = in.getChildByName(name)) return direct;
    for (int i = 0; i < in.numChildren(); ++i)
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(in.getChildAt(i).get()))
            if (auto found = findNamed(*c, name)) return found;
    return nullptr;
}

// Only the three colour offsets count; other differences between the transforms are ignored.
bool sameOffsets(const platform::ColorTransform& a, const platform::ColorTransform& b) {
    return a.redOffset == b.redOffset && a.greenOffset == b.greenOffset && a.blueOffset == b.blueOffset;
}

// The colour is stored by name. One that matches none of the three is stored as null, which
// restoreSprite turns into otherLose.
nlohmann::json spriteState(const std::shared_ptr<platform::DisplayObject>& sprite) {
    if (!sprite) return nullptr;
    const auto& ct = sprite->colorTransform();
    nlohmann::json name = nullptr;
    if (sameOffsets(ct, SlamStatus::youColour))
        name = "youColour";
    else if (sameOffsets(ct, SlamStatus::otherLose))
        name = "otherLose";
    else if (sameOffsets(ct, SlamStatus::otherWin))
        name = "otherWin";
    return {{"visible", sprite->visible()}, {"colorTransform", name}};
}

// A null state, written for a missing sprite, changes nothing. In an object, a missing "visible"
// keeps the current visibility, while a missing colour sets otherLose.
void restoreSprite(const std::shared_ptr<platform::DisplayObject>& sprite, const nlohmann::json& state) {
    if (!sprite || !state.is_object()) return;
    if (auto v = state.find("visible"); v != state.end() && v->is_boolean())
        sprite->setVisible(v->get<bool>());
    const auto c = state.find("colorTransform");
    const std::string name = c != state.end() && c->is_string() ? c->get<std::string>() : std::string();
    sprite->setColorTransform(SlamStatus::getColorTransform(name));
}

// The loss is tested first because isYou and isOpponent stay set after a defeat; a beaten user is
// drawn as a loser.
const platform::ColorTransform& colourOf(const SeedConfig& p) {
    if (p.lost) return SlamStatus::otherLose;
    if (p.isYou || p.isOpponent) return SlamStatus::youColour;
    return SlamStatus::otherWin;
}

bool holdsYou(const DrawNode& n) {
    return n.player && n.player->isYou;
}

// A stored value as a reason shows it: short, as it was written.
std::string shown(const nlohmann::json& v) {
    const std::string text = v.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Always returns false, so a check can report its reason and leave in one statement; the caller
// may pass null when it does not want the reason.
bool fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

bool isSpriteState(const nlohmann::json& v) {
    if (v.is_null()) return true;
    if (!v.is_object()) return false;
    if (auto vis = v.find("visible"); vis != v.end() && !vis->is_boolean()) return false;
    if (auto c = v.find("colorTransform"); c != v.end() && !c->is_null() && !c->is_string()) return false;
    return true;
}

// Why a stored seed map is not one (entry 0 = 0, entries 1..16 a permutation); none when it is.
std::optional<std::string> seedMapProblem(const nlohmann::json& map) {
    if (!map.is_array() || map.size() != 17) return "the seed map is not 17 numbers";
    std::array<bool, 17> seen{};
    for (std::size_t i = 0; i < 17; ++i) {
        auto v = intIn(map[i], 0, 16);
        if (!v)
            return "seed map entry " + std::to_string(i) + " is " + shown(map[i]) +
                   ", not a whole number from 0 to 16";
        // Zero belongs to entry 0 and to no other: a 0 in entry 3 or a 5 in entry 0 is refused.
        if ((i == 0) != (*v == 0)) return "seed map entry " + std::to_string(i) + " is " + map[i].dump();
        // Sixteen entries from 1 to 16 without a repeat must use each position once, so every seed
        // gets a first-round slot of its own.
        if (i > 0 && seen[static_cast<std::size_t>(*v)])
            return "the seed map gives position " + std::to_string(*v) + " twice";
        seen[static_cast<std::size_t>(*v)] = true;
    }
    return std::nullopt;
}

}  // namespace

const platform::ColorTransform SlamStatus::youColour = platform::ColorTransform::tint(0xFF0000);
const platform::ColorTransform SlamStatus::otherWin = platform::ColorTransform::tint(0xFFFFFF);
const platform::ColorTransform SlamStatus::otherLose = platform::ColorTransform::tint(0x999999);

// --- DrawNode

DrawNode::DrawNode(std::shared_ptr<platform::TextField> score, std::shared_ptr<platform::DisplayObject> line,
                   std::shared_ptr<platform::DisplayObject> out) {
    setClips(std::move(score), std::move(line), std::move(out));
}

void DrawNode::setClips(std::shared_ptr<platform::TextField> score,
                        std::shared_ptr<platform::DisplayObject> line,
                        std::shared_ptr<platform::DisplayObject> out) {
    scoreField = std::move(score);
    inlineSprite = std::move(line);
    outline = std::move(out);
}

// The player is stored as an id only; a restore looks it up among the seeds of the draw, so the
// other player data is not in the record.
nlohmann::json DrawNode::toJSON(const std::string&) const {
    return {{"player", player ? nlohmann::json(player->playerId) : nlohmann::json(nullptr)},
            {"score", score},
            {"played", played},
            {"won", won},
            {"scoreField", scoreField ? nlohmann::json(scoreField->text()) : nlohmann::json(nullptr)},
            {"inline", spriteState(inlineSprite)},
            {"outline", spriteState(outline)}};
}

// --- computer matches

void aiResolveMatch(int setsPerMatch, SlamMatchResult& result, platform::RandomSource* random) {
    auto& rnd = source(random);
    const int a = result.player1 ? result.player1->seed : 0;
    const int b = result.player2 ? result.player2->seed : 0;
    const int d = a - b;
    // Lower seed numbers are stronger, so a negative d favours player1. Seed 1 against seed 16
    // gives d = -15 and p = 0.95; the reverse gives 0.05, and equal seeds 0.5.
    const double p = 0.5 - 0.03 * d;
    const bool firstWins = engine::weightedRandom(rnd, 5) < p;
    // An upset leads to a closer score.
    double c = 0.01 * d;
    // After the sign change c grows with the size of the upset. Seed 1 beating seed 16 ends with c
    // = -0.15 + 0.15 = 0, seed 16 beating seed 1 with 0.15 + 0.15 = 0.3.
    if (!firstWins) c = -c;
    c += 0.15;
    // c is the lower end of r, and the random draw spreads it from there toward 1. A higher r
    // means a closer score.
    const double r = c + rnd.next() * (1 - c);
    int winner = 0;
    int loser = 0;
    if (setsPerMatch == 1) {
        struct Row {
            double above;
            int w, l;
        };
        // The thresholds fall from row to row and the first one passed decides, so the order
        // matters: r = 0.65 fails 0.9, passes 0.6 and gives 6-4. When no row is passed the score
        // stays 6-0.
        static constexpr Row rows[] = {{0.9, 7, 5}, {0.6, 6, 4}, {0.3, 6, 3}, {0.15, 6, 2}, {0.05, 6, 1}};
        winner = 6;
        loser = 0;
        for (const auto& row : rows)
            if (r > row.above) {
                winner = row.w;
                loser = row.l;
                break;
            }
    } else if (setsPerMatch == 3) {
        // From here on the scores count sets, not games. A value other than 1 or 3 is played as
        // first to three sets.
        winner = 2;
        loser = r > 0.5 ? 1 : 0;
    } else {
        winner = 3;
        loser = r > 0.7 ? 2 : r > 0.4 ? 1 : 0;
    }
    result.score1 = firstWins ? winner : loser;
    result.score2 = firstWins ? loser : winner;
}

// --- SlamStatus

SlamStatus::SlamStatus(int sets, std::vector<std::shared_ptr<SeedConfig>> seeds, const SeedConfig& you,
                       std::shared_ptr<platform::DisplayObjectContainer> art, platform::RandomSource* random)
    : setsPerMatch(sets), players(std::move(seeds)), _random(random) {
    if (GameModes::is2014or15or17or19Slam(you.slamId)) {
        auto& rnd = source(random);
        for (std::size_t i = 5; i <= 16; ++i) {
            // The index runs from 5 to 16 (a draw of 0.5 gives 5 + 6 = 11), so seeds 1 to 4 keep
            // their positions. Swapping entries keeps the map a permutation; the min below holds
            // the index inside the array even for a draw of 1.
            const auto j = static_cast<std::size_t>(5 + std::floor(rnd.next() * 12));
            std::swap(seedMap[i], seedMap[std::min<std::size_t>(j, 16)]);
        }
    }
    for (std::size_t r = 0; r < rounds.size(); ++r)
        rounds[r] = std::vector<DrawNode>(kRoundSizes[r]);
    // The slots must exist by now, because replaceClip assigns clips to the slots it finds in the
    // rounds.
    replaceClip(std::move(art));
    // The user is recognised by player id, and the flag goes on the shared seed object, not on the
    // SeedConfig passed in.
    for (auto& seed : players)
        if (seed && seed->playerId == you.playerId) seed->isYou = true;
    // Seeds and positions count from 1, slots from 0: if entry 5 of the map is 9, the fifth player
    // goes to slot 8. A null player leaves its slot empty.
    for (std::size_t i = 0; i < players.size() && i < 16; ++i)
        if (players[i]) rounds[0][static_cast<std::size_t>(seedMap[i + 1] - 1)].player = players[i];
}

// The constructor does not mark the user's first opponent, so a new draw needs this call; later
// rounds are marked by checkRoundComplete and restored ones by updateFromStoredData.
void SlamStatus::prepareFirstRoundOpponent() {
    tagNextOpponent();
}

// Rebinds the slots to new art and leaves the results alone; null art detaches the clips. The new
// clips show the draw only after updateDisplay.
void SlamStatus::replaceClip(std::shared_ptr<platform::DisplayObjectContainer> art) {
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        for (std::size_t i = 0; i < rounds[r].size(); ++i) {
            if (!art) {
                rounds[r][i].setClips(nullptr, nullptr, nullptr);
                continue;
            }
            // Names count from 1: the third slot of the first round uses "score1_3", "inline1_3"
            // and "outline1_3". The final looks up only "inline4_1" and "inline4_2". A clip that
            // is not found stays null and is skipped when drawing.
            const std::string at = std::to_string(r + 1) + "_" + std::to_string(i + 1);
            const bool final = r == 3;
            rounds[r][i].setClips(
                final ? nullptr
                      : std::dynamic_pointer_cast<platform::TextField>(findNamed(*art, "score" + at)),
                findNamed(*art, "inline" + at), final ? nullptr : findNamed(*art, "outline" + at));
        }
    }
}

// Any unknown name, including the empty one restoreSprite passes for a missing colour, falls back
// to otherLose.
const platform::ColorTransform& SlamStatus::getColorTransform(const std::string& name) {
    if (name == "youColour") return youColour;
    if (name == "otherWin") return otherWin;
    return otherLose;
}

void SlamStatus::updateDisplay() {
    for (auto& round : rounds)
        for (auto& n : round) {
            if (n.scoreField) n.scoreField->setText(n.played ? std::to_string(n.score) : std::string());
            if (n.inlineSprite) {
                n.inlineSprite->setVisible(n.player != nullptr);
                if (n.player) n.inlineSprite->setColorTransform(colourOf(*n.player));
            }
            if (n.outline) {
                // The outline marks the winner of a played match, so a loser or a slot still
                // waiting for its match has none.
                const bool show = n.played && n.won && n.player;
                n.outline->setVisible(show);
                if (show) n.outline->setColorTransform(colourOf(*n.player));
            }
        }
}

// Settles the first open pair of the current round that does not include the user. None means that
// the draw is finished or that no such pair is left, in which case the round waits for
// updatePlayerMatchResult.
std::optional<SlamMatchResult> SlamStatus::playNextMatch() {
    if (roundsComplete >= 4) return std::nullopt;
    auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        DrawNode& upper = round[i];
        DrawNode& lower = round[i + 1];
        if (upper.played || lower.played || holdsYou(upper) || holdsYou(lower)) continue;
        SlamMatchResult m;
        m.player1 = upper.player;
        m.player2 = lower.player;
        if (upper.player && lower.player) aiResolveMatch(setsPerMatch, m, _random);
        // A slot without a player (a seed missing from the players database) loses by walkover.
        const bool lowerWins = !upper.player || (lower.player && m.score1 < m.score2);
        upper.score = m.score1;
        lower.score = m.score2;
        DrawNode& winner = lowerWins ? lower : upper;
        DrawNode& loser = lowerWins ? upper : lower;
        // With both slots empty, lower counts as the winner but has no player: nobody is marked as
        // having won, and an empty slot moves on to the next round.
        winner.won = winner.player != nullptr;
        if (loser.player) loser.player->lost = true;
        // The pair in slots 4 and 5 feeds slot 2 of the next round. The final, with roundsComplete
        // at 3, has no next round to write to.
        if (roundsComplete < 3)
            rounds[static_cast<std::size_t>(roundsComplete + 1)][i / 2].player = winner.player;
        // Both the played flags and the next round's slot must be set before checkRoundComplete,
        // which reads the flags and may mark the user's opponent in that next round.
        upper.played = lower.played = true;
        checkRoundComplete();
        return m;
    }
    return std::nullopt;
}

// Only looks the match up; nothing changes until updatePlayerMatchResult. None is also returned
// when the user has already played in this round or is no longer in it.
std::optional<SlamMatchResult> SlamStatus::getNextPlayerMatch() const {
    if (roundsComplete >= 4) return std::nullopt;
    const auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        const DrawNode& upper = round[i];
        const DrawNode& lower = round[i + 1];
        if (upper.played || !(holdsYou(upper) || holdsYou(lower))) continue;
        SlamMatchResult m;
        // The user always comes back as player1, whichever slot of the pair they hold; player2 is
        // null when the other slot is empty.
        m.player1 = holdsYou(upper) ? upper.player : lower.player;
        m.player2 = holdsYou(upper) ? lower.player : upper.player;
        return m;
    }
    return std::nullopt;
}

void SlamStatus::updatePlayerMatchResult(const engine::MatchConfig& config,
                                         const engine::ScoreConfig& playerStats,
                                         const engine::ScoreConfig& opponentStats,
                                         const engine::Score& playerScore,
                                         const engine::Score& opponentScore) {
    if (roundsComplete >= 4) return;
    auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    // Players are compared by id because the match configuration carries its own player objects,
    // not the seeds of the draw.
    auto holds = [](const DrawNode& n, const std::string& id) {
        return n.player && n.player->playerId == id;
    };
    const std::string you = config.player ? config.player->id : std::string();
    const std::string them = config.opponent ? config.opponent->id : std::string();
    for (std::size_t i = 0; i + 1 < round.size() && config.player && config.opponent; i += 2) {
        DrawNode& a = round[i];
        DrawNode& b = round[i + 1];
        if (a.played) continue;
        // Both ids must fit one open pair, in either order. A result for other players therefore
        // leaves the slots unchanged.
        const bool userFirst = holds(a, you) && holds(b, them);
        const bool userSecond = holds(b, you) && holds(a, them);
        if (!userFirst && !userSecond) continue;
        // A one-set match is scored by the games of its set, a longer one by sets won, the same
        // units aiResolveMatch uses for computer matches.
        const bool oneSet = config.numberOfSets() == 1;
        const int yours = oneSet ? playerStats.set1 : playerScore.sets;
        const int theirs = oneSet ? opponentStats.set1 : opponentScore.sets;
        DrawNode& user = userFirst ? a : b;
        DrawNode& other = userFirst ? b : a;
        user.score = yours;
        other.score = theirs;
        // A tie goes to the opponent.
        DrawNode& winner = yours > theirs ? user : other;
        DrawNode& loser = yours > theirs ? other : user;
        winner.won = true;
        loser.player->lost = true;
        if (roundsComplete < 3)
            rounds[static_cast<std::size_t>(roundsComplete + 1)][i / 2].player = winner.player;
        a.played = b.played = true;
        break;
    }
    checkRoundComplete();
}

// The draw ends for the user with their first defeat, even if computer matches are still open.
bool SlamStatus::isOver() const {
    if (roundsComplete >= 4) return true;
    for (const auto& p : players)
        if (p && p->isYou && p->lost) return true;
    return false;
}

void SlamStatus::checkRoundComplete() {
    if (roundsComplete >= 4) return;
    // Looking at the upper slot of each pair is enough, because both slots of a pair are marked as
    // played together.
    const auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    for (std::size_t i = 0; i < round.size(); i += 2)
        if (!round[i].played) return;
    // Raised before tagging, since tagNextOpponent works on the round that roundsComplete points
    // to.
    ++roundsComplete;
    if (roundsComplete < 4) tagNextOpponent();
}

// Marks the player who shares a pair with the user in the current round. If that slot is empty
// nobody is marked. Earlier opponents keep their flag, but they have lost and colourOf tests that
// first.
void SlamStatus::tagNextOpponent() {
    if (roundsComplete >= 4) return;
    auto& round = rounds[static_cast<std::size_t>(roundsComplete)];
    for (std::size_t i = 0; i + 1 < round.size(); i += 2) {
        auto& upper = round[i];
        auto& lower = round[i + 1];
        if (holdsYou(upper) && lower.player)
            lower.player->isOpponent = true;
        else if (holdsYou(lower) && upper.player)
            upper.player->isOpponent = true;
    }
}

// --- the stored record

std::string SlamStatus::toJson() const {
    // Written from the slots as they stand, including the texts and sprite states of their clips,
    // so updateDisplay should come first if the stored look is to match the results.
    nlohmann::json j;
    j["seedMap"] = seedMap;
    j["roundsComplete"] = roundsComplete;
    j["setsPerMatch"] = setsPerMatch;
    j["rounds"] = nlohmann::json::array();
    for (const auto& round : rounds) {
        auto r = nlohmann::json::array();
        for (const auto& n : round)
            r.push_back(n.toJSON());
        j["rounds"].push_back(std::move(r));
    }
    return j.dump();
}

// Checks the whole record without changing the draw. updateFromStoredData relies on it to index
// the rounds and to read the numbers without testing them again.
bool SlamStatus::validateRecord(const nlohmann::json& j, std::string* why) {
    if (!j.is_object()) return fail(why, "the record is not an object");
    if (j.contains("seedMap"))
        if (auto problem = seedMapProblem(j.at("seedMap"))) return fail(why, *problem);
    const auto rc = j.find("roundsComplete");
    // The value must also serve as an index into the four rounds, so 4, a finished draw, is
    // refused.
    if (rc == j.end() || !intIn(*rc, 0, 3))
        return fail(why, "roundsComplete is " + (rc == j.end() ? std::string("missing") : shown(*rc)) +
                             ", not a whole number from 0 to 3");
    const auto rs = j.find("rounds");
    if (rs == j.end() || !rs->is_array() || rs->size() != 4)
        return fail(why, "the record has not four rounds");
    for (std::size_t r = 0; r < 4; ++r) {
        const auto& round = (*rs)[r];
        if (!round.is_array() || round.size() != kRoundSizes[r])
            return fail(why, "round " + std::to_string(r + 1) + " has not " + std::to_string(kRoundSizes[r]) +
                                 " slots");
        for (std::size_t i = 0; i < round.size(); ++i) {
            const auto& n = round[i];
            const std::string at = "slot " + std::to_string(i + 1) + " of round " + std::to_string(r + 1);
            if (!n.is_object()) return fail(why, at + " is not an object");
            // Members of a slot may be missing and then take defaults on restoring; only a member
            // that is present with the wrong type is refused.
            if (auto p = n.find("player"); p != n.end() && !p->is_null() && !p->is_string())
                return fail(why, at + " names its player by something other than an id");
            if (auto s = n.find("score"); s != n.end() && !intIn(*s, 0, kMaxScore))
                return fail(why, at + " has the score " + shown(*s) + ", not a whole number from 0");
            for (const char* flag : {"played", "won"})
                if (auto f = n.find(flag); f != n.end() && !f->is_boolean())
                    return fail(why, at + " has a \"" + flag + "\" that is not true or false");
            if (auto f = n.find("scoreField"); f != n.end() && !f->is_null() && !f->is_string())
                return fail(why, at + " has a score text that is not a text");
            for (const char* sprite : {"inline", "outline"})
                if (auto f = n.find(sprite); f != n.end() && !isSpriteState(*f))
                    return fail(why, at + " has an \"" + sprite + "\" that is not a sprite's state");
        }
    }
    // Two first-round slots of one player would put one person in two places of the draw.
    std::set<std::string> seen;
    // Empty slots and empty ids may repeat. Later rounds are not compared, since a winner rightly
    // appears in several rounds.
    for (const auto& n : (*rs)[0])
        if (auto p = n.find("player"); p != n.end() && p->is_string() && !p->get<std::string>().empty())
            if (!seen.insert(p->get<std::string>()).second)
                return fail(why, "the first round names player \"" + p->get<std::string>() + "\" twice");
    return true;
}

// A record without a map uses masterSeedMap; one with a faulty map throws instead of falling back
// to it.
std::array<int, 17> SlamStatus::storedSeedMap(const nlohmann::json& record) {
    if (!record.is_object() || !record.contains("seedMap")) return masterSeedMap;
    const auto& stored = record.at("seedMap");
    if (auto problem = seedMapProblem(stored)) throw std::runtime_error(*problem);
    std::array<int, 17> map{};
    // The optional can be read directly because seedMapProblem has already held every entry to 0
    // to 16.
    for (std::size_t i = 0; i < map.size(); ++i)
        map[i] = *intIn(stored[i], 0, 16);
    return map;
}

// Text that is not JSON throws from parse, before the draw is touched.
void SlamStatus::updateFromStoredData(const std::string& text) {
    updateFromStoredData(nlohmann::json::parse(text));
}

void SlamStatus::updateFromStoredData(const nlohmann::json& j) {
    std::string why;
    // Refused before the first change, so a bad record leaves the present draw as it was.
    if (!validateRecord(j, &why)) throw std::runtime_error("not a slam record: " + why);
    seedMap = storedSeedMap(j);
    // These flags sit on the shared seeds and may come from another state of the draw; both are
    // worked out again below. isYou stays as the constructor set it.
    for (auto& p : players)
        if (p) p->lost = p->isOpponent = false;
    for (auto& n : rounds[0])
        n.player = nullptr;
    for (std::size_t i = 0; i < players.size() && i < 16; ++i)
        if (players[i]) rounds[0][static_cast<std::size_t>(seedMap[i + 1] - 1)].player = players[i];
    // The seated players are collected before the loop below overwrites the first round slot by
    // slot; looking ids up in the slots themselves would miss players already replaced.
    std::vector<std::shared_ptr<SeedConfig>> firstRound;
    for (const auto& n : rounds[0])
        if (n.player) firstRound.push_back(n.player);
    auto playerOf = [&](const nlohmann::json& n) -> std::shared_ptr<SeedConfig> {
        auto p = n.find("player");
        if (p == n.end() || !p->is_string()) return nullptr;
        // An id that belongs to none of the seated seeds gives null, and the slot stays empty.
        for (const auto& s : firstRound)
            if (s->playerId == p->get<std::string>()) return s;
        return nullptr;
    };
    const auto& stored = j.at("rounds");
    for (std::size_t r = 0; r < rounds.size(); ++r)
        for (std::size_t i = 0; i < rounds[r].size(); ++i) {
            const auto& n = stored[r][i];
            DrawNode& slot = rounds[r][i];
            slot.played = n.value("played", false);
            slot.won = n.value("won", false);
            slot.score = n.contains("score") ? *intIn(n.at("score"), 0, kMaxScore) : 0;
            if (auto f = n.find("scoreField");
                slot.scoreField && f != n.end() && f->is_string() && !f->empty())
                slot.scoreField->setText(f->get<std::string>());
            slot.player = playerOf(n);
            // A defeat is not stored as such but follows from a match that was played and not won.
            if (slot.player && slot.played && !slot.won) slot.player->lost = true;
            if (auto f = n.find("inline"); f != n.end()) restoreSprite(slot.inlineSprite, *f);
            if (auto f = n.find("outline"); f != n.end()) restoreSprite(slot.outline, *f);
        }
    roundsComplete = *intIn(j.at("roundsComplete"), 0, 3);
    // Needs the restored slots and roundsComplete; it brings back the opponent flag, cleared
    // above, for the current round only.
    tagNextOpponent();
}

}  // namespace lobwick::data
