#pragma once

#include "data/db/ContentStore.h"
#include "data/vo/QuickChallengeOpponent.h"
#include "data/vo/SeedConfig.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lobwick::data {

// The characters, the fixed matches of the tutorial, club and world-domination modes, the slam
// seeds and the friend-challenge packs of "players.db". Every operation opens its own read-only
// connection, so a landed download is read at once. Errors are logged and answer null.
class PlayersStore : public ContentStore {
  public:
    static constexpr double playersDbUpdatePeriod = 86400;
    static constexpr std::size_t maxDownloadBytes = std::size_t{8} << 20;
    // Midnight UTC of the days new slam players were published; each fetches once it has passed.
    static constexpr std::array<std::uint32_t, 4> slamPlayerUpdateDates{1421452800, 1400803200, 1403827200,
                                                                        1409270400};

    explicit PlayersStore(SettingsStore* settingsStore, std::filesystem::path packageDir = {});

    using Players = std::vector<std::shared_ptr<engine::PlayerConfig>>;
    using Matches = std::vector<std::shared_ptr<engine::MatchConfig>>;

    std::shared_ptr<engine::PlayerConfig> retrievePlayer(const std::string& id);
    std::shared_ptr<engine::MatchConfig> retrieveMatch(const std::string& id);
    std::optional<Matches> retrieveMode(const std::string& gameMode);
    std::optional<std::vector<SeedConfig>> retrieveSlam(const std::string& slamId);
    std::optional<std::vector<SeedConfig>> retrieveSlamGender(const std::string& slamId,
                                                              const std::string& gender);
    std::optional<std::vector<QuickChallengeOpponent>> retrieveFriendsChallengeOpponents();
    // A pack entry whose character is missing gives a null entry.
    std::optional<Players> retrieveFriendsChallengePlayers(const std::string& gender);
    void downloadPlayersIfDue();

    // A new read-only connection to the resolved file; throws when there is none.
    Database connection() const;

  protected:
    Schema requiredSchema() const override;
    std::string verifyTitle() const override { return "PlayersStore.verifyDatabase"; }
    void afterLanding() override { init(); }

  private:
    void init();
    std::shared_ptr<engine::PlayerConfig> findPlayer(Database& db, const std::string& id);
    std::shared_ptr<engine::MatchConfig> matchFromRow(Database& db, const Statement& row);
    std::optional<std::vector<SeedConfig>> seeds(Statement& st, Database& db);

    std::optional<std::filesystem::path> _database;
};

}  // namespace lobwick::data
