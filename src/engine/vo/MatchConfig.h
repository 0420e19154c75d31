#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/vo/FinishSystemFactory.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "engine/vo/Score.h"
#include "engine/vo/VenueConfig.h"
#include "platform/ecs/AnyObject.h"

namespace lobwick::platform {
class DisplayObject;
}

namespace lobwick::engine {

class PostMatchScoreHandler;

// The match to play. The engine requires venue, both players and both racquets; a match that can
// complete also needs the score handler, the finish system and the finish component.
struct MatchConfig {
    std::string id;
    std::string gameMode;
    int gameLevel = 0;
    std::shared_ptr<VenueConfig> venue;
    std::shared_ptr<PlayerConfig> player;

    const std::shared_ptr<Racquet>& playerRacquet() const { return _playerRacquet; }
    void setPlayerRacquet(std::shared_ptr<Racquet> racquet) { _playerRacquet = std::move(racquet); }

    std::shared_ptr<PlayerConfig> opponent;
    std::shared_ptr<Racquet> opponentRacquet;

    int numberOfSets() const { return Score::isTenPointGame ? 1 : _numberOfSets; }
    void setNumberOfSets(int value) { _numberOfSets = value; }
    int numberOfGames() const { return Score::isTenPointGame ? 1 : _numberOfGames; }
    void setNumberOfGames(int value) { _numberOfGames = value; }

    std::string title;
    std::string description;
    int celebrationLevel = 1;
    // Added to the match entity under its own exact type when the match ends.
    platform::ecs::AnyObject finishComponent;
    FinishSystemFactory finishSystem;
    std::shared_ptr<PostMatchScoreHandler> postMatchScoreHandler;
    bool pracometer = false;
    double initialVolume = 1;
    bool isChampionship = false;
    std::shared_ptr<platform::DisplayObject> forfeitScorecard;
    std::string gameModeLogoName;
    bool endSetWhenWinMoreThanHalfGames = false;
    bool isReplay = false;
    int userControlMethod = 1;
    // The world's random sequence: its seed, and the draws already taken from it when this match
    // carries on another's sequence. Without a seed the world draws one from the process's source.
    std::optional<std::uint64_t> seed;
    std::uint64_t seedDraws = 0;

  private:
    std::shared_ptr<Racquet> _playerRacquet;
    int _numberOfSets = 0;
    int _numberOfGames = 6;
};

}  // namespace lobwick::engine
