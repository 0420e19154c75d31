/*
 * Turns the outcome flags of a tick into score, statistics and the messages that start what comes
 * next. A fault either grants a second serve or becomes a point for the receiver; both kinds of
 * point go through completePoint, which may go on to winGame and winMatch. Server and receiver are
 * roles that get swapped on the way, while player1 and player2 stay fixed, so code that runs
 * across a swap has to hold on to the right pair.
 */
#include "engine/systems/ScoreKeeperSystem.h"

#include <utility>

#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/core/Log.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine {

namespace {

// The games field of set k (1 to 5), or null beyond the fifth set.
int* setField(ScoreConfig& stats, int k) {
    // The caller must check for null: a match can go past the five fields.
    switch (k) {
        case 1:
            return &stats.set1;
        case 2:
            return &stats.set2;
        case 3:
            return &stats.set3;
        case 4:
            return &stats.set4;
        case 5:
            return &stats.set5;
        default:
            return nullptr;
    }
}

std::shared_ptr<PlayerConfig> profileOf(const std::shared_ptr<PlayerEntityWrapper>& w) {
    return w && w->entity() ? w->entity()->getShared<PlayerConfig>() : nullptr;
}

// A missing config or venue counts as no crowd, which silences the two crowd sounds.
bool crowdAt(const MatchNode& node) {
    return node.config && node.config->venue && node.config->venue->crowd;
}

// A complete player: the scorer cannot count for one without these.
bool scored(const std::shared_ptr<PlayerEntityWrapper>& w) {
    return w && w->state() && w->score() && w->scoreConfig() && w->events();
}

}  // namespace

ScoreKeeperSystem::ScoreKeeperSystem(MessageBus& bus, WorldAnnouncements& announcements, bool /*debug*/)
    : _bus(bus), _announcements(announcements) {}

void ScoreKeeperSystem::addToEngine(platform::ecs::Engine& engine) {
    _nodes = &engine.getNodeList<MatchNode>();
}

void ScoreKeeperSystem::removeFromEngine(platform::ecs::Engine&) {
    _nodes = nullptr;
}

void ScoreKeeperSystem::update(double) {
    if (!_nodes) return;
    for (MatchNode& node : *_nodes) {
        // One outcome at most is acted on per tick, and a won point takes precedence over the
        // serve flags.
        const Participants& p = *node.participants;
        if (!scored(p.server) || !scored(p.receiver)) continue;
        const MatchEvents& e = *node.events;
        if (e.pointWonServer)
            pointWonByServer(node);
        else if (e.pointWonReceiver)
            pointWonByReceiver(node);
        else if (e.serveOut)
            fault(node);
        else if (e.serveNetCord || e.serveNoSwing)
            nextServe();  // a let or an unstruck toss: the same serve again
    }
}

void ScoreKeeperSystem::nextServe() {
    _bus.preparePoint.dispatch();
    _bus.startPoint.dispatch();
}

// Has to be asked before completePoint adds the point, since it judges the score the point was
// played at. 30-40 is 2 against 3 and counts; 40-40 does not, nor does any tie-break point.
bool ScoreKeeperSystem::breakPoint(const MatchNode& node) {
    const Participants& p = *node.participants;
    const Score& server = *p.server->score();
    const Score& receiver = *p.receiver->score();
    return !server.tieBreak() && receiver.points >= 3 && receiver.points > server.points;
}

void ScoreKeeperSystem::fault(MatchNode& node) {
    Player& server = *node.participants->server->state();
    // A faulted serve never counts as the fastest.
    server.serveSpeed = 0;
    if (server.secondServe) {
        // `secondServe` is still true here, so pointWonByReceiver does not count a first serve in.
        // completePoint clears it afterwards.
        ++node.participants->server->scoreConfig()->doubleFaults;
        pointWonByReceiver(node);
        return;
    }
    server.secondServe = true;
    nextServe();
}

