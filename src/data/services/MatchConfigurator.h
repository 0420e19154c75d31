#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/io/EngineStateCodec.h"
#include "data/vo/CurrentMatchData.h"
#include "data/vo/QuickChallenge.h"
#include "data/vo/RestoredMatchData.h"
#include "data/vo/SeedConfig.h"
#include "data/vo/SlamDrawData.h"
#include "engine/vo/FinishSystemFactory.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::engine {
class Tennis;
}

namespace lobwick::data {

class ConfigStore;
class CurrentMatchStore;
class QuickStore;
class SettingsStore;
class SlamStatus;
class StoreManager;

// Gives every match configuration its last touches before its world is built, and carries a
// friend challenge to and from a match configuration. Saving and restoring the match in progress
// share this object.
class MatchConfigurator {
  public:
    // Any store may be null: what needs it then falls back as when its read fails.
    MatchConfigurator(SettingsStore* settingsStore, ConfigStore* configStore,
                      CurrentMatchStore* currentMatchStore, QuickStore* quickStore);

    // Overwrites the fields it owns, so a second call gives the same result.
    void configureMatch(engine::MatchConfig& config);
    // Records the user's character and racquet colours on the challenge and in its stored row.
    void storeChallenge(const engine::MatchConfig& config, QuickChallenge& challenge);
    // The configuration of a friend match rebuilt from a stored challenge; the restore adds the rest.
    std::shared_ptr<engine::MatchConfig> getMatchConfigFromQuickChallengeData(
        const QuickChallenge& challenge);

    // The finish system of each mode, which the match-end layer provides.
    struct FinishSystems {
        engine::FinishSystemFactory tutorial, club, worldDom, daily, quick, slam;
    };
    void setFinishSystems(FinishSystems systems) { _finishSystems = std::move(systems); }
    // The stores and services a restored match is rebuilt from and its score handler records to.
    void setStoreManager(StoreManager* storeManager) { _storeManager = storeManager; }

    // --- The saved match. Every write is one savepoint; the cache changes only after it held.
    // The saved record through the cache; none when nothing is saved or it cannot be read.
    std::optional<CurrentMatchData> restoreData();
    // A saved match to play on: one marked finished is not.
    bool hasStoredMatch();
    bool hasStoredSlam();
    // The match rows: the configuration's ids and the world's state. Nothing once the world's
    // match has finished, so a finished match is never saved again.
    // True once the rows are committed; false when nothing was written or the write failed.
    bool storeMatch(const engine::MatchConfig& config, engine::Tennis& world);
    // The id of the play that the next saves belong to: the saved one's for a restored match
    // (a new one when it was saved without), else a new one. Its score handler records under it.
    std::string beginPlay(engine::MatchConfig& config, bool restored);
    // At a start: a saved match marked finished gets the parts of its result not recorded yet
    // (each skipped where already recorded) and the clean-up its end would have done. True when
    // there was one.
    bool completeFinishedMatch();
    // The draw as it now stands, kept until the slam ends.
    void storeSlam(const SeedConfig& you, const SlamStatus& status);
    void createBackup();
    bool isBackupEnabled();
    void copyBackupToCurrent();
    // The match rows and the backup; the slam rows stay.
    void clearMatch();
    // Every saved row and the backup.
    void clearAll();

    // The saved match rebuilt for its mode, none when something it needs is missing. A saved
    // state that is not a sound match world is logged and cleared, and answers none.
    std::optional<RestoredMatchData> restoreMatchConfig();
    // The friend challenge of a saved friend match, read anew; none for other modes.
    std::shared_ptr<QuickChallenge> restoreAdditionalData(const std::string& matchId);
    // What the restart screen is made of: the rebuilt match flagged as a replay or not.
    std::optional<RestoredMatchData> getRestartMatchView(bool isReplay = false);
    // The saved slam's draw (a saved slam without a match), rebuilt as every reader of a stored
    // record rebuilds it; none, logged, when it cannot be. The rows stay either way.
    std::optional<SlamDrawData> getSlamDrawView();
    // Lays the saved state over a world freshly built from the restored configuration. False,
    // with the world as built, when nothing is stored or the state is refused.
    bool overlayRestoredState(engine::Tennis& world);

    EngineStateCodec& stateCodec() { return *_stateCodec; }
    // Setting tutorialCompleted is 1.
    bool isTutorialCompleted() const;

  private:
    std::shared_ptr<engine::Racquet> racquet(const std::string& id);
    bool hasCompletedOldTutorial() const;
    std::optional<RestoredMatchData> restoreSlamMatch(const CurrentMatchData& record);
    // The draw of the saved slam rows; none when it cannot be rebuilt, logged under `reader`.
    std::optional<SlamDrawData> rebuildSavedSlam(const CurrentMatchData& record, const char* reader);
    std::optional<RestoredMatchData> rebuild(const CurrentMatchData& record);

    SettingsStore* _settings;
    ConfigStore* _config;
    CurrentMatchStore* _currentMatch;
    QuickStore* _quick;
    StoreManager* _storeManager = nullptr;
    FinishSystems _finishSystems;
    // Made once; its registrations never change.
    std::unique_ptr<EngineStateCodec> _stateCodec = std::make_unique<EngineStateCodec>();
    std::optional<CurrentMatchData> _restoreData;
    std::string _playId;
};

}  // namespace lobwick::data
