/*
 * Drives scoring through a small entity world and records what it announces. The constructor
 * builds the entities and then subscribes the log to the bus and the announcements; a test adds
 * the systems it wants to exercise, plays points through the helpers and reads the log. Points,
 * games and faults all end in outcome, which runs one engine update for each event. Who serves is
 * read from the shared participants, so a system that swaps server and receiver there redirects
 * the points that follow.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/components/common/Audio.h"
#include "engine/components/common/Pause.h"
#include "engine/components/match/GameState.h"
#include "engine/components/match/Match.h"
#include "engine/components/match/MatchEvents.h"
#include "engine/components/match/Participants.h"
#include "engine/components/match/PointState.h"
#include "engine/components/player/Player.h"
#include "engine/components/player/PlayerEntityWrapper.h"
#include "engine/components/player/PlayerEvents.h"
#include "engine/core/MessageBus.h"
#include "engine/core/WorldAnnouncements.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Score.h"
#include "engine/vo/ScoreConfig.h"
#include "platform/ecs/Engine.h"

namespace lobwick::engine::testing {

// A match entity and two players with just what scoring reads, without art or a rally: a test
// raises the line judge's outcome flags and updates the engine. The bus and announced signals
// that follow are logged as plain words ("notifyScore 1 0", "gameComplete 1", "changeEnds"...).
struct ScoringTestMatch {
    MessageBus bus;
    WorldAnnouncements announcements;
    platform::ecs::Engine engine;
    std::shared_ptr<MatchConfig> config = std::make_shared<MatchConfig>();
    std::shared_ptr<platform::ecs::Entity> user = std::make_shared<platform::ecs::Entity>("player");
    std::shared_ptr<platform::ecs::Entity> opponent = std::make_shared<platform::ecs::Entity>("opponent");
    std::shared_ptr<platform::ecs::Entity> matchEntity = std::make_shared<platform::ecs::Entity>("match");
    std::shared_ptr<Match> match = std::make_shared<Match>();
    std::shared_ptr<PointState> point = std::make_shared<PointState>();
    std::shared_ptr<Participants> participants = std::make_shared<Participants>();
    std::shared_ptr<MatchEvents> events = std::make_shared<MatchEvents>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
    std::shared_ptr<GameState> gameState = std::make_shared<GameState>();
    std::vector<std::string> log;

    // sets: 1, 3 or 5; the venue decides the crowd and the deciding-set rule.
    explicit ScoringTestMatch(int sets = 3, int games = 6, std::string venue = "park", bool crowd = false) {
        config->venue = std::make_shared<VenueConfig>(venue, "Hard", "", "", crowd);
        config->setNumberOfSets(sets);
        config->setNumberOfGames(games);
        // The match component carries its own copy of the two lengths, so both places are set from
        // the same arguments.
        match->numberOfSets = sets;
        match->numberOfGames = games;
        makePlayer(*user, "user", -1);
        makePlayer(*opponent, "computer", 1);
        // The wrappers take raw pointers; the entities stay alive through the shared pointers this
        // struct holds.
        participants->player1 = std::make_shared<PlayerEntityWrapper>(user.get());
        participants->player2 = std::make_shared<PlayerEntityWrapper>(opponent.get());
        // The user serves first. Server and receiver share the very wrappers of player1 and
        // player2, and userServes relies on that by comparing pointers, so a swap must exchange
        // these pointers and not make new wrappers.
        participants->server = participants->player1;
        participants->receiver = participants->player2;
        matchEntity->add(config);
        matchEntity->add(match);
        matchEntity->add(point);
        matchEntity->add(participants);
        matchEntity->add(events);
        matchEntity->add(audio);
        matchEntity->add(std::make_shared<Pause>());
        matchEntity->add(gameState);
        engine.addEntity(user);
        engine.addEntity(opponent);
        engine.addEntity(matchEntity);
        listen();
    }

    // Builds the system in place and returns it for the test to inspect. All systems added here
    // get priority 1. Add them before the first point, since an update reaches only systems
    // already in the engine.
    template <class S, class... A>
    S& addSystem(A&&... args) {
        return engine.addSystem(std::make_shared<S>(std::forward<A>(args)...), 1);
    }

    PlayerEntityWrapper& p1() { return *participants->player1; }
    PlayerEntityWrapper& p2() { return *participants->player2; }
    PlayerEntityWrapper& server() { return *participants->server; }
    PlayerEntityWrapper& receiver() { return *participants->receiver; }
    bool userServes() const { return participants->server == participants->player1; }

    // One tick with the outcome raised, as the line judge hands it over.
    void outcome(bool MatchEvents::*flag) {
        // Clearing first leaves exactly one flag up for the update. Clearing again afterwards
        // keeps a later update from counting the same outcome twice.
        events->reset();
        (*events).*flag = true;
        engine.update(1.0 / 60);
        events->reset();
    }
    void serverPoint(bool winner = false) {
        // The winner mark is set before the tick because systems read it during the update, and it
        // is dropped afterwards so that the next outcome, such as a fault, does not inherit it.
        point->winner = winner;
        outcome(&MatchEvents::pointWonServer);
        point->winner = false;
    }
    void receiverPoint(bool winner = false) {
        point->winner = winner;
        outcome(&MatchEvents::pointWonReceiver);
        point->winner = false;
    }
    void fault() { outcome(&MatchEvents::serveOut); }
    // A point to the user's or the computer's side, whoever serves.
    void pointTo(bool toUser) { (toUser == userServes()) ? serverPoint() : receiverPoint(); }
    void gameTo(bool toUser) {
        // Four straight points win an ordinary game from love, but not one that already stands at
        // deuce, nor a tie-break. The server is looked up afresh for each point.
        for (int i = 0; i < 4; ++i)
            pointTo(toUser);
    }
    // Games in order: 'u' for the user, 'c' for the computer.
    void games(const std::string& winners) {
        // "uuc" plays eight points to the user and then four to the computer. A character other
        // than 'u' counts for the computer.
        for (char c : winners)
            gameTo(c == 'u');
    }
    // Entries must match whole: "notifyScore 1 0" does not count "notifyScore 1 0 tieBreak".
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }
    // Hands over the entries so far and leaves the log empty, so the next check sees only what
    // came after.
    std::vector<std::string> take() { return std::exchange(log, {}); }

  private:
    // The id given here is what the ace and winner entries print, "user" or "computer", and it
    // differs from the entity names "player" and "opponent".
    static void makePlayer(platform::ecs::Entity& e, const char* id, int side) {
        auto config = std::make_shared<PlayerConfig>();
        config->id = id;
        config->shortName = id;
        auto state = std::make_shared<Player>();
        state->courtSide = side;
        state->serviceSide = -1;
        e.add(config);
        e.add(state);
        e.add(std::make_shared<Score>());
        e.add(std::make_shared<ScoreConfig>());
        e.add(std::make_shared<PlayerEvents>());
    }

    void listen() {
        // The listeners keep this object's address, so the struct must stay where it was built; a
        // copy would not get its own entries.
        auto say = [this](std::string s) { log.push_back(std::move(s)); };
        bus.preparePoint.add([say] { say("preparePoint"); });
        bus.startPoint.add([say] { say("startPoint"); });
        bus.notifyScore.add([say](int s, int r, bool tb) {
            say("notifyScore " + std::to_string(s) + " " + std::to_string(r) + (tb ? " tieBreak" : ""));
        });
        bus.notifyDeuces.add([say](int n) { say("notifyDeuces " + std::to_string(n)); });
        // Logged as the bare id without a prefix, so a test looks for the message id itself.
        bus.notifyMessage.add([say](const std::string& id) { say(id); });
        bus.pointComplete.add([say] { say("pointComplete"); });
        bus.gameComplete.add([say](bool user) { say(user ? "gameComplete 1" : "gameComplete 0"); });
        bus.showScorecard.add([say] { say("showScorecard"); });
        bus.changeEnds.add([say](bool around) { say(around ? "changeEnds true" : "changeEnds"); });
        bus.matchComplete.add([say] { say("matchComplete"); });
        announcements.scoreChanged.add([say] { say("scoreChanged"); });
        announcements.aceHit.add([say](auto s, auto r) { say("aceHit " + s->id + " " + r->id); });
        announcements.winnerHit.add([say](auto w, auto l) { say("winnerHit " + w->id + " " + l->id); });
    }
};

}  // namespace lobwick::engine::testing