void ScoreKeeperSystem::pointWonByServer(MatchNode& node) {
    // Copies: the completion below may exchange server and receiver.
    const Wrapper server = node.participants->server;
    const Wrapper receiver = node.participants->receiver;
    ScoreConfig& stats = *server->scoreConfig();
    // Counts service points rather than serves struck: a point adds one here whether it was won on
    // the first or the second serve.
    ++stats.serve1Total;
    if (server->state()->secondServe) {
        ++stats.serve2Won;
    } else {
        ++stats.serve1In;
        ++stats.serve1Won;
    }
    // A break point the server wins is both exposed and saved; pointWonByReceiver counts it as
    // exposed only.
    if (breakPoint(node)) {
        ++stats.breakpointsExposed;
        ++stats.breakpointsSaved;
    }
    if (node.point->winner) {
        // Still serving: the receiver never struck the serve.
        if (server->state()->isServing) {
            ++stats.aces;
            _announcements.aceHit.dispatch(profileOf(server), profileOf(receiver));
        } else {
            ++stats.winners;
            _announcements.winnerHit.dispatch(profileOf(server), profileOf(receiver));
        }
    }
    completePoint(node, server, receiver);
}

void ScoreKeeperSystem::pointWonByReceiver(MatchNode& node) {
    // Held by value for the same reason as in pointWonByServer: completePoint takes references,
    // and a swap would change whom they name.
    const Wrapper server = node.participants->server;
    const Wrapper receiver = node.participants->receiver;
    ScoreConfig& stats = *server->scoreConfig();
    ++stats.serve1Total;
    if (!server->state()->secondServe) ++stats.serve1In;
    if (breakPoint(node)) ++stats.breakpointsExposed;
    if (node.point->winner) {
        ++receiver->scoreConfig()->winners;
        _announcements.winnerHit.dispatch(profileOf(receiver), profileOf(server));
    }
    completePoint(node, receiver, server);
}

// `winner` and `loser` must not refer to p.server or p.receiver themselves, because those are
// swapped in here and in winGame while both references are still in use.
void ScoreKeeperSystem::completePoint(MatchNode& node, const Wrapper& winner, const Wrapper& loser) {
    Participants& p = *node.participants;
    // Bound before any swap, so the speed goes to the player who served this point. Clearing it
    // afterwards keeps it from being counted again.
    Player& serverState = *p.server->state();
    Score& serverScore = *p.server->score();
    if (serverState.serveSpeed > serverScore.fastestServe) serverScore.fastestServe = serverState.serveSpeed;
    serverState.serveSpeed = 0;

    Score& w = *winner->score();
    Score& l = *loser->score();
    w.incrementPoints();
    // Three endings: a tie-break point, a won game, or a game that goes on. The scores already
    // include the new point.
    if (w.tieBreak()) {
        if (w.points > Score::minPointsToNeedClear() && w.points - l.points >= 2) {
            winGame(node, winner, loser);
        } else {
            // The first server of a tie-break serves one point, then each serves two.
            if (Score::isTenPointGame || (w.points + l.points) % 2 == 1) std::swap(p.server, p.receiver);
            _bus.notifyScore.dispatch(p.server->score()->points, p.receiver->score()->points, true);
            nextServe();
        }
    } else if (w.points > Score::minPointsToWin() && w.points - l.points >= 2) {
        winGame(node, winner, loser);
    } else {
        // At 4-3 the trailing player wins: 4-4 becomes 3-3 and the deuce number goes from 1 to 2.
        // The first deuce, reached from 3-2, does not pass here and keeps the 1 set by winGame.
        if (w.points > 3 && l.points > 3) {
            // Advantage lost: back to deuce, and the next deuce's number.
            --w.points;
            --l.points;
            _bus.notifyDeuces.dispatch(++node.gameState->numDeuces);
        }
        _bus.notifyScore.dispatch(p.server->score()->points, p.receiver->score()->points, false);
        nextServe();
    }

    // The flags of the serve just dispatched are acted on next tick, so it already sees these.
    Player& user = *p.player1->state();
    // Both players get the same side, flipped from player1's. This also runs after a won game, on
    // the value winGame has just set.
    const int side = -user.serviceSide;
    for (const Wrapper& who : {p.player1, p.player2}) {
        Player& player = *who->state();
        player.serviceSide = side;
        player.secondServe = false;
    }
    _bus.pointComplete.dispatch();
    _announcements.scoreChanged.dispatch();
}

