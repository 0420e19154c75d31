#include "data/services/MatchConfigurator.h"

#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/Venues.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/vo/PlayerAttributes.h"
#include "data/vo/QuickChallengePlayer.h"
#include "data/vo/SlamStatus.h"
#include "engine/core/UserControlOptions.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace lobwick::data {

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
}

MatchConfigurator::MatchConfigurator(SettingsStore* settingsStore, ConfigStore* configStore,
                                     CurrentMatchStore* currentMatchStore, QuickStore* quickStore)
    : _settings(settingsStore), _config(configStore), _currentMatch(currentMatchStore), _quick(quickStore) {}

std::shared_ptr<engine::Racquet> MatchConfigurator::racquet(const std::string& id) {
    if (!_config || id.empty()) return nullptr;
    return _config->retrieveRacquet(id);
}

void MatchConfigurator::configureMatch(engine::MatchConfig& config) {
    // White kit at the grass-court championship; only the user's sex decides the shorts.
    if (config.venue && config.venue->id == "wimbledon" && config.player && config.opponent) {
        for (auto* p : {config.player.get(), config.opponent.get()}) {
            p->kitColour = white;
            p->hatColour = white;
        }
        if (!config.player->female)
            config.player->kitSecondaryColour = config.opponent->kitSecondaryColour = white;
    }

    config.initialVolume = _settings ? _settings->retrieve(Id::soundVolume) : 1.0;
    // A missing volume setting is not a muted match.
    if (config.initialVolume != config.initialVolume) config.initialVolume = 1.0;

    bool slam = GameModes::isSlam(config.gameMode);
    config.isChampionship = slam && config.gameLevel == 4;
    config.gameModeLogoName = slam ? "slams" : config.gameMode;

    std::string key = "scorecardForfeitMessage";
    const char* art = "ScorecardForfeitConfirm";
    bool warning = false;
    if (config.gameMode == GameModes::daily) {
        key = "dailyChallengeForfeitMessage";
        warning = true;
    } else if (config.gameMode == GameModes::quick) {
        key = "friendsChallengeForfeitMessage";
        art = "ScorecardChickenForfeit";
    } else if (slam) {
        key = "slamForfeitMessage";
    }
    auto card = platform::ArtLibrary::createContainer(art);
    platform::ArtLibrary::textField(*card, "message")->setText(engine::StringsStore::get(key));
    if (auto w = card->getChildByName("warning")) w->setVisible(warning);
    config.forfeitScorecard = card;

    config.userControlMethod = engine::UserControlOptions::touch;

    auto standard = racquet(std::string(Id::racquetStandard));
    if (!standard) platform::log::error("MatchConfigurator", "configureMatch: no standard racquet");
    config.opponentRacquet = standard;
    auto chosen = _settings ? _settings->retrieveString(Id::currentRacquet) : std::nullopt;
    auto own = chosen ? racquet(*chosen) : nullptr;
    config.setPlayerRacquet(own ? own : standard);
}

std::shared_ptr<engine::MatchConfig> MatchConfigurator::getMatchConfigFromQuickChallengeData(
    const QuickChallenge& challenge) {
    auto config = std::make_shared<engine::MatchConfig>();
    config->id = std::to_string(challenge.id);
    config->gameMode = std::string(GameModes::quick);
    config->gameLevel = 1;
    config->venue = Venues::byId(challenge.venue);
    config->setNumberOfSets(1);
    if (challenge.you && challenge.you->character) {
        config->player = copyCharacter(*challenge.you->character);
        config->player->userControlled = true;
        auto r = std::make_shared<engine::Racquet>();
        r->highlightColour = challenge.you->racquetHighlightColour;
        r->lowlightColour = challenge.you->racquetLowlightColour;
        config->setPlayerRacquet(r);
    }
    if (challenge.opponent) config->opponent = copyCharacter(*challenge.opponent);
    return config;
}

void MatchConfigurator::storeChallenge(const engine::MatchConfig& config, QuickChallenge& challenge) {
    if (!challenge.you) challenge.you = std::make_shared<QuickChallengePlayer>();
    if (config.player) challenge.you->character = copyCharacter(*config.player);
    if (config.playerRacquet()) {
        challenge.you->racquetHighlightColour = config.playerRacquet()->highlightColour;
        challenge.you->racquetLowlightColour = config.playerRacquet()->lowlightColour;
    }
    if (_quick) _quick->updateChallengeWithPlayerInfo(challenge);
}

void MatchConfigurator::storeSlam(const SeedConfig& you, const SlamStatus& status) {
    if (!_currentMatch) return;
    CurrentMatchData data;
    data.slamId = you.slamId;
    data.slamGender = you.gender;
    data.slamSeed = you.seed;
    data.slamPlayerId = you.playerId;
    data.slamStatus = status.toJson();
    _currentMatch->storeSlam(data);
}

void MatchConfigurator::clearAll() {
    if (_currentMatch) _currentMatch->clear();
}

}  // namespace lobwick::data
