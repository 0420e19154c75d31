/*
 * Prepares matches for play, saves them while they run and brings them back later. The saved state
 * is one CurrentMatchData record: storeMatch and storeSlam each write their own part of it,
 * restoreData reads it through a cached copy, and rebuild turns it into a config with the finish
 * component and score handler of its mode. A record without a result is resumed in two steps,
 * first the config from restoreMatchConfig, then the engine state laid over an initialised world
 * by overlayRestoredState. A record with a result is never resumed: completeFinishedMatch finishes
 * its scoring and clears it, which beginPlay asks for before a new match starts. Methods here that
 * change the rows must also drop or update the cache, or later reads would answer from old data.
 */
#include "data/services/MatchConfigurator.h"

#include "data/config/AppConfig.h"
#include "data/config/GameModes.h"
#include "data/config/Id.h"
#include "data/config/Venues.h"
#include "data/db/ConfigStore.h"
#include "data/db/CurrentMatchStore.h"
#include "data/db/DailyStore.h"
#include "data/db/PlayersStore.h"
#include "data/db/QuickStore.h"
#include "data/db/SettingsStore.h"
#include "data/postMatch/MatchResult.h"
#include "data/postMatch/PostClubScoreHandler.h"
#include "data/postMatch/PostDailyChallengeScoreHandler.h"
#include "data/postMatch/PostFriendChallengeScoreHandler.h"
#include "data/postMatch/PostSlamScoreHandler.h"
#include "data/postMatch/PostTutorialScoreHandler.h"
#include "data/postMatch/PostWorldDomScoreHandler.h"
#include "data/postMatch/ResultSteps.h"
#include "data/services/SlamRecords.h"
#include "data/services/StoreManager.h"
#include "data/utils/ErrorLog.h"
#include "data/utils/StringUtils.h"
#include "data/vo/PlayerAttributes.h"
#include "data/vo/QuickChallengePlayer.h"
#include "data/vo/SlamStatus.h"
#include "engine/Tennis.h"
#include "engine/components/finish/FinishClub.h"
#include "engine/components/finish/FinishDailyChallenge.h"
#include "engine/components/finish/FinishFriendChallenge.h"
#include "engine/components/finish/FinishSlam.h"
#include "engine/components/finish/FinishTutorial.h"
#include "engine/components/finish/FinishWorldDom.h"
#include "engine/core/UserControlOptions.h"
#include "engine/utils/StringsStore.h"
#include "platform/art/ArtLibrary.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/math/Numbers.h"
#include "platform/text/TextField.h"

#include <uuid/uuid.h>