void ScoreKeeperSystem::winGame(MatchNode& node, const Wrapper& winner, const Wrapper& loser) {
    Participants& p = *node.participants;
    const int n = node.match->numberOfGames;
    const int m = node.match->numberOfSets;
    // Credited before the roles are swapped below, so it goes to the player who served the last
    // point.
    ++p.server->scoreConfig()->serviceGames;

    Score& w = *winner->score();
    Score& l = *loser->score();
    w.incrementGames();
    Score& score1 = *p.player1->score();
    Score& score2 = *p.player2->score();
    // Read before `w.sets` goes up: at one set each this is set 3. The games are stored before a
    // won set zeroes them.
    const int set = score1.sets + score2.sets + 1;
    int* games1 = setField(*p.player1->scoreConfig(), set);
    int* games2 = setField(*p.player2->scoreConfig(), set);
    if (games1 && games2) {
        *games1 = score1.games;
        *games2 = score2.games;
    } else if (!_setsBeyondLogged) {
        _setsBeyondLogged = true;
        platform::log::error("ScoreKeeperSystem",
                             "set " + std::to_string(set) + " is beyond the fifth; its games are not kept");
    }
    node.gameState->numDeuces = 1;
    // Both values are needed for choosing the next server, and the point total is lost once the
    // points are cleared.
    const bool wasTieBreak = w.tieBreak();
    const int tieBreakPoints = w.points + l.points;
    w.points = 0;
    l.points = 0;

    // With n = 6, 6-4 wins and 6-5 plays on to 7-5 or a tie-break, whose winner takes the set at
    // once. The `l.games == 0` case lets a one-game set end at 1-0. With the half-games option, n
    // = 6 ends at 4 games.
    const bool setWon = wasTieBreak || (w.games >= n && (l.games == 0 || l.games <= w.games - 2)) ||
                        (node.config && node.config->endSetWhenWinMoreThanHalfGames && w.games > n / 2);
    if (setWon) {
        ++w.sets;
        w.games = 0;
        l.games = 0;
        // Best of 3 needs 2 sets and best of 5 needs 3. Returning here skips the game messages and
        // the server change, but completePoint still finishes its own closing steps.
        if (w.sets > m * 0.5) {
            winMatch(node, winner, loser);
            return;
        }
    }
    _bus.notifyMessage.dispatch("overlayGame");

    // The server changed after points 1, 3, 5 and so on. At 7-2, nine points made four changes, so
    // the first server holds the role again, 9 / 2 = 4 is even, and the swap gives the next game
    // to the other player.
    if (wasTieBreak) {
        w.setTieBreak(false);
        l.setTieBreak(false);
        // The first receiver of the tie-break serves the next game.
        if ((tieBreakPoints / 2) % 2 == 0) std::swap(p.server, p.receiver);
    } else {
        std::swap(p.server, p.receiver);
    }

    const int setsCompleted = score1.sets + score2.sets;
    const bool decidingTieBreakVenue =
        node.config && node.config->venue && node.config->venue->id == tieBreakDecidingSetVenue;
    // A set just won has zeroed the games, so this only matches mid-set. In a best of 3, sets one
    // and two have fewer than 2 sets completed and get a tie-break; the third does not, unless the
    // venue calls for it.
    if (score1.games == n && score2.games == n &&
        (m == 1 || decidingTieBreakVenue || setsCompleted < m - 1)) {
        score1.setTieBreak(true);
        score2.setTieBreak(true);
    }
    // completePoint negates this before it returns, so the next game starts from side 1.
    for (const Wrapper& who : {p.player1, p.player2})
        who->state()->serviceSide = -1;

    // Sent once roles, games and tie-break flags are those of the next game. No serve is started
    // from here, unlike after an ordinary point.
    _bus.gameComplete.dispatch(winner == p.player1);
    _bus.showScorecard.dispatch();
    // After the 1st, 3rd, 5th... game of a set, and after every set.
    const int games = score1.games + score2.games;
    if (games == 0 || games % 2 == 1) _bus.changeEnds.dispatch(false);
    if (crowdAt(node)) node.audio->play(encourage);
}

void ScoreKeeperSystem::winMatch(MatchNode& node, const Wrapper& winner, const Wrapper& loser) {
    _bus.notifyMessage.dispatch("overlayGameSetMatch");
    if (crowdAt(node)) node.audio->play(matchOver);
    winner->score()->won = true;
    loser->score()->won = false;
    winner->events()->matchWon = true;
    loser->events()->matchLost = true;
    // Server and receiver are left as they were for the last point.
    _bus.matchComplete.dispatch();
}

}  // namespace lobwick::engine
