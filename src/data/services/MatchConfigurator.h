#pragma once

#include <memory>

#include "data/vo/QuickChallenge.h"
#include "data/vo/SeedConfig.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::data {

class ConfigStore;
class CurrentMatchStore;
class QuickStore;
class SettingsStore;
class SlamStatus;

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

    // The draw as it now stands, kept until the slam ends.
    void storeSlam(const SeedConfig& you, const SlamStatus& status);
    // Removes the saved match and the saved slam.
    void clearAll();

  private:
    std::shared_ptr<engine::Racquet> racquet(const std::string& id);

    SettingsStore* _settings;
    ConfigStore* _config;
    CurrentMatchStore* _currentMatch;
    QuickStore* _quick;
};

}  // namespace lobwick::data