namespace lobwick::data {

namespace {
constexpr std::uint32_t white = 0xFFFFFF;
}

// The stores are held as plain pointers and not owned. Any of them may be null; the methods test
// for that and fall back to a default or do nothing.
MatchConfigurator::MatchConfigurator(SettingsStore* settingsStore, ConfigStore* configStore,
                                     CurrentMatchStore* currentMatchStore, QuickStore* quickStore)
    : _settings(settingsStore), _config(configStore), _currentMatch(currentMatchStore), _quick(quickStore) {}

// Null means no config store or no id, besides whatever the store answers for an unknown id, so
// callers must have a fallback ready.
std::shared_ptr<engine::Racquet> MatchConfigurator::racquet(const std::string& id) {
    if (!_config || id.empty()) return nullptr;
    return _config->retrieveRacquet(id);
}

// Changes the config in place. The venue, the player and the opponent may be missing, in which
// case the kit rule is skipped and the rest still applies.
void MatchConfigurator::configureMatch(engine::MatchConfig& config) {
    // White kit at the grass-court championship; only the user's sex decides the shorts.
    if (config.venue && config.venue->id == "wimbledon" && config.player && config.opponent) {
        for (auto* p : {config.player.get(), config.opponent.get()}) {
            p->kitColour = white;
            p->hatColour = white;
        }
        // The opponent's shorts follow the user's sex too, not the opponent's own: with a female
        // user both players keep their secondary colours.
        if (!config.player->female)
            config.player->kitSecondaryColour = config.opponent->kitSecondaryColour = white;
    }

    // With no settings store the volume is full. The self-comparison below is true only for NaN,
    // so a stored 0 stays a real mute while NaN becomes 1.0.
    config.initialVolume = _settings ? _settings->retrieve(Id::soundVolume) : 1.0;
    // A missing volume setting is not a muted match.
    if (config.initialVolume != config.initialVolume) config.initialVolume = 1.0;

    bool slam = GameModes::isSlam(config.gameMode);
    // Slam levels count from 1, as restoreSlamMatch sets them to roundsComplete + 1, so level 4 is
    // the match played after three completed rounds.
    config.isChampionship = slam && config.gameLevel == 4;
    // Slam modes share one logo name; the other modes use their own mode string as the name.
    config.gameModeLogoName = slam ? "slams" : config.gameMode;

    // These defaults serve the modes not named below, such as club and tutorial. Quick swaps both
    // text and art, slams only the text, and daily the text plus the warning.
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
    // The art need not contain a warning child. Where it does, visibility is set both ways, so
    // modes other than daily hide it.
    if (auto w = card->getChildByName("warning")) w->setVisible(warning);
    config.forfeitScorecard = card;

    config.userControlMethod = engine::UserControlOptions::touch;

    auto standard = racquet(std::string(Id::racquetStandard));
    if (!standard) platform::log::error("MatchConfigurator", "configureMatch: no standard racquet");
    // The opponent gets the standard racquet whatever the user has chosen.
    config.opponentRacquet = standard;
    auto chosen = _settings ? _settings->retrieveString(Id::currentRacquet) : std::nullopt;
    // A chosen id that the config store cannot resolve gives null here, just like no choice at
    // all, and the user then plays with the standard racquet.
    auto own = chosen ? racquet(*chosen) : nullptr;
    config.setPlayerRacquet(own ? own : standard);
}

// Either side may be left null when the challenge lacks that character, so callers must check both
// before play, as rebuild does. The racquet is built from the two stored colours alone and has no
// id.
std::shared_ptr<engine::MatchConfig> MatchConfigurator::getMatchConfigFromQuickChallengeData(
    const QuickChallenge& challenge) {
    auto config = std::make_shared<engine::MatchConfig>();
    // The id is the challenge number in decimal, for example 42 becomes "42". rebuild and
    // restoreAdditionalData turn that text back into a number to find the challenge, so the format
    // must stay purely numeric.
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

// The reverse of getMatchConfigFromQuickChallengeData for the user's side. Parts the config lacks
// leave the challenge as it was, and the challenge object is updated even when there is no quick
// store to pass it to.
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
    // Only the slam fields are filled. The match fields stay unset here, which is why the cache
    // below is patched field by field and not replaced by this record: replacing it would make a
    // saved match vanish from the cache.
    CurrentMatchData data;
    data.slamId = you.slamId;
    data.slamGender = you.gender;
    data.slamSeed = you.seed;
    data.slamPlayerId = you.playerId;
    data.slamStatus = status.toJson();
    if (!_currentMatch->storeSlam(data)) {
        // The rows are as they were; the cache may not be, so it goes.
        _restoreData.reset();
        return;
    }
    // The cache keeps all eleven fields in step with the rows.
    if (_restoreData) {
        _restoreData->slamId = data.slamId;
        _restoreData->slamGender = data.slamGender;
        _restoreData->slamSeed = data.slamSeed;
        _restoreData->slamPlayerId = data.slamPlayerId;
        _restoreData->slamStatus = data.slamStatus;
    }
}

// Loads on first use and hands out a copy, so a caller's record outlives a later clear of the
// cache. While the cache is empty each call asks the store again.
std::optional<CurrentMatchData> MatchConfigurator::restoreData() {
    if (!_restoreData && _currentMatch) _restoreData = _currentMatch->retrieve();
    return _restoreData;
}

// Tells whether there is a match to resume: it needs an id and an engine state, and must have no
// result. A record with a result belongs to completeFinishedMatch instead.
bool MatchConfigurator::hasStoredMatch() {
    auto d = restoreData();
    return d && d->matchId && !d->matchId->empty() && d->matchEngineState && !d->matchEngineState->empty() &&
           !d->matchResult;
}

// Looks at the slam fields alone, so it can be true between rounds, when no match is saved.
bool MatchConfigurator::hasStoredSlam() {
    auto d = restoreData();
    return d && d->slamId && !d->slamId->empty() && d->slamStatus && !d->slamStatus->empty();
}

// Returns true only when the rows were written. The world must be initialised, not disposed and
// not finished.
bool MatchConfigurator::storeMatch(const engine::MatchConfig& config, engine::Tennis& world) {
    // The result of a finished match is recorded already: saving it again would let a kill
    // during the end sequence restore the match and record it twice.
    if (!_currentMatch || world.finished() || !world.initialised() || world.disposed()) return false;
    CurrentMatchData data;
    data.matchId = config.id;
    data.matchGameMode = config.gameMode;
    data.matchGameLevel = config.gameLevel;
    data.matchPlayerId = config.player ? config.player->id : std::string();
    data.matchOpponentId = config.opponent ? config.opponent->id : std::string();
    data.matchEngineState = _stateCodec->writeWorld(world);
    // Without a play id the field stays unset, and beginPlay makes a new id when such a match is
    // restored.
    if (!_playId.empty()) data.matchPlayId = _playId;
    // The slam rows the store keeps; unknown when nothing was cached.
    const std::optional<CurrentMatchData> before = _restoreData;
    // The cache goes before the write, so after a failed write the next read comes from the store
    // and not from a guess about what was saved.
    _restoreData.reset();
    if (!_currentMatch->storeMatch(data)) return false;
    // With nothing cached the slam fields are unknown here. Caching data as it is would make
    // hasStoredSlam answer false in the middle of a slam, so the cache stays empty and the next
    // read loads the whole record.
    if (!before) return true;
    data.slamId = before->slamId;
    data.slamGender = before->slamGender;
    data.slamSeed = before->slamSeed;
    data.slamPlayerId = before->slamPlayerId;
    data.slamStatus = before->slamStatus;
    _restoreData = std::move(data);
    return true;
}

// Gives the match its play id and passes it to the score handler. A restored match keeps the id it
// was saved with; a new match, or a restored one saved without an id, gets a random one.
std::string MatchConfigurator::beginPlay(engine::MatchConfig& config, bool restored) {
    std::optional<std::string> saved;
    if (restored) {
        if (auto d = restoreData()) saved = d->matchPlayId;
    } else {
        // A finished match still waiting for its start is completed before another is saved.
        completeFinishedMatch();
    }
    if (saved && !saved->empty()) {
        _playId = *saved;
    } else {
        uuid_t id;
        uuid_generate_random(id);
        // The text form of a UUID is 32 hex digits and 4 hyphens, 36 characters, plus the closing
        // null that uuid_unparse_lower writes.
        char text[37];
        uuid_unparse_lower(id, text);
        _playId = text;
    }
    // A config without a handler, or with one not derived from this base, is passed over; the id
    // is still kept for storeMatch and returned.
    if (auto* handler = dynamic_cast<PostMatchScoreHandlerBase*>(config.postMatchScoreHandler.get()))
        handler->setPlayId(_playId);
    return _playId;
}

// Returns false only when no finished match is waiting. Once one is found the answer is true and
// its rows are cleared, even if its scoring could not be completed, so an unreadable record cannot
// come back at each start.
bool MatchConfigurator::completeFinishedMatch() {
    // The record must be a copy: for a completed tutorial rebuild calls clearAll, which empties
    // the cache, and the fields are still needed after that.
    const auto record = restoreData();
    if (!record || !record->matchResult) return false;
    const auto result = MatchResult::fromJson(*record->matchResult);
    const std::string mode = record->matchGameMode.value_or("");
    const std::string id = record->matchId.value_or("?");
    if (result && record->matchPlayId && record->matchId) {
        auto rebuilt = rebuild(*record);
        auto* handler =
            rebuilt ? dynamic_cast<PostMatchScoreHandlerBase*>(rebuilt->match->postMatchScoreHandler.get())
                    : nullptr;
        // A tutorial without a handler is not logged, since rebuild returns nothing by design once
        // the tutorial is completed.
        if (handler) {
            // The level played comes from the result. A rebuilt slam match derives its level from
            // roundsComplete, which would be one too high if the status had already counted this
            // round.
            rebuilt->match->gameLevel = result->gameLevel;
            handler->setPlayId(*record->matchPlayId);
            handler->completeFinished(*rebuilt->match, *result);
        } else if (mode != GameModes::tutorial) {
            ErrorLog::logErrorMsg(
                "MatchConfigurator.completeFinishedMatch",
                "finished match " + id + " cannot be rebuilt: the rest of its result is lost");
        }
    } else {
        ErrorLog::logErrorMsg("MatchConfigurator.completeFinishedMatch",
                              "finished match " + id + " has no readable result: the rest of it is lost");
    }
    ResultSteps::reached("clear");
    // As the exit of its end sequence would have.
    const bool won = result && result->playerScore.sets > result->opponentScore.sets;
    // An unreadable result does not end the slam: its draw stays.
    const bool slamOver = GameModes::isSlam(mode) && result && (!won || result->gameLevel >= 4);
    // A slam ends with a readable result that is either not a win or a win at level 4 or above.
    // Winning 2 sets to 1 at level 3 clears only the match and keeps the draw; losing 1 to 2
    // there, or winning at level 4, clears both. Until the tutorial is completed everything is
    // cleared, whatever the mode.
    if (slamOver || !isTutorialCompleted())
        clearAll();
    else
        clearMatch();
    return true;
}

void MatchConfigurator::createBackup() {
    if (_currentMatch) _currentMatch->createBackup();
}

bool MatchConfigurator::isBackupEnabled() {
    return _currentMatch && _currentMatch->isBackupEnabled();
}

void MatchConfigurator::copyBackupToCurrent() {
    // The rows are about to change underneath the cache, so it must not survive the copy.
    _restoreData.reset();
    if (_currentMatch) _currentMatch->copyBackupToCurrent();
}

// Used where a slam draw has to outlive its match; clearAll is for when the slam goes too.
void MatchConfigurator::clearMatch() {
    _restoreData.reset();
    if (_currentMatch) _currentMatch->clearMatchAndBackup();
}

void MatchConfigurator::clearAll() {
    _restoreData.reset();
    if (_currentMatch) _currentMatch->clearAndBackup();
}

// Only a stored value of exactly 1 counts. A missing settings store means not completed.
bool MatchConfigurator::isTutorialCompleted() const {
    return _settings && _settings->retrieve(Id::tutorialCompleted) == 1;
}

bool MatchConfigurator::hasCompletedOldTutorial() const {
    // isTutorialCompleted is false without a settings store, so the order of the two tests
    // protects the second read. A 2017 value other than 1, NaN included, counts as the old
    // tutorial only.
    return isTutorialCompleted() && !(_settings->retrieve(Id::tutorial2017Completed) == 1);
}

std::optional<RestoredMatchData> MatchConfigurator::restoreMatchConfig() {
    if (!hasStoredMatch()) return std::nullopt;
    // hasStoredMatch has shown that the id and the engine state are present, so they can be
    // dereferenced. The copy is needed because rebuild keeps references into the record and may
    // clear the cache while using them.
    const CurrentMatchData record = *restoreData();
    // A state that cannot be laid over a world is never offered: it would start a fresh match
    // that the first save then writes over the saved one.
    if (const std::string fault = _stateCodec->fault(*record.matchEngineState); !fault.empty()) {
        ErrorLog::logErrorMsg("MatchConfigurator.restoreMatchConfig",
                              "saved match " + *record.matchId + " refused: " + fault);
        clearMatch();
        return std::nullopt;
    }
    return rebuild(record);
}

// Serves both resuming and finishing, so it asks for no engine state and ignores any result. In
// each mode one finish object goes to both the match and its score handler, so the two work on the
// same instance; creating a second would cut that link.
std::optional<RestoredMatchData> MatchConfigurator::rebuild(const CurrentMatchData& record) {
    if (!_storeManager || !record.matchId) return std::nullopt;
    StoreManager& sm = *_storeManager;
    const std::string mode = record.matchGameMode.value_or("");
    const std::string& id = *record.matchId;
    RestoredMatchData restored;
    auto fromPlayers = [&]() -> std::shared_ptr<engine::MatchConfig> {
        return sm.playersStore ? sm.playersStore->retrieveMatch(id) : nullptr;
    };

    if (mode == GameModes::tutorial) {
        if (isTutorialCompleted()) {
            // A completed tutorial is not played again, so its leftover record is removed along
            // with any slam fields.
            clearAll();
            return std::nullopt;
        }
        auto match = fromPlayers();
        if (!match) return std::nullopt;
        // The tutorial set-up of a guided match.
        match->celebrationLevel = 1;
        match->pracometer = true;
        match->finishSystem = _finishSystems.tutorial;
        auto finish = std::make_shared<engine::FinishTutorial>();
        // Without a config store the final level is 0.
        const double finalLevel = _config ? _config->retrieve(Id::tutorialFinalMatchLevel) : 0;
        finish->finalLevel = platform::toInt32(finalLevel);
        match->finishComponent = platform::ecs::AnyObject::of(finish);
        match->postMatchScoreHandler = std::make_shared<PostTutorialScoreHandler>(sm, finish);
        restored.match = match;
        restored.oldView = "MainMenu";
    } else if (mode == GameModes::club) {
        auto match = fromPlayers();
        if (!match) return std::nullopt;
        match->celebrationLevel = 1;
        match->pracometer = true;
        match->finishSystem = _finishSystems.club;
        auto finish = std::make_shared<engine::FinishClub>();
        match->finishComponent = platform::ecs::AnyObject::of(finish);
        match->postMatchScoreHandler = std::make_shared<PostClubScoreHandler>(sm, finish);
        restored.match = match;
        restored.oldView = "ClubMenu";
    } else if (mode == GameModes::worldDom) {
        auto match = fromPlayers();
        if (!match) return std::nullopt;
        match->celebrationLevel = 2;
        match->finishSystem = _finishSystems.worldDom;
        auto finish = std::make_shared<engine::FinishWorldDom>();
        match->finishComponent = platform::ecs::AnyObject::of(finish);
        match->postMatchScoreHandler = std::make_shared<PostWorldDomScoreHandler>(sm, finish);
        restored.match = match;
        restored.oldView = "WorldDomMenu";
    } else if (mode == GameModes::quick) {
        // The rows stay for when friend challenges are on again.
        if (!AppConfig::IsFriendsChallengeEnabled || !sm.quickStore) return std::nullopt;
        // Undoes the std::to_string of getMatchConfigFromQuickChallengeData: "42" finds challenge
        // 42.
        auto challenge = sm.quickStore->retrieveChallenge(platform::toInt32(StringUtils::toNumber(id)));
        if (!challenge) return std::nullopt;
        auto match = getMatchConfigFromQuickChallengeData(*challenge);
        // A challenge may lack either character, so this is tested before a handler is built for
        // it.
        if (!match->player || !match->opponent) return std::nullopt;
        match->celebrationLevel = 1;
        match->finishSystem = _finishSystems.quick;
        auto finish = std::make_shared<engine::FinishFriendChallenge>();
        match->finishComponent = platform::ecs::AnyObject::of(finish);
        match->postMatchScoreHandler =
            std::make_shared<PostFriendChallengeScoreHandler>(sm, finish, challenge);
        restored.match = match;
        restored.oldView = "FriendChallengeMenu";
    } else if (mode == GameModes::daily) {
        if (!sm.dailyStore) return std::nullopt;
        auto daily = sm.dailyStore->retrieveMatch(id);
        if (!daily || !daily->match) return std::nullopt;
        auto match = daily->match;
        match->celebrationLevel = 1;
        match->finishSystem = _finishSystems.daily;
        auto finish = std::make_shared<engine::FinishDailyChallenge>();
        match->finishComponent = platform::ecs::AnyObject::of(finish);
        match->postMatchScoreHandler = std::make_shared<PostDailyChallengeScoreHandler>(sm, finish, *daily);
        restored.match = match;
        restored.oldView = "DailyChallengeMenu";
    } else if (GameModes::isSlam(mode)) {
        // Returned directly, because the slam path checks its own players and also fills slamDraw.
        return restoreSlamMatch(record);
    } else {
        return std::nullopt;
    }
    // The shared check for the other modes: a stored match can come back without one of its
    // players, and such a config is not handed on.
    if (!restored.match->player || !restored.match->opponent) return std::nullopt;
    return restored;
}

// Needs the saved draw as well as the match: the draw gives the round, the seed entry and the
// status, while the match fields name the two players.
std::optional<RestoredMatchData> MatchConfigurator::restoreSlamMatch(const CurrentMatchData& record) {
    if (!hasStoredSlam() || !_storeManager) return std::nullopt;
    StoreManager& sm = *_storeManager;
    const std::string mode = record.matchGameMode.value_or("");
    auto draw = rebuildSavedSlam(record, "restoreSlamMatch");
    if (!draw) return std::nullopt;
    auto you = draw->you;
    auto status = draw->status;

    auto match = std::make_shared<engine::MatchConfig>();
    match->id = record.matchId.value_or("");
    match->gameMode = mode;
    // With 2 rounds complete this is level 3. With 3 complete it is level 4, the level
    // configureMatch treats as the championship, and the celebration level below rises to 2 for
    // the same match.
    match->gameLevel = status->roundsComplete + 1;
    match->venue = Venues::byId(GameModes::slamVenueId(record.slamId.value_or("")));
    if (sm.playersStore) {
        match->player = sm.playersStore->retrievePlayer(record.matchPlayerId.value_or(""));
        match->opponent = sm.playersStore->retrievePlayer(record.matchOpponentId.value_or(""));
    }
    if (!match->player || !match->opponent) {
        ErrorLog::logErrorMsg("MatchConfigurator.restoreSlamMatch",
                              "saved slam match " + mode + " names a player the players database lacks");
        return std::nullopt;
    }
    match->setNumberOfSets(GameModes::getSetsForSlams(you->slamId, you->gender, hasCompletedOldTutorial()));
    match->player->userControlled = true;
    match->celebrationLevel = status->roundsComplete == 3 ? 2 : 1;
    match->finishSystem = _finishSystems.slam;
    auto finish = std::make_shared<engine::FinishSlam>();
    match->finishComponent = platform::ecs::AnyObject::of(finish);
    // The handler gets the same status object that the returned draw holds, so a change made
    // through one is seen through the other.
    match->postMatchScoreHandler = std::make_shared<PostSlamScoreHandler>(sm, status, finish, *you);

    RestoredMatchData restored;
    restored.match = match;
    restored.oldView = "SlamDraw";
    // The draw is moved from here, so this must stay after the last use of it; you and status were
    // taken out beforehand.
    restored.slamDraw = std::make_shared<SlamDrawData>(std::move(*draw));
    return restored;
}

// Gives the challenge behind a saved quick match, and null for other modes or when there is no
// resumable match.
std::shared_ptr<QuickChallenge> MatchConfigurator::restoreAdditionalData(const std::string& matchId) {
    if (!hasStoredMatch() || restoreData()->matchGameMode != std::string(GameModes::quick)) return nullptr;
    if (!_storeManager || !_storeManager->quickStore) return nullptr;
    return _storeManager->quickStore->retrieveChallenge(platform::toInt32(StringUtils::toNumber(matchId)));
}

// The reader is the calling method's name and serves only to title the log entries. Failure never
// clears rows, unlike restoreMatchConfig, which drops a match whose engine state is refused.
std::optional<SlamDrawData> MatchConfigurator::rebuildSavedSlam(const CurrentMatchData& record,
                                                                const char* reader) {
    const std::string title = std::string("MatchConfigurator.") + reader;
    const std::string slam = record.slamId.value_or("") + " " + record.slamGender.value_or("");
    if (!_storeManager || !_storeManager->playersStore) {
        ErrorLog::logErrorMsg(title, "saved slam " + slam + " not rebuilt: no players database");
        return std::nullopt;
    }
    // Missing text fields become empty strings, but the seed is passed on as it was stored, so an
    // absent seed is not turned into a number here.
    StoredSlamRecord stored;
    stored.slamId = record.slamId.value_or("");
    stored.gender = record.slamGender.value_or("");
    stored.seed = record.slamSeed;
    stored.status = record.slamStatus.value_or("");
    // restoreSlamMatch uses the same rule for the match itself; the two must change together or
    // the draw and the match could differ in their number of sets.
    const int sets = GameModes::getSetsForSlams(stored.slamId, stored.gender, hasCompletedOldTutorial());
    std::string why;
    auto draw = rebuildSlamDraw(*_storeManager->playersStore, stored, sets, nullptr, why);
    // The rows stay: a record this build cannot read is not the user's draw lost.
    if (!draw) ErrorLog::logErrorMsg(title, "saved slam " + slam + " not rebuilt, its rows kept: " + why);
    return draw;
}

// The replay flag is set on the restored config only and is not written to the rows.
std::optional<RestoredMatchData> MatchConfigurator::getRestartMatchView(bool isReplay) {
    auto restored = restoreMatchConfig();
    if (!restored) return std::nullopt;
    restored->match->isReplay = isReplay;
    return restored;
}

std::optional<SlamDrawData> MatchConfigurator::getSlamDrawView() {
    if (!hasStoredSlam()) return std::nullopt;
    return rebuildSavedSlam(*restoreData(), "getSlamDrawView");
}

// The second half of a resume, called once the world built from the restored config is
// initialised. False means the saved state was not applied: with no log entry when there is no
// saved match or the world is not ready, with one when the codec refuses the state. The rows are
// left alone in each case.
bool MatchConfigurator::overlayRestoredState(engine::Tennis& world) {
    if (!hasStoredMatch() || !world.initialised()) return false;
    const std::string state = *restoreData()->matchEngineState;
    if (!_stateCodec->readWorldChecked(state, world)) {
        ErrorLog::logErrorMsg("MatchConfigurator.overlayRestoredState",
                              "saved match refused: " + _stateCodec->fault(state));
        return false;
    }
    return true;
}

}  // namespace lobwick::data
